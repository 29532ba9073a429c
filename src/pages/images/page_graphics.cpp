/*
 * Draws a named picture on one of two ways, chosen by the kind of target. A viewer gets only the
 * number from the graphic table and a position, while other targets get a CPageImage that is
 * loaded on first use and then kept in a slot. Slots are never dropped here, so handles for a PDF
 * document stay in them until ResetPdfImages is called.
 */
#include "pages/images/page_graphics.h"

#include <optional>
#include <string>
#include <utility>

#include "foundation/images/memory_image.h"
#include "foundation/settings.h"
#include "platform/os/files.h"

namespace quillforge {
namespace {

// Turned and upright pictures are prepared differently, so they need slots of their own under
// different names.
constexpr std::string_view kRotatedSuffix = "~90";

TextAnchor ViewerAnchor(ImageAnchor anchor) {
  if (anchor == ImageAnchor::kCentre) return TextAnchor::kMiddle;
  return anchor == ImageAnchor::kBottomRight ? TextAnchor::kEnd : TextAnchor::kStart;
}

bool DrawInViewer(const GraphicPlacement& graphic, const GraphicFilter& filter,
                  DrawTarget& viewer) {
  const CTaxGraph* row = FindTaxGraph(graphic.name, filter);
  if (row == nullptr) return false;
  // The viewer is given the upper edge, so the height is taken off y, in 64 bits because the
  // difference may not fit an int.
  viewer.DrawTableImage(
      {.id = row->bitmap_id,
       .at = {graphic.at.x, Saturate(int64_t{graphic.at.y} - graphic.size.height)},
       .size = graphic.size,
       .scale = graphic.scale_x,
       .anchor = ViewerAnchor(graphic.anchor)});
  return true;
}

// Whoever fills in a return must not be able to print other files of the machine on it, so links
// and ".." are resolved before the path is judged. A relative name starts in the data folder.
std::optional<std::string> ResolveInDataFolder(std::string_view name) {
  std::optional<std::string> folder = CanonicalPath(GetResourcePath());
  if (!folder) return std::nullopt;
  // Without the closing separator, a neighbour such as /data2 would pass the prefix test for
  // /data.
  if (!folder->ends_with(kPathSeparator)) *folder += kPathSeparator;

  const std::string start = name.starts_with(kPathSeparator) ? "" : *folder;
  // An absolute name is looked up as it stands, but still has to lie in the folder to pass the
  // test below.
  std::optional<std::string> path = FindFileIgnoringCase(start + std::string(name));
  if (path) path = CanonicalPath(*path);
  return path && path->starts_with(*folder) ? path : std::nullopt;
}

CPageImage Load(const GraphicPlacement& graphic, const GraphicFilter& filter) {
  CPageImage image;
  switch (graphic.source) {
    case ImageSource::kGraphicTable:
      if (const CTaxGraph* row = FindTaxGraph(graphic.name, filter)) {
        image.LoadResourceBitmap({.id = row->bitmap_id, .masked = row->masked}, graphic.rotated);
      }
      break;
    case ImageSource::kFileOrMemory:
      image.LoadSource(graphic.name, graphic.rotated);
      break;
    case ImageSource::kDataFolderFile:
      if (const std::optional<std::string> path = ResolveInDataFolder(graphic.name)) {
        image.LoadSource(*path, graphic.rotated);
      }
      break;
  }
  return image;
}

}  // namespace

bool PageGraphics::DrawGraphic(const GraphicPlacement& graphic, const GraphicFilter& filter,
                               DrawTarget& target) {
  if (target.traits().kind == TargetKind::kViewer) return DrawInViewer(graphic, filter, target);

  std::string name(graphic.name);
  if (graphic.rotated) name += kRotatedSuffix;
  for (Slot& slot : slots_) {
    if (slot.source == graphic.source && slot.image.name() == name) {
      return slot.image.Draw(graphic, target);
    }
  }

  CPageImage image = Load(graphic, filter);
  // A picture that could not be loaded takes no slot, so its next placement tries again.
  if (!image.Draw(graphic, target)) return false;
  // Names of a MemoryImage are not kept either and are looked up for each placement.
  if (slots_.size() < kCacheSlots && !MemoryImage::IsName(name)) {
    image.SetName(std::move(name));
    slots_.push_back({graphic.source, std::move(image)});
  }
  return true;
}

void PageGraphics::ResetPdfImages() {
  for (Slot& slot : slots_) slot.image.ResetPdfImage();
}

}  // namespace quillforge
