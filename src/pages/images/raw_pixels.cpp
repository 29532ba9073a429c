/*
 * Turns a CDib into rows of pixels from the top down and without padding. ToRawPixels first offers
 * the picture to AsBlackAndWhite, which keeps one bit per pixel, and otherwise writes three bytes
 * per pixel. The short way is open only when no resampling is needed.
 */
#include "pages/images/raw_pixels.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quillforge {
namespace {

// Each share is truncated by itself, so white comes out as 254.
ColorRef ToGrey(ColorRef colour) {
  const int level = static_cast<int>(RedOf(colour) * 0.2989) +
                    static_cast<int>(GreenOf(colour) * 0.587) +
                    static_cast<int>(BlueOf(colour) * 0.114);
  return Rgb(level, level, level);
}

// A barcode has millions of pixels, so its rows are handed on nearly as they are stored.
std::optional<RawPixels> AsBlackAndWhite(const CDib& dib) {
  const DibLayout& layout = dib.layout();
  const std::vector<ColorRef>& colours = dib.palette().entries;
  // The two colours may stand in either order, but a palette with other colours goes the long way
  // and keeps them.
  const bool is_black_and_white =
      layout.bit_count == 1 &&
      std::ranges::is_permutation(colours, std::array{kRgbBlack, kRgbWhite});
  if (!is_black_and_white) return std::nullopt;

  // After the flip a set bit means white, whichever colour the palette names first.
  const uint8_t flip = colours.front() == kRgbWhite ? 0xFF : 0;
  const auto [width, height] = layout.size;
  // Ten pixels take 2 bytes. The stored row may be longer, and only these bytes of it are copied.
  const size_t row_size = (width + 7) / 8;
  RawPixels raw = {layout.size, RawPixels::Format::kBlackAndWhite, Bytes(row_size * height)};
  for (int row = 0; row < height; ++row) {
    std::ranges::transform(
        dib.rows().subspan(row * layout.row_bytes(), row_size),
        raw.bytes.begin() + (layout.top_down ? row : height - 1 - row) * row_size,
        [flip](uint8_t byte) { return byte ^ flip; });
  }
  return raw;
}

}  // namespace

std::optional<RawPixels> ToRawPixels(const CDib& dib, Size size, bool colour) {
  // This layout serves to judge the size and count its pixels before memory is reserved.
  const DibLayout wanted = {.size = size, .bit_count = 24};
  if (dib.rows().empty() || !wanted.IsValid()) return std::nullopt;
  const Size own = dib.GetSize();
  if (size == own) {
    if (std::optional<RawPixels> raw = AsBlackAndWhite(dib)) return raw;
  }

  std::vector<ColorRef> pixels = dib.Pixels();
  if (!colour && dib.layout().bit_count != 1)
    std::ranges::transform(pixels, pixels.begin(), ToGrey);
  RawPixels raw = {size, RawPixels::Format::kRgb, Bytes(wanted.pixel_count() * 3)};
  auto out = raw.bytes.begin();
  for (int y = 0; y < size.height; ++y) {
    // The nearest earlier row or column is taken, without blending: shrinking 4 rows to 2 takes
    // rows 0 and 2.
    const auto row =
        std::span(pixels).subspan(static_cast<size_t>(y * own.height / size.height) * own.width);
    for (int x = 0; x < size.width; ++x) {
      const ColorRef pixel = row[x * own.width / size.width];
      *out++ = RedOf(pixel);
      *out++ = GreenOf(pixel);
      *out++ = BlueOf(pixel);
    }
  }
  return raw;
}

}  // namespace quillforge
