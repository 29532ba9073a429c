// Colours as the data files and all drawing targets hold them: 0x00BBGGRR.

#pragma once

#include <cstdint>

namespace quillforge {

using ColorRef = uint32_t;

constexpr ColorRef Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  // Red lands in the lowest byte: Rgb(0x12, 0x34, 0x56) is 0x00563412.
  return ColorRef{red} | ColorRef{green} << 8 | ColorRef{blue} << 16;
}

constexpr uint8_t RedOf(ColorRef colour) { return colour & 0xFF; }
// The shift binds tighter than the mask, so 0x00563412 becomes 0x5634 and then 0x34. Any bits
// above the three colour bytes are ignored by all three readers.
constexpr uint8_t GreenOf(ColorRef colour) { return colour >> 8 & 0xFF; }
constexpr uint8_t BlueOf(ColorRef colour) { return colour >> 16 & 0xFF; }

inline constexpr ColorRef kRgbBlack = Rgb(0, 0, 0);
inline constexpr ColorRef kRgbWhite = Rgb(255, 255, 255);
inline constexpr ColorRef kRgbRed = Rgb(255, 0, 0);
inline constexpr ColorRef kRgbBlue = Rgb(0, 0, 255);
inline constexpr ColorRef kRgbMaroon = Rgb(128, 0, 0);
inline constexpr ColorRef kRgbMidGrey = Rgb(128, 128, 128);

}  // namespace quillforge
