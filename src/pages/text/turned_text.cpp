// Text at an angle, solid or in outline. It is drawn as it stands: no macro in it is expanded.

#include "pages/prt_page.h"

namespace quillforge {
namespace {

TurnedText OnDevice(const TurnedItem& item, const PageGeometry& geometry) {
  return {.at = geometry.ToDevice(item.at),
          .text = item.text,
          .font_code = item.font,
          .degrees = item.degrees + (geometry.rotated ? 90 : 0),
          .anchor = MapJustToAlign(item.justify),
          .colour = item.colour};
}

}  // namespace

void CPrtPage::DrawFontText(const TurnedItem& item) {
  if (!item.text.empty()) target_.DrawTurnedText(OnDevice(item, geometry_));
}

void CPrtPage::DrawOutlinedText(const TurnedItem& item, int line_width) {
  if (item.text.empty()) return;
  target_.DrawOutlinedText(OnDevice(item, geometry_), geometry_.MapLengthX(line_width));
}

}  // namespace quillforge
