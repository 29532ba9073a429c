/*
 * Loads a picture as a CDib and draws it from there in two ways. A device gets a CMaskedBitmap,
 * turned if need be, and a PDF document gets raw pixels once and afterwards only the handle to
 * them. Both forms are made on first need and kept in the object, and loading again discards them
 * with everything else. Load first, then call SetColour and SetName, then Draw.
 */
#include "pages/images/page_image.h"

#include <algorithm>
#include <vector>

#include "foundation/images/memory_image.h"
#include "foundation/images/resource_library.h"
#include "pages/images/raw_pixels.h"
#include "platform/graphics/device_context.h"
#include "platform/os/files.h"

namespace quillforge {
namespace {

// A page of barcodes stays at one bit for each pixel.
CDib DibOf(const CBitmap& bitmap) {
  if (bitmap.depth() == PixelDepth::kMonochrome) {
    const std::vector<ColorRef> pixels = bitmap.Pixels();
    Bytes indexes(pixels.size());
    // White becomes index 1 and black index 0, matching the order of the palette in the next line.
    std::ranges::transform(pixels, indexes.begin(), [](ColorRef c) { return c == kRgbWhite; });
    return CDib::FromIndexes(bitmap.size(), {{kRgbBlack, kRgbWhite}}, indexes);
  }
  CDib dib;
  dib.SetFromBitmap(bitmap);
  return dib;
}

// The largest size with the picture's proportions that fits into a box.
Size FitInto(double box_width, double box_height, Size pixels) {
  // In a box of 200 by 100, a picture of 400 by 100 has proportion 4 against 2 and becomes 200 by
  // 50. A square one is bound by the height and becomes 100 by 100.
  const double proportion = static_cast<double>(pixels.width) / pixels.height;
  if (proportion >= box_width / box_height) {
    return {Saturate(box_width), Saturate(box_width / proportion)};
  }
  return {Saturate(box_height * proportion), Saturate(box_height)};
}

// On a sideways page the foot of the picture is its right edge, and its start the lower one.
Rect AreaOnDevice(Point at, Size size, ImageAnchor anchor, bool rotated) {
  // The shift is the way from the area's upper left corner to the anchor point. With the point
  // (100, 200), a size of 40 by 20 and kBottomLeft, an upright picture covers x 100 to 140 and y
  // 180 to 200, a rotated one x 60 to 100 and the same y.
  Size shift;
  switch (anchor) {
    case ImageAnchor::kBottomLeft:
      shift = {rotated ? size.width : 0, size.height};
      break;
    case ImageAnchor::kCentre:
      shift = {size.width / 2, size.height / 2};
      break;
    case ImageAnchor::kBottomRight:
      shift = {size.width, rotated ? 0 : size.height};
      break;
    default:
      shift = {0, rotated ? size.height : 0};
  }
  const int64_t left = int64_t{at.x} - shift.width;
  const int64_t top = int64_t{at.y} - shift.height;
  return {Saturate(left), Saturate(top), Saturate(left + size.width), Saturate(top + size.height)};
}

// Unlike on a device, a centred picture stands on its point.
Point CornerInPdf(Point at, Size size, ImageAnchor anchor) {
  // For the point (100, 200) and a size of 40 by 20, kCentre gives the corner (80, 180), so the
  // picture's foot lies on y 200.
  const int top = Saturate(int64_t{at.y} - size.height);
  switch (anchor) {
    case ImageAnchor::kBottomLeft:
      return {at.x, top};
    case ImageAnchor::kCentre:
      return {Saturate(int64_t{at.x} - size.width / 2), top};
    case ImageAnchor::kBottomRight:
      return {Saturate(int64_t{at.x} - size.width), top};
    default:
      return at;
  }
}

}  // namespace

bool CPageImage::LoadResourceBitmap(const ResourceBitmap& resource, bool rotated) {
  // This puts back all members, not just the name: colour_ returns to true, and the device bitmap
  // and the PDF handle of the former picture are gone. SetColour therefore counts only after
  // loading.
  ResetName();
  resource_ = resource;
  rotated_ = rotated;
  loaded_ = dib_.SetFileBytes(FindResourceBitmap(resource.id));
  return loaded_;
}

bool CPageImage::LoadSource(std::string_view name, bool rotated) {
  ResetName();
  from_source_ = true;
  rotated_ = rotated;
  loaded_ = ReadSource(name);
  return loaded_;
}

bool CPageImage::ReadSource(std::string_view name) {
  if (const CBitmap* bitmap = MemoryImage::FindBitmap(name)) {
    dib_ = DibOf(*bitmap);
    return true;
  }
  // A name that belongs to MemoryImage is settled here, found or not, and is never tried as a
  // path.
  if (MemoryImage::IsName(name)) return dib_.SetFileBytes(MemoryImage::FindFile(name));
  const std::optional<std::string> path = FindFileIgnoringCase(name);
  if (path) dib_.ReadMappedFile(*path);
  return path.has_value();
}

bool CPageImage::Draw(const GraphicPlacement& place, DrawTarget& target) {
  if (!loaded_) return false;
  // A target without a device is taken to be a document.
  if (CDC* device = target.device()) {
    DrawOnDevice(place, *device);
  } else {
    PlaceInPdf(place, target);
  }
  return true;
}

Size CPageImage::DrawnSize(const GraphicPlacement& place, Size pixels) const {
  const auto [width, height] = place.size;
  const double across = pixels.width;
  const double down = pixels.height;
  const double scale_x = resource_.scale_x;
  const double scale_y = resource_.scale_y;
  // The signs choose the rule: two negative numbers are a box to fit into, two positive ones the
  // exact size, and one positive number lets the other side follow. Otherwise the scales decide.
  // Multiplying by -1.0 negates as a double, since the lowest int has no positive counterpart.
  if (width < 0 && height < 0) return FitInto(-1.0 * width, -1.0 * height, pixels);
  if (width > 0 && height > 0) return place.size;
  // A width of 300 for a picture of 200 by 100 with both resource scales at 1 gives a height of
  // 300 * 100 / 200 = 150.
  if (width > 0) return {width, Saturate(width * down * scale_y / (across * scale_x))};
  if (height > 0) return {Saturate(height * across * scale_x / (down * scale_y)), height};
  return {Saturate(across * (place.scale_x * scale_x)), Saturate(down * (place.scale_y * scale_y))};
}

void CPageImage::DrawOnDevice(const GraphicPlacement& place, CDC& device) {
  if (!bitmap_) {
    std::optional<CBitmap> upright = dib_.MakeDeviceBitmap();
    // A file that exists but holds no usable picture ends here, and Draw still returns true for
    // it.
    if (!upright) return;
    // The turn is done once and kept, so the size taken below already has width and height
    // exchanged.
    bitmap_.emplace(rotated_ ? RotateBitmap(*upright) : std::move(*upright));
  }
  const Size size = DrawnSize(place, bitmap_->bitmap().size());
  const Rect area = AreaOnDevice(place.at, size, place.anchor, rotated_);
  // Paper and pictures from a source get the whole bitmap, with neither a colour left out nor
  // greying.
  if (place.printing || from_source_) {
    device.StretchBitmap(area, bitmap_->bitmap());
  } else if (resource_.masked) {
    bitmap_->DrawTransparent(device, area, resource_.transparent, place.greyed);
  } else {
    bitmap_->Draw(device, area, place.greyed);
  }
}

// A document scales both ways alike, so two wishes meet half-way. It knows no fitting into a box.
double CPageImage::PdfScale(const GraphicPlacement& place) const {
  const auto [width, height] = place.size;
  const double by_width = static_cast<double>(width) / dib_.GetSize().width / resource_.scale_x;
  const double by_height = static_cast<double>(height) / dib_.GetSize().height / resource_.scale_y;
  // A picture of 200 by 100 pixels, wished at 400 by 300 with both resource scales at 1, has
  // scales 2 and 3 and is placed at 2.5.
  if (width > 0 && height > 0) return (by_width + by_height) / 2;
  if (width > 0) return by_width;
  if (height > 0) return by_height;
  return (place.scale_x / resource_.scale_x + place.scale_y / resource_.scale_y) / 2;
}

void CPageImage::PlaceInPdf(const GraphicPlacement& place, DrawTarget& document) {
  const Size own = dib_.GetSize();
  const Size stored = {Saturate(own.width * resource_.scale_x),
                       Saturate(own.height * resource_.scale_y)};
  if (!pdf_image_) {
    const std::optional<RawPixels> raw = ToRawPixels(dib_, stored, colour_);
    if (raw) pdf_image_ = document.LoadRawImage(*raw);
    // This return also keeps an empty picture away from PdfScale, which divides by the picture's
    // size. As no handle was kept, the next placement tries again.
    if (!pdf_image_) return;
  }
  const double scale = PdfScale(place);
  const Size size = {Saturate(own.width * scale), Saturate(stored.height * scale)};
  document.DrawLoadedImage({.handle = *pdf_image_,
                            .top_left = CornerInPdf(place.at, size, place.anchor),
                            .pixel_rows = stored.height,
                            .scale = static_cast<float>(scale),
                            .table_id = from_source_ ? std::nullopt : std::optional(resource_.id)});
}

CBitmap CPageImage::RotateBitmap(const CBitmap& source) {
  const auto [width, height] = source.size();
  const std::vector<ColorRef> pixels = source.Pixels();
  std::vector<ColorRef> turned;
  turned.reserve(pixels.size());
  // Columns are read from the right, each from top to bottom, and become rows. The rows "abc" and
  // "def" turn into "cf", "be" and "ad".
  for (int x = width - 1; x >= 0; --x) {
    for (int y = 0; y < height; ++y) turned.push_back(pixels[y * width + x]);
  }
  return CBitmap::FromPixels({height, width}, turned, source.depth()).value();
}

std::optional<CBitmap> CPageImage::SectionFromMemory(ByteView file) {
  CDib dib;
  return dib.SetFileBytes(file) ? dib.MakeDeviceBitmap() : std::nullopt;
}

std::optional<CBitmap> CPageImage::SectionFromFile(std::string_view path) {
  CDib dib;
  return dib.ReadMappedFile(path) ? dib.MakeDeviceBitmap() : std::nullopt;
}

}  // namespace quillforge
