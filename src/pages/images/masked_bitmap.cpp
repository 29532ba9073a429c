/*
 * Draws a picture by working out its pixels in memory and stretching the result over the target
 * area once. Draw and DrawTransparent both end in Paint, which differs only in whether it is given
 * a colour to replace with what the device already shows. The bitmap itself is never altered, so
 * one object can be drawn greyed and plain in turn.
 */
#include "pages/images/masked_bitmap.h"

#include <vector>

#include "platform/graphics/device_context.h"

namespace quillforge {
namespace {

// Pale, and with only a hint of the hue left.
ColorRef Greyed(ColorRef colour) {
  // Pure red (255, 0, 0) is first lightened to (255, 102, 102), whose grey is 147. Mixing 85 parts
  // of that with 15 of each channel gives (163, 140, 140).
  const ColorRef pale = LightenColour(colour, 0.4);
  const auto grey =
      static_cast<uint8_t>(RedOf(pale) * 0.299 + GreenOf(pale) * 0.587 + BlueOf(pale) * 0.114);
  const auto mix = [grey](uint8_t channel) {
    return static_cast<uint8_t>(grey * 0.85 + channel * 0.15);
  };
  return Rgb(mix(RedOf(pale)), mix(GreenOf(pale)), mix(BlueOf(pale)));
}

// What the device shows in `area`, as a picture of `size`. Paper cannot be read back, and is white.
std::vector<ColorRef> BackgroundOf(const CDC& device, const Rect& area, Size size) {
  // The copy has the size of the picture, not of `area`, so that one index fits both pixel lists
  // in Paint.
  CBitmap background = CBitmap::Create(size).value();
  CDC copy(background);
  copy.FillSolidRect(background.bounds(), kRgbWhite);
  copy.StretchBlt(background.bounds(), device, area);
  return background.Pixels();
}

}  // namespace

ColorRef LightenColour(ColorRef colour, double factor) {
  if (!(factor > 0 && factor <= 1)) return colour;
  const auto lighten = [factor](uint8_t channel) {
    return static_cast<uint8_t>(channel + (255 - channel) * factor);
  };
  return Rgb(lighten(RedOf(colour)), lighten(GreenOf(colour)), lighten(BlueOf(colour)));
}

void CMaskedBitmap::Draw(CDC& device, const Rect& to, bool greyed) const {
  Paint(device, to, std::nullopt, greyed);
}

void CMaskedBitmap::DrawTransparent(CDC& device, const Rect& to, ColorRef transparent,
                                    bool greyed) const {
  Paint(device, to, transparent, greyed);
}

void CMaskedBitmap::Paint(CDC& device, const Rect& to, std::optional<ColorRef> transparent,
                          bool greyed) const {
  std::vector<ColorRef> pixels = bitmap_.Pixels();
  std::vector<ColorRef> background;
  if (transparent) background = BackgroundOf(device, to, bitmap_.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    // An empty `transparent` equals no colour, so `background` is not indexed when it was not
    // read. Pixels taken from the background are not greyed.
    if (pixels[i] == transparent) {
      pixels[i] = background[i];
    } else if (greyed) {
      pixels[i] = Greyed(pixels[i]);
    }
  }
  device.StretchBitmap(to, CBitmap::FromPixels(bitmap_.size(), pixels).value());
}

}  // namespace quillforge
