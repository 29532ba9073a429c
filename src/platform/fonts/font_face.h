// FontFace is a TrueType face as Windows-1252 text sees it: its widths, its measurements and its
// subsets. Lengths are thousandths of the font size.
//
// A character that the face lacks is drawn by a near relative (the letter without its accent, a
// straight quote), else by a question mark, else by a blank. Threads may share a face.

#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/fonts/font_finder.h"

struct hb_face_t;

namespace quillforge {

// A set of Windows-1252 characters, indexed by byte.
using CharacterSet = std::bitset<256>;

struct FaceMetrics {
  std::array<int, 4> bounds = {};  // Left, bottom, right and top of all glyphs together.
  int ascent = 0;
  int descent = 0;  // Negative.
  int cap_height = 0;
  int weight = 0;  // 400 is regular, 700 bold.
  double italic_angle = 0;
};

class FontFace {
 public:
  // Nothing when the file is missing or holds no TrueType outlines.
  static std::optional<FontFace> Load(const FontFile& file);

  const std::string& postscript_name() const { return postscript_name_; }
  const FaceMetrics& metrics() const { return metrics_; }

  // False only when the face has not even a stand-in for the character.
  bool CanDraw(uint8_t character) const { return glyphs_[character] != 0; }
  uint32_t GlyphIndex(uint8_t character) const { return glyphs_[character]; }
  int Advance(uint8_t character) const { return advances_[character]; }

  // A font file with the glyphs of these characters alone, stand-ins included in its Unicode map.
  // Nothing when the face is damaged.
  std::optional<Bytes> Subset(const CharacterSet& characters) const;

 private:
  FontFace() = default;

  std::shared_ptr<hb_face_t> face_;
  std::string postscript_name_;
  FaceMetrics metrics_;
  std::array<uint32_t, 256> glyphs_ = {};
  std::array<int, 256> advances_ = {};
};

}  // namespace quillforge
