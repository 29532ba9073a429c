// CBitmap is a picture in memory, with its top-left pixel at (0, 0). A device context draws into
// one, or draws one on a page. It owns its pixels, and one thread uses it at a time.

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/graphics/cairo_handle.h"

namespace quillforge {

enum class PixelDepth {
  kMonochrome,  // every colour counts as black or white, whichever is nearer
  kColour,
};

class CBitmap {
 public:
  // A black bitmap. There is none without pixels, with a side above 32,767 or with more than
  // 2^26 pixels in all.
  static std::optional<CBitmap> Create(Size size, PixelDepth depth = PixelDepth::kColour);

  // `pixels` holds exactly the rows, from the top one down.
  static std::optional<CBitmap> FromPixels(Size size, std::span<const ColorRef> pixels,
                                           PixelDepth depth = PixelDepth::kColour);

  Size size() const { return size_; }
  PixelDepth depth() const { return depth_; }
  Rect bounds() const { return {.right = size_.width, .bottom = size_.height}; }
  bool Contains(Point point) const;

  // Outside the bitmap a pixel reads as black and cannot be set.
  ColorRef GetPixel(Point point) const;
  void SetPixel(Point point, ColorRef colour);

  // All rows, from the top one down.
  std::vector<ColorRef> Pixels() const;

 private:
  friend class CDC;
  friend class Painting;

  CBitmap(CairoSurface surface, Size size, PixelDepth depth);

  std::span<uint32_t> Words() const;
  ColorRef AtDepth(ColorRef colour) const;
  // What a document knows the picture by; 0 when it could not be given one.
  uint64_t Label() const;
  _cairo_surface* SurfaceAsSource() const;

  CairoSurface surface_;
  Size size_;
  PixelDepth depth_;
};

}  // namespace quillforge
