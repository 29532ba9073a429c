/*
 * Turns a grid of dark and light modules into rectangles, and those rectangles into a one-bit
 * bitmap file. BarsOf works in the frame of the upright symbol, joins neighbouring dark modules of
 * a row into one bar and turns each bar last. BitmapFileOf first finds an area with a whole number
 * of pixels per module, gets its bars from BarsOf and clears their bits in an all-white picture.
 */
#include "platform/barcode/module_grid.h"

#include <algorithm>
#include <cstdlib>

namespace quillforge {
namespace {

constexpr int kMaxBitmapSide = 16384;

// The size of a thing once it is turned, and so also its size before.
Size Turned(Size size, SymbolRotation rotation) {
  const bool sideways = rotation == SymbolRotation::kRight || rotation == SymbolRotation::kLeft;
  return sideways ? Size{size.height, size.width} : size;
}

// Where a bar of an upright symbol of size `whole` lies after the turn.
Rect Turned(const Rect& bar, Size whole, SymbolRotation rotation) {
  // A turn to the right makes the top row the right-hand column: in a symbol of 10 by 4, the bar
  // {2, 0, 5, 1} becomes {3, 2, 4, 5}. Each case picks the edges so that left and right, top and
  // bottom keep their order.
  const auto [width, height] = whole;
  switch (rotation) {
    case SymbolRotation::kRight:
      return {height - bar.bottom, bar.left, height - bar.top, bar.right};
    case SymbolRotation::kHalf:
      return {width - bar.right, height - bar.bottom, width - bar.left, height - bar.top};
    case SymbolRotation::kLeft:
      return {bar.top, width - bar.right, bar.bottom, width - bar.left};
    default:
      return bar;
  }
}

// Where module `index` of `count` starts along `length` units.
int Edge(int index, int count, int length) {
  // Rounds to the nearest unit. Three modules over 10 units start at 0, 3 and 7, and index 3 gives
  // 10, so neighbours share an edge and the last one ends at the full length.
  return static_cast<int>((int64_t{index} * length + count / 2) / count);
}

// Clears the bits from `from` up to `to`, the first pixel of a byte being its highest bit.
void ClearBits(uint8_t* row, int from, int to) {
  // For 3 up to 18 this clears five single bits, then byte 1 whole, then bits 16 and 17.
  for (; from < to && from % 8 != 0; ++from) row[from / 8] &= ~(0x80 >> from % 8);
  for (; from + 8 <= to; from += 8) row[from / 8] = 0;
  for (; from < to; ++from) row[from / 8] &= ~(0x80 >> from % 8);
}

// The file header, the information header and a table of two colours: the bars', then white.
Bytes BitmapHeaders(Size size, uint32_t pixel_bytes, ColorRef colour, int dots_per_inch) {
  constexpr uint32_t kInfoSize = 40;
  constexpr uint32_t kPixelOffset = 14 + kInfoSize + 2 * 4;
  constexpr uint32_t kOnePlaneOfOneBit = 0x00010001;
  const auto per_metre = static_cast<uint32_t>(Saturate(dots_per_inch / 0.0254 + 0.5));
  // Sent out lowest byte first whatever the host. A palette entry is stored as blue, green, red,
  // so the bars' colour has its ends swapped.
  const uint32_t words[] = {kPixelOffset + pixel_bytes,
                            0,
                            kPixelOffset,
                            kInfoSize,
                            static_cast<uint32_t>(size.width),
                            static_cast<uint32_t>(size.height),
                            kOnePlaneOfOneBit,
                            0,  // not compressed
                            pixel_bytes,
                            per_metre,
                            per_metre,
                            2,  // colours used
                            2,  // and needed
                            Rgb(BlueOf(colour), GreenOf(colour), RedOf(colour)),
                            kRgbWhite};
  Bytes headers = {'B', 'M'};
  for (const uint32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8) headers.push_back(word >> shift & 0xFF);
  }
  return headers;
}

}  // namespace

std::optional<std::vector<Rect>> BarsOf(const ModuleGrid& modules, const SymbolLook& look,
                                        const Rect& area) {
  const Point corner = {std::min(area.left, area.right), std::min(area.top, area.bottom)};
  // Measured in 64 bits, then turned back to the upright symbol, so that columns are compared with
  // the side they will run along.
  const Size room = Turned({Saturate(std::abs(int64_t{area.right} - area.left)),
                            Saturate(std::abs(int64_t{area.bottom} - area.top))},
                           look.rotation);
  const auto [columns, rows] = modules.size;
  if (columns <= 0 || rows <= 0 || room.width < columns || room.height < rows) return std::nullopt;

  // With 30 columns over 300 units and 20 percent this is 2 units. It comes off the right edge of
  // a whole run, so joined modules lose it once.
  const int reduction =
      Saturate(int64_t{room.width} * std::clamp(look.bar_reduction, 0, 99) / 100 / columns);
  std::vector<Rect> bars;
  for (int y = 0; y < rows; ++y) {
    const uint8_t* const row = modules.dark.data() + ptrdiff_t{y} * columns;
    for (int x = 0; x < columns; ++x) {
      if (!row[x]) continue;
      const int first = x;
      while (x < columns && row[x]) ++x;
      const Rect bar =
          Turned({Edge(first, columns, room.width), Edge(y, rows, room.height),
                  Edge(x, columns, room.width) - reduction, Edge(y + 1, rows, room.height)},
                 room, look.rotation);
      bars.push_back(
          {corner.x + bar.left, corner.y + bar.top, corner.x + bar.right, corner.y + bar.bottom});
    }
  }
  return bars;
}

std::optional<Bytes> BitmapFileOf(const ModuleGrid& modules, const SymbolLook& look, Size size,
                                  int dots_per_inch) {
  const Size count = Turned(modules.size, look.rotation);
  if (count.width <= 0 || size.width < count.width || size.width > kMaxBitmapSide) return {};
  if (count.height <= 0 || size.height < count.height || size.height > kMaxBitmapSide) return {};

  // With 21 modules in 100 pixels, 16 are spare: each module gets 4 pixels and the symbol starts
  // at pixel 8. The checks above also cover those in BarsOf, so the bars are there to be taken.
  const Size spare = {size.width % count.width, size.height % count.height};
  const Point corner = {spare.width / 2, spare.height / 2};
  const auto bars = BarsOf(modules, look,
                           {corner.x, corner.y, corner.x + size.width - spare.width,
                            corner.y + size.height - spare.height});

  // Rows are padded to four bytes: 100 pixels take 16.
  const size_t stride = static_cast<size_t>((size.width + 31) / 32) * 4;
  Bytes file = BitmapHeaders(size, stride * size.height, look.colour, dots_per_inch);
  file.resize(file.size() + stride * size.height, 0xFF);
  uint8_t* const top_row = file.data() + file.size() - stride;  // rows are stored bottom up
  for (const Rect& bar : bars.value()) {
    for (int y = bar.top; y < bar.bottom; ++y) ClearBits(top_row - y * stride, bar.left, bar.right);
  }
  return file;
}

}  // namespace quillforge
