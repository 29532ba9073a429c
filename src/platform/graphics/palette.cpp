#include "platform/graphics/palette.h"

#include <algorithm>

namespace quillforge {
namespace {

constexpr int kCubeStep = 51;
constexpr int kExtraGreys = 40;

int SquaredDistance(ColorRef a, ColorRef b) {
  const int red = RedOf(a) - RedOf(b);
  const int green = GreenOf(a) - GreenOf(b);
  const int blue = BlueOf(a) - BlueOf(b);
  return red * red + green * green + blue * blue;
}

}  // namespace

CPalette CPalette::Halftone() {
  CPalette palette;
  for (int red = 0; red <= 255; red += kCubeStep) {
    for (int green = 0; green <= 255; green += kCubeStep) {
      for (int blue = 0; blue <= 255; blue += kCubeStep) {
        palette.entries.push_back(Rgb(red, green, blue));
      }
    }
  }
  for (int step = 1; step <= kExtraGreys; ++step) {
    const int level = step * 255 / (kExtraGreys + 1);
    palette.entries.push_back(Rgb(level, level, level));
  }
  return palette;
}

size_t CPalette::NearestIndex(ColorRef colour) const {
  const auto distance = [colour](ColorRef entry) { return SquaredDistance(entry, colour); };
  return std::ranges::min_element(entries, {}, distance) - entries.begin();
}

}  // namespace quillforge
