/*
 * Keeps a picture in a cairo image surface of 32-bit pixels and translates colours whenever pixels
 * go in or out. Any depth but full colour is not a storage format: AtDepth reduces colours to
 * black or white on writing and again on reading. Label gives a surface a number that stays with
 * it while the pixels do, and SurfaceAsSource makes sure the number is there before the surface is
 * drawn from.
 */
#include "platform/graphics/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <utility>

namespace quillforge {
namespace {

constexpr int kLongestSide = 32'767;
// This is 67,108,864 pixels, or 256 MiB at four bytes each. A square of 8192 still fits, though
// two sides of the greatest length would not.
constexpr int64_t kMostPixels = int64_t{1} << 26;

// cairo holds a pixel as 0x00RRGGBB, so the conversion is the same in both directions.
constexpr uint32_t SwapRedAndBlue(uint32_t pixel) {
  return Rgb(BlueOf(pixel), GreenOf(pixel), RedOf(pixel));
}

size_t IndexOf(Point point, Size size) {
  // Widened before multiplying, so that the product is not formed in int. The point must not be
  // negative.
  return static_cast<size_t>(point.y) * size.width + point.x;
}

}  // namespace

CBitmap::CBitmap(CairoSurface surface, Size size, PixelDepth depth)
    : surface_(std::move(surface)), size_(size), depth_(depth) {}

std::optional<CBitmap> CBitmap::Create(Size size, PixelDepth depth) {
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  // Testing the shorter side against 1 turns away zero and negative sizes on either axis, and the
  // product is formed in 64 bits.
  if (shorter < 1 || longer > kLongestSide || int64_t{shorter} * longer > kMostPixels) {
    return std::nullopt;
  }
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
  // cairo reports failure through the status of the surface it returns, not through null.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  // cairo would take an untouched surface for a transparent one.
  cairo_surface_mark_dirty(surface.get());
  return CBitmap(std::move(surface), size, depth);
}

std::optional<CBitmap> CBitmap::FromPixels(Size size, std::span<const ColorRef> pixels,
                                           PixelDepth depth) {
  std::optional<CBitmap> bitmap = Create(size, depth);
  // The count must match exactly, as the copy below is bounded by the source alone.
  if (!bitmap || pixels.size() != bitmap->Words().size()) return std::nullopt;
  std::ranges::transform(pixels, bitmap->Words().begin(),
                         [&](ColorRef colour) { return SwapRedAndBlue(bitmap->AtDepth(colour)); });
  return bitmap;
}

bool CBitmap::Contains(Point point) const {
  return point.x >= 0 && point.x < size_.width && point.y >= 0 && point.y < size_.height;
}

ColorRef CBitmap::GetPixel(Point point) const {
  // A point outside reads as black. Inside, the depth is applied again because drawing through
  // cairo can leave shades that SetPixel would not have stored.
  return Contains(point) ? AtDepth(SwapRedAndBlue(Words()[IndexOf(point, size_)])) : kRgbBlack;
}

void CBitmap::SetPixel(Point point, ColorRef colour) {
  if (!Contains(point)) return;
  // cairo must finish pending drawing before its memory is touched, and be told afterwards that
  // the memory has changed.
  cairo_surface_flush(surface_.get());
  Words()[IndexOf(point, size_)] = SwapRedAndBlue(AtDepth(colour));
  cairo_surface_mark_dirty(surface_.get());
}

std::vector<ColorRef> CBitmap::Pixels() const {
  std::vector<ColorRef> pixels(Words().size());
  std::ranges::transform(Words(), pixels.begin(),
                         [this](uint32_t word) { return AtDepth(SwapRedAndBlue(word)); });
  return pixels;
}

// Rows of 32-bit pixels need no padding, so they follow each other without gaps.
std::span<uint32_t> CBitmap::Words() const {
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          IndexOf({.y = size_.height}, size_)};
}

ColorRef CBitmap::AtDepth(ColorRef colour) const {
  if (depth_ == PixelDepth::kColour) return colour;
  // The limit is 382 in whole numbers: a grey of 128 adds up to 384 and turns white, one of 127
  // adds up to 381 and turns black.
  const bool light = RedOf(colour) + GreenOf(colour) + BlueOf(colour) > 3 * 255 / 2;
  return light ? kRgbWhite : kRgbBlack;
}

// A document stores one picture per label. cairo drops the label whenever the pixels change, so a
// bitmap that was repainted between two sheets counts as a new picture.
uint64_t CBitmap::Label() const {
  const unsigned char* label = nullptr;
  unsigned long length = 0;
  cairo_surface_get_mime_data(surface_.get(), CAIRO_MIME_TYPE_UNIQUE_ID, &label, &length);
  uint64_t value = 0;
  if (label != nullptr && length == sizeof(value)) {
    std::memcpy(&value, label, sizeof(value));
    return value;
  }

  // Counted up before use, so the first label is 1 and 0 is left to mean that none could be
  // attached.
  static std::atomic<uint64_t> serial;
  auto fresh = std::make_unique<uint64_t>(++serial);
  const cairo_status_t status = cairo_surface_set_mime_data(
      surface_.get(), CAIRO_MIME_TYPE_UNIQUE_ID, reinterpret_cast<unsigned char*>(fresh.get()),
      sizeof(*fresh), [](void* owned) { delete static_cast<uint64_t*>(owned); }, fresh.get());
  // The number still belongs to the unique_ptr here and is freed on return. Ownership is given up
  // only after cairo has accepted it, together with the function that deletes it.
  if (status != CAIRO_STATUS_SUCCESS) return 0;
  value = *fresh;
  static_cast<void>(fresh.release());  // now cairo's
  return value;
}

cairo_surface_t* CBitmap::SurfaceAsSource() const {
  // The result is dropped because a surface without a label can still be drawn.
  static_cast<void>(Label());
  return surface_.get();
}

}  // namespace quillforge
