// CPalette is the colour table of an indexed picture. Every device context shows all colours, so
// none needs a palette selected into it.

#pragma once

#include <cstddef>
#include <vector>

#include "platform/colour.h"

namespace quillforge {

struct CPalette {
  std::vector<ColorRef> entries;

  // 256 colours for any picture: a cube of six levels of red, green and blue, then 40 more greys.
  static CPalette Halftone();

  // The first of the entries closest to `colour`; 0 when there is no entry.
  size_t NearestIndex(ColorRef colour) const;
};

}  // namespace quillforge
