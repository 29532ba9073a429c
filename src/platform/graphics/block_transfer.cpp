// The operations of CDC that copy pixels from one device to another.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/graphics/device_context.h"

namespace quillforge {
namespace {

// The stretch that a rectangle covers on one axis. `end` lies before `start` when it is mirrored.
struct Span {
  // The pixels of a span reach from the smaller end up to, but not including, the larger one. One
  // that runs from 10 to 4 covers 4 to 9, the same pixels as one from 4 to 10.
  int start;
  int end;

  int FirstWithin() const { return std::max(0, std::min(start, end)); }
  int EndWithin(int extent) const { return std::min(extent, std::max(start, end)); }

  // The pixel of `source` that shows at the middle of our pixel `position`.
  int Sample(int position, Span source) const {
    // Taking the middle of the pixel lets mirrored spans work without a correction by one. With 0
    // to 4 over a source of 10 to 12, position 1 gives 10 + 1.5 / 4 * 2 = 10.75, so pixel 10, and
    // position 2 gives 11.25, so pixel 11. An empty span would divide by zero, but the loops of
    // Transfer have no position to ask about then.
    const double share = (position + 0.5 - start) / (static_cast<double>(end) - start);
    const double length = static_cast<double>(source.end) - source.start;
    return Saturate(std::floor(source.start + share * length));
  }
};

struct Area {
  Area(Point first, Point second) : x{first.x, second.x}, y{first.y, second.y} {}

  Span x;
  Span y;
};

// What becomes of a colour on its way between bitmaps of different depths.
struct DepthChange {
  PixelDepth from;
  PixelDepth to;
  const DeviceState& source;
  const DeviceState& destination;

  // Only an exact match with the source's background becomes white; a colour one step away from it
  // turns black.
  ColorRef operator()(ColorRef colour) const {
    if (from == to) return colour;
    if (to == PixelDepth::kMonochrome) {
      return colour == source.background_colour ? kRgbWhite : kRgbBlack;
    }
    return colour == kRgbWhite ? destination.background_colour : destination.text_colour;
  }
};

// Works on the bits of the whole colour. For a channel with source 0x3C and destination 0xF0, the
// results in the order of the cases are 0x3C, 0x30, 0xCC and 0xC0.
ColorRef Combine(RasterOp op, ColorRef source, ColorRef destination) {
  switch (op) {
    case RasterOp::kSourceCopy:
      break;
    case RasterOp::kSourceAnd:
      return destination & source;
    case RasterOp::kSourceInvert:
      return destination ^ source;
    case RasterOp::kNotSourceAnd:
      return destination & ~source;
  }
  return source;
}

void Transfer(CBitmap& destination, Area to, const CBitmap& source, Area from,
              const DepthChange& convert, RasterOp op) {
  const Size size = destination.size();
  for (int y = to.y.FirstWithin(); y < to.y.EndWithin(size.height); ++y) {
    const int source_y = to.y.Sample(y, from.y);
    for (int x = to.x.FirstWithin(); x < to.x.EndWithin(size.width); ++x) {
      const Point sample = {to.x.Sample(x, from.x), source_y};
      // A destination pixel whose sample lies off the source keeps its colour.
      if (!source.Contains(sample)) continue;
      const ColorRef colour = convert(source.GetPixel(sample));
      destination.SetPixel({x, y}, Combine(op, colour, destination.GetPixel({x, y})));
    }
  }
}

// Subtracts in 64 bits, as the distance between two ints may not fit in one.
int Length(int start, int end) { return Saturate(std::abs(int64_t{end} - start)); }

}  // namespace

bool CDC::BitBlt(const Rect& to, const CDC& source, Point from, RasterOp op) {
  // A reversed `to` reverses the source rectangle as well, and the two cancel out: the copy is
  // neither scaled nor mirrored.
  return StretchBlt(to, source,
                    {from.x, from.y, Saturate(int64_t{from.x} + to.width()),
                     Saturate(int64_t{from.y} + to.height())},
                    op);
}

bool CDC::StretchBlt(const Rect& to, const CDC& source, const Rect& from, RasterOp op) {
  if (source.bitmap_ == nullptr) return false;
  const Area from_area(source.OnDevice({from.left, from.top}),
                       source.OnDevice({from.right, from.bottom}));
  const DepthChange convert = {.from = source.bitmap_->depth(),
                               .to = bitmap_ != nullptr ? bitmap_->depth() : PixelDepth::kColour,
                               .source = source.state_,
                               .destination = state_};

  if (bitmap_ == nullptr) {
    if (op != RasterOp::kSourceCopy) return false;
    const Size size = {Length(from.left, from.right), Length(from.top, from.bottom)};
    std::optional<CBitmap> piece = CBitmap::Create(size);
    if (!piece) return false;
    // Samples off the source leave their pixels as they are, and a new bitmap is black, so without
    // this they would show as black on the page.
    CDC(*piece).FillSolidRect(piece->bounds(), kRgbWhite);
    Transfer(*piece, Area({}, {size.width, size.height}), *source.bitmap_, from_area, convert, op);
    StretchBitmap(to, *piece);
    return true;
  }

  // Within one bitmap, the pixels must be read before any of them is written.
  std::optional<CBitmap> before;
  // Compares bitmaps and not devices, so two devices that draw into one bitmap are caught as well.
  if (source.bitmap_ == bitmap_) {
    before = CBitmap::FromPixels(bitmap_->size(), bitmap_->Pixels(), bitmap_->depth());
    if (!before) return false;
  }
  Transfer(*bitmap_, Area(OnDevice({to.left, to.top}), OnDevice({to.right, to.bottom})),
           before ? *before : *source.bitmap_, from_area, convert, op);
  return true;
}

}  // namespace quillforge
