// CFont is a face at one size and angle, in the units of whatever device it is used on. It measures
// text by the face's own unhinted widths, so it needs no printer or display.
//
// A font never changes. It is shared, and lives as long as a cache or a device context holds it.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/fonts/font_finder.h"
#include "platform/geometry.h"
#include "platform/graphics/cairo_handle.h"

namespace quillforge {

struct FontRequest {
  std::string_view family;  // an unknown family gives the fixed-pitch face
  int height = 0;           // of the characters (the em), without the space between lines
  int width = 0;            // of an "x"; 0 keeps the face's own proportions
  int escapement = 0;       // tenths of a degree, counter-clockwise
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

class CFont {
 public:
  // Null when no face can be read, or the height is not between 1 and 30,000.
  static std::shared_ptr<const CFont> Create(const FontRequest& request, const FontFinder& finder);

  // The advance of Windows-1252 text, and the height of a line from ascender to descender.
  Size Measure(std::string_view text) const;

  int height() const { return height_; }

 private:
  friend class Painting;

  struct Glyph {
    uint32_t index = 0;
    double advance = 0;
  };

  CFont() = default;

  bool ReadMetrics(const FontRequest& request, double width_scale);
  const Glyph& GlyphOf(char c) const { return glyphs_[static_cast<unsigned char>(c)]; }
  double Advance(std::string_view text) const;

  CairoFontFace face_;
  std::array<Glyph, 256> glyphs_;
  int height_ = 0;
  int escapement_ = 0;
  double em_width_ = 0;
  double shear_ = 0;
  double ascent_ = 0;
  double descent_ = 0;
  double underline_offset_ = 0;     // from the baseline down to the middle of the line
  double underline_thickness_ = 0;  // 0 for a font without underline
};

}  // namespace quillforge
