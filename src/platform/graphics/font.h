// CFont is a face at one size and angle, in the units of whatever device it is used on. It measures
// text by the same unhinted widths as a PDF document does, so it needs no printer or display.
//
// A font never changes. It is shared, and lives as long as a cache or a device context holds it.

#pragma once

#include <memory>
#include <string_view>

#include "platform/fonts/font_face.h"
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

  CFont(FontFace face, const FontMatch& match, const FontRequest& request);

  double Advance(std::string_view text) const;
  double Ascent() const;
  double LineHeight() const;

  FontFace face_;
  CairoFontFace outlines_;
  int height_;
  double em_width_;
  int escapement_;
  bool slanted_;  // an upright face stands in for an italic one
  bool underlined_;
};

}  // namespace quillforge
