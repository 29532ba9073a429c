/*
 * Converts positions and lengths between form units and device units. The public methods pick a
 * direction through Across or Down, which gather that direction's numbers into an Axis, and the
 * Axis does the arithmetic. ToDevice maps first and turns afterwards, because the turn works on
 * device units. Nothing here changes the geometry, so its fields must be set before a call.
 */
#include "pages/page_geometry.h"

#include <algorithm>

namespace quillforge {
namespace {

// The value is cut to an int before the product, so that two 32-bit factors always fit in 64 bits.
// The divisor must not be 0.
int64_t MulDiv(int64_t value, int multiplier, int divisor) {
  return Saturate(int64_t{Saturate(value)} * multiplier / divisor);
}

// One direction of the page.
struct Axis {
  int page;
  int device;
  int margin;
  int scale;
  int origin;

  // The order matters: scale, then origin, then device, then margin. Position 1000 at scale 500
  // with origin 100 gives 600; on a page of 8500 over 5100 device units that is 360, and a margin
  // of 20 makes it 380.
  int Map(int64_t position) const {
    return Saturate(MulDiv(MulDiv(position, scale, kFullScale) + origin, device, page) + margin);
  }
  // A length has no place on the page, so origin and margin stay out of it.
  int MapLength(int length) const {
    return Saturate(MulDiv(MulDiv(length, scale, kFullScale), device, page));
  }
  int UnmapLength(int64_t length) const {
    return Saturate(MulDiv(MulDiv(length, page, device), kFullScale, scale));
  }
  int Unmap(int64_t position, int offset) const {
    return Saturate(UnmapLength(position - margin) - (MulDiv(offset, scale, kFullScale) + origin));
  }
};

Axis Across(const PageGeometry& g) {
  return {g.page.width, g.device.width, g.margin.x, g.scale.x, g.origin.x};
}

Axis Down(const PageGeometry& g) {
  return {g.page.height, g.device.height, g.margin.y, g.scale.y, g.origin.y};
}

}  // namespace

// The limit of 0 applies after the margin is added, so a position off the paper but still within
// the margin keeps its place.
int PageGeometry::MapXAt(int64_t x, int dx) const { return std::max(0, Across(*this).Map(x + dx)); }
int PageGeometry::MapYAt(int64_t y, int dy) const { return std::max(0, Down(*this).Map(y + dy)); }
int PageGeometry::MapXNoOffset(int x) const { return Across(*this).Map(x); }
int PageGeometry::MapYNoOffset(int y) const { return Down(*this).Map(y); }
int PageGeometry::MapLengthX(int length) const { return Across(*this).MapLength(length); }
int PageGeometry::MapLengthY(int length) const { return Down(*this).MapLength(length); }

// The form's left edge comes to lie along the bottom of the upright sheet: with a device height of
// 1000, (100, 40) goes to (40, 900).
Point PageGeometry::Turn(Point mapped) const {
  return rotated ? Point{mapped.y, Saturate(int64_t{device.height} - mapped.x)} : mapped;
}

Rect PageGeometry::Turn(const Rect& mapped) const {
  if (!rotated) return mapped;
  // The turn makes the top right corner the top left one. At height 1000, a rectangle from (100,
  // 40) to (300, 90) becomes (40, 700) to (90, 900); turning its top left corner instead would
  // swap top and bottom.
  const Point top_left = Turn(Point{mapped.right, mapped.top});
  const Point bottom_right = Turn(Point{mapped.left, mapped.bottom});
  return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

Point PageGeometry::ToDevice(Point point) const {
  return Turn(Point{MapX(point.x), MapY(point.y)});
}

Rect PageGeometry::ToDevice(const Box& box) const {
  // Both edges are mapped, rather than one edge and a length, so boxes that share an edge on the
  // form share it on the device too.
  return Turn(Rect{.left = MapX(box.left),
                   .top = MapY(int64_t{box.bottom} - box.height),
                   .right = MapX(int64_t{box.left} + box.width),
                   .bottom = MapY(box.bottom)});
}

Point PageGeometry::GridCorner(Point cell_place) const {
  return {Saturate(margin.x + int64_t{cell_place.x} * grid_cell.width),
          Saturate(margin.y + int64_t{cell_place.y} * grid_cell.height)};
}

int PageGeometry::UnmapX(int x) const { return Across(*this).Unmap(x, offset.x); }
int PageGeometry::UnmapY(int y) const { return Down(*this).Unmap(y, offset.y); }
int PageGeometry::UnmapXNoOffset(int x) const { return Across(*this).Unmap(x, 0); }
int PageGeometry::UnmapLengthX(int length) const { return Across(*this).UnmapLength(length); }
int PageGeometry::UnmapLengthY(int length) const { return Down(*this).UnmapLength(length); }

// Alone among the conversions, this one truncates only once.
int PageGeometry::UnmapYNoOffset(int y) const {
  const double unscaled = (static_cast<double>(y) - margin.y) * page.height / device.height;
  return Saturate(int64_t{Saturate(unscaled * kFullScale / scale.y)} - origin.y);
}

int PageGeometry::GridColumnToX(int column) const { return UnmapX(GridCorner({column, 0}).x); }

int PageGeometry::GridRowToY(int row) const {
  // The top of the next row is the bottom of this one: row 0 with cells 100 high and a margin of
  // 20 ends at 120.
  return Down(*this).Unmap(margin.y + (int64_t{row} + 1) * grid_cell.height, offset.y);
}

}  // namespace quillforge
