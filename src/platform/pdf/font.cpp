/*
 * Encodes and measures text in one font through a table that Load fills once. Text goes through
 * Encode first; Width and MarkUsed take its result, not the original text.
 */
#include "platform/pdf/font.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/windows1252.h"

namespace quillforge::pdf {
namespace {

constexpr std::string_view kCoreFonts[] = {
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
};

// WinAnsiEncoding has no glyphs of their own for the no-break space and the soft hyphen.
char Printable(char c) {
  constexpr char32_t kDelete = 0x7F;
  constexpr char32_t kNoBreakSpace = 0xA0;
  constexpr char32_t kSoftHyphen = 0xAD;
  const char32_t code = Windows1252ToUnicode(c);
  // Compares the Unicode value, not the byte: 0x80 is the euro sign, U+20AC, and is kept although
  // the byte itself lies in the range.
  if (code < U' ' || (code >= kDelete && code <= kNoBreakSpace)) return ' ';
  return code == kSoftHyphen ? '-' : c;
}

}  // namespace

bool IsCoreFont(std::string_view name) {
  return std::ranges::find(kCoreFonts, name) != std::end(kCoreFonts);
}

bool Font::Load() {
  if (face_) return true;
  face_ = FontFace::Load(file_);
  if (!face_) return false;
  // Every run is encoded at least twice, to measure it and to show it.
  for (int byte = 0; byte < kByteValues; ++byte) {
    const auto shown = static_cast<uint8_t>(Printable(static_cast<char>(byte)));
    // Asks about the substitute, so a tab is shown if the face has a blank.
    encoding_[byte] = face_->CanDraw(shown) ? shown : kDropped;
  }
  return true;
}

std::string Font::Encode(std::string_view text) const {
  std::string encoded;
  encoded.reserve(text.size());
  for (const uint8_t byte : AsBytes(text)) {
    if (encoding_[byte] != kDropped) encoded += static_cast<char>(encoding_[byte]);
  }
  return encoded;
}

double Font::Width(std::string_view encoded, double size, double spacing) const {
  // Also keeps the size() - 1 below from wrapping around.
  if (encoded.empty()) return 0;
  // Advances of 500 and 600 at size 10 with spacing 1 give 1100 * 10 / 1000 + 1 = 12, as two
  // characters have one gap.
  int64_t thousandths = 0;
  for (const uint8_t byte : AsBytes(encoded)) thousandths += face_->Advance(byte);
  return static_cast<double>(thousandths) * size / 1000 +
         static_cast<double>(encoded.size() - 1) * spacing;
}

void Font::MarkUsed(std::string_view encoded) {
  for (const uint8_t byte : AsBytes(encoded)) used_[byte] = true;
}

}  // namespace quillforge::pdf
