// CMaskedBitmap draws a small picture on a screen, where it may be greyed and may leave one colour
// out. It owns its bitmap.

#pragma once

#include <optional>
#include <utility>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/graphics/bitmap.h"

namespace quillforge {

class CDC;

// Moves a colour towards white by a factor above 0 and up to 1; any other factor changes nothing.
ColorRef LightenColour(ColorRef colour, double factor);

class CMaskedBitmap {
 public:
  explicit CMaskedBitmap(CBitmap bitmap) : bitmap_(std::move(bitmap)) {}

  const CBitmap& bitmap() const { return bitmap_; }

  // Both stretch the picture over `to`.
  void Draw(CDC& device, const Rect& to, bool greyed) const;
  void DrawTransparent(CDC& device, const Rect& to, ColorRef transparent, bool greyed) const;

 private:
  void Paint(CDC& device, const Rect& to, std::optional<ColorRef> transparent, bool greyed) const;

  CBitmap bitmap_;
};

}  // namespace quillforge
