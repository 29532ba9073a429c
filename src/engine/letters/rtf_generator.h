// cgenrtf builds one rich-text (RTF) document of a limited size in memory. The return owns one for
// its client letter.
//
// Each write answers whether it went in. One that does not fit is dropped whole, and nothing goes
// in after End.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillforge {

class cgenrtf {
 public:
  // Only the closing brace may take the last byte.
  static constexpr size_t kCapacity = 64000;

  // 'C' is Courier, 'R' Roman and any other face Arial. Sizes outside 6 to 20 points are ignored.
  void SetFont(char face, double points);

  // Writes the header, unless that has been done. Every write but Append does so by itself.
  void Begin();

  // `rtf` goes in as it stands, so a text must already be escaped.
  bool Append(std::string_view rtf);

  bool Bold(bool on) { return Write(on ? "\\b " : "\\b0 "); }
  bool Italic(bool on) { return Write(on ? "\\i " : "\\i0 "); }
  bool Underline(bool on) { return Write(on ? "\\ul " : "\\ul0 "); }
  bool Paragraph() { return Write("\\par\r\n"); }
  bool PageBreak() { return Write("\\page\r\n"); }

  bool SetLeftMargin(double inches) { return SetMargin('l', inches); }
  bool SetRightMargin(double inches) { return SetMargin('r', inches); }
  bool SetTopMargin(double inches) { return SetMargin('t', inches); }
  bool SetBottomMargin(double inches) { return SetMargin('b', inches); }

  // False when the document was closed before.
  bool End();

  // Makes way for another document in the same font.
  void Clear();

  // Only a closed document is saved.
  bool SaveToFile(std::string_view path) const;

  const std::string& document() const { return document_; }

 private:
  enum class Font { kArial = 0, kRoman = 1, kCourier = 2 };

  bool begun() const { return !document_.empty(); }
  bool Write(std::string_view control_words);
  bool SetMargin(char side, double inches);
  std::string FontSwitch() const;

  std::string document_;
  bool ended_ = false;
  Font font_ = Font::kArial;
  int half_points_ = 10;
};

}  // namespace quillforge
