// The fonts of the viewer's pages. The viewer sets the text, so its widths can only be estimated.

#pragma once

#include <cstddef>
#include <string_view>

namespace quillforge {

struct SvgFont {
  std::string_view family = "Arial";
  float points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool condensed = false;
};

// The size is in whole points for every year and return type.
SvgFont ParseFontSpec(std::string_view font_code);

// In device units.
int EstimateTextWidth(const SvgFont& font, size_t characters);

}  // namespace quillforge
