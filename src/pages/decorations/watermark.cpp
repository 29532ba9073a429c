// The large slanting word across a page that is not for filing.

#include "pages/prt_page.h"

namespace quillforge {
namespace {

constexpr double kSlantDegrees = 30;
constexpr int kOutlinesPerPageWidth = 800;

constexpr ColorRef kScreenGrey = 0xCCCCCC;
constexpr int kScreenPattern = 662;  // a bitmap of the resource library

Point MiddleOfGrid(const PageGeometry& geometry) {
  const Point corner = geometry.GridCorner({geometry.columns / 2, geometry.rows / 2 + 1});
  return {corner.x, corner.y + geometry.baseline_offset};
}

}  // namespace

void CPrtPage::DrawWatermark() {
  TurnedText mark = {.at = {geometry_.device.width / 2, geometry_.device.height / 2},
                     .text = return_.facts().watermark,
                     .font_code = "RB80",
                     .degrees = kSlantDegrees + (geometry_.rotated ? 90 : 0),
                     .anchor = TextAnchor::kMiddle};
  // A line through a barcode would make it unreadable. The rule goes by the form, so a barcode
  // page whose barcodes could not be drawn stays free of it too.
  if (mark.text.empty() || (barcode_form_ && options_.printing)) return;

  if (palette_.options().on_screen) {
    if (!entry_.desc.landscape) mark.at = MiddleOfGrid(geometry_);
    mark.colour = kScreenGrey;
    return target_.DrawPatternedText(mark, kScreenPattern);
  }
  if (target_.traits().kind != TargetKind::kDevice) {
    mark.colour = palette_.options().in_colour ? kRgbMaroon : kRgbMidGrey;
  }
  target_.DrawOutlinedText(mark,
                           options_.printing ? geometry_.device.width / kOutlinesPerPageWidth : 1);
}

}  // namespace quillforge
