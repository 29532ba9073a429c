// The dark and light modules of a two-dimensional symbol, and the two ways in which they become a
// picture. A symbol has no quiet zone of its own: the form around it leaves the room.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace quillforge {

// The numbers are quarter turns, clockwise.
enum class SymbolRotation { kNone = 0, kRight = 1, kHalf = 2, kLeft = 3 };

constexpr SymbolRotation operator+(SymbolRotation a, SymbolRotation b) {
  return static_cast<SymbolRotation>((static_cast<int>(a) + static_cast<int>(b)) % 4);
}

struct ModuleGrid {
  Size size;
  std::vector<uint8_t> dark;  // row by row, from the top
};

struct SymbolLook {
  ColorRef colour = kRgbBlack;
  SymbolRotation rotation = SymbolRotation::kNone;
  int bar_reduction = 0;  // how much narrower every bar is, in percent of a module; for ink spread
};

// The dark areas of the symbol, stretched over all of `area`, whose corners may come in any order.
// Nothing when a module would be smaller than a unit, which no scanner could read.
std::optional<std::vector<Rect>> BarsOf(const ModuleGrid& modules, const SymbolLook& look,
                                        const Rect& area);

// A bitmap file of one bit per pixel. All modules have the same whole number of pixels, and what
// is left over is a white margin. Nothing when `size` is too small for that, or absurdly large.
std::optional<Bytes> BitmapFileOf(const ModuleGrid& modules, const SymbolLook& look, Size size,
                                  int dots_per_inch);

}  // namespace quillforge
