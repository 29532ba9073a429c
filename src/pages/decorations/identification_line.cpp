/*
 * Draws the line that identifies a sheet: a left header, a right header and sometimes a logo,
 * along the edge that the form's line kind names. Two tables of placements, one for upright and
 * one for wide sheets, give the points and the angle, and a drawing function for each carries them
 * out. In place of the line, a yellow box with the form code and the time can mark the room it
 * needs. It relies on the page's headers being filled in beforehand.
 */
#include "pages/decorations/identification_line.h"

#include <fmt/format.h>

#include "platform/ascii.h"
#include "platform/os/clock.h"

namespace quillforge {
namespace {

constexpr std::string_view kFont = "H6.5";
constexpr std::string_view kLogo = "/VK";

// In form units.
constexpr int kLineHeight = 133;
constexpr int kBaseline = 95;  // from the top of the line
constexpr int kTextStart = 500;
constexpr int kInset = 50;
constexpr int kLogoInset = 15;

// The angle applies to both texts. Without `logo_bottom` no logo is drawn.
struct Placement {
  Point name;  // where the left header line starts
  Point code;  // where the right one ends
  int degrees = 0;
  std::optional<int> logo_bottom;
};

// The kinds come in pairs that share a place. On paper 5000 wide and 6600 high, kind 3 puts the
// texts at y 6550, from x 500 to 4950, with the logo's foot at 6585. Kind 5 runs up the left edge
// at x 95, from y 6550 to 50.
Placement OnUprightPage(int kind, Size paper) {
  const int right = paper.width - kInset;
  const int bottom = paper.height - kInset;
  const int logo_at_foot = paper.height - kLogoInset;
  switch (kind) {
    case 1:
    case 2:
      // The logo's foot equals its height, so its top touches the edge of the paper.
      return {{kTextStart, kBaseline}, {right, kBaseline}, 0, kLineHeight};
    case 3:
    case 4:
      return {{kTextStart, bottom}, {right, bottom}, 0, logo_at_foot};
    case 5:
    case 7:
      return {{kBaseline, bottom}, {kBaseline, kInset}, 90};
    case 6:
    case 8:
      return {{right, bottom}, {right, kInset}, 90};
    case 9:
    case 10:
      return {{kTextStart, bottom}, {right, kBaseline}, 0, logo_at_foot};
    case 11:
    case 12:
      return {{right, kInset / 2}, {right, kBaseline}, 180};
    default:
      // An unlisted kind gets the line at the head too, but without the logo.
      return {{kTextStart, kBaseline}, {right, kBaseline}};
  }
}

// The same edges of the sheet, which has been turned to the right.
Placement OnWidePage(int kind, Size paper) {
  // Turning swaps the sides: paper of 5000 by 6600 has its right edge at 6600 and its bottom at
  // 5000. The upright left edge becomes the top, which is why kinds 5 and 7 need no angle here. No
  // case sets a logo.
  const int right = paper.height;
  const int bottom = paper.width;
  switch (kind) {
    case 3:
    case 4:
      return {{kBaseline, kTextStart}, {kBaseline, bottom}, -90};
    case 5:
    case 7:
      return {{kTextStart, kBaseline}, {right, kBaseline}};
    case 6:
    case 8:
      return {{kBaseline, bottom}, {right, bottom}};
    case 9:
    case 10:
      return {{kBaseline, kTextStart}, {right - kBaseline, bottom}, -90};
    case 11:
    case 12:
      return {{right, bottom}, {right - kBaseline, bottom}, 90};
    default:
      return {{right - kBaseline, kTextStart}, {right - kBaseline, bottom}, -90};
  }
}

// A test print also names its form.
std::string CodeText(CPrtPage& page) {
  // The code follows without a blank: "TEST 12" on form P03 becomes "TEST 12P03". Upper or lower
  // case does not matter.
  const std::string& line = page.content().right_header;
  return StartsWithIgnoringCase(line, "TEST") ? line + page.GetFormCode().substr(0, 3) : line;
}

void DrawOnUprightPage(CPrtPage& page) {
  const Placement place = OnUprightPage(page.entry().desc.id_line_kind, page.geometry().paper);
  if (place.logo_bottom) {
    page.DrawImage({.y = *place.logo_bottom, .name = kLogo, .height = kLineHeight});
  }
  const auto draw = [&](std::string_view text, Point at, Justification justify) {
    page.DrawFontText({at, text, kFont, static_cast<double>(place.degrees), justify});
  };
  draw(page.content().left_header, place.name, Justification::kLeft);
  draw(CodeText(page), place.code, Justification::kRight);
}

void DrawOnWidePage(CPrtPage& page) {
  // A grid form keeps the upright page's form units even when it lies wide.
  PageGeometry sheet = page.geometry();
  // Changes only the local copy, so the page's content keeps its geometry. The points are already
  // those of the turned sheet and must not be rotated once more.
  sheet.page = {sheet.paper.height, sheet.paper.width};
  sheet.rotated = false;

  const Placement place = OnWidePage(page.entry().desc.id_line_kind, sheet.paper);
  // The font takes its angle in tenths of a degree, so -90 becomes -900. The text goes straight to
  // the target because its points belong to `sheet` and not to the page's own geometry.
  page.target().SelectFont({kFont, sheet.font_scale(), place.degrees * 10});
  const auto draw = [&](std::string_view text, Point at, TextAnchor anchor) {
    if (text.empty()) return;
    page.target().DrawText({sheet.ToDevice(at), text, anchor, page.GetColour(kBlack)});
  };
  draw(page.content().left_header, place.name, TextAnchor::kStart);
  draw(CodeText(page), place.code, TextAnchor::kEnd);
}

}  // namespace

void DrawIdentificationLine(CPrtPage& page) {
  // A target that turns landscape pages by itself gets the upright placement; turning the line
  // here as well would rotate it twice.
  if (page.entry().desc.landscape && !page.target().traits().turns_landscape_pages) {
    DrawOnWidePage(page);
  } else {
    DrawOnUprightPage(page);
  }
}

void DrawIdentificationPlaceholder(CPrtPage& page) {
  const int width = page.geometry().page.width;
  // With its foot at the line height, the box covers the strip from the top edge down, over the
  // full width.
  page.DrawBox({.bottom = kLineHeight, .width = width, .height = kLineHeight}, Pen::kHairline,
               kBlack, kYellow);

  // Read once, so that the time and the date in the stamp belong to the same moment. The order is
  // month, day and two-digit year, each padded with zeros.
  const CalendarTime now = LocalTime(CurrentTime());
  const std::string stamp =
      fmt::format("{:.4}     {:02}:{:02}:{:02} {:02}/{:02}/{:02}", page.GetFormCode(), now.hour,
                  now.minute, now.second, now.month, now.day, now.year % 100);
  page.DrawText({.y = kBaseline, .text = stamp, .font = kFont});
  page.DrawText({.x = width / 2,
                 .y = kBaseline,
                 .text = "THIS SPACE RESERVED FOR THE IDENTIFICATION LINE WHEN PRINTING",
                 .font = kFont,
                 .justify = Justification::kCentre});
}

}  // namespace quillforge
