// Sketch is a picture that is being drawn in one ink, with smooth edges.
//
// Positions run from (0, 0) at the top left to (1, 1) at the bottom right, whatever the size in
// pixels. Radii and thicknesses are fractions of the shorter side, so that circles stay round.

#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/images/dib.h"
#include "platform/graphics/cairo_handle.h"

namespace quillforge {

struct Spot {
  double x;
  double y;
};

enum class Direction { kRight, kDown, kLeft, kUp };

class Sketch {
 public:
  explicit Sketch(Size size);

  // From here on, what is drawn as pointing to the right points that way.
  void Face(Direction direction) { direction_ = direction; }
  // From here on, shapes take ink away.
  void Erase();

  void Polygon(std::initializer_list<Spot> corners);
  void Box(Spot from, Spot to) { Polygon({from, {to.x, from.y}, to, {from.x, to.y}}); }
  void Disc(Spot centre, double radius);
  // With round ends and corners.
  void Line(std::initializer_list<Spot> points, double thickness);
  // Windows-1252 words in the middle, in as many lines as lets them be largest. They take at most
  // `share` of the width and of the height.
  void Words(std::string_view text, double share);

  CDib Finish(ColorRef ink, ColorRef paper) const;

 private:
  Spot InPixels(Spot spot) const;
  void Trace(std::initializer_list<Spot> points);

  Size size_;
  double unit_;
  Direction direction_ = Direction::kRight;
  CairoSurface surface_;
  CairoContext context_;
};

}  // namespace quillforge
