// The composer's lines, boxes, fills and pictures.

#include <algorithm>

#include "pages/prt_page.h"

namespace quillforge {
namespace {

// Added to y, which grows downwards, so the second line lies below the first.
constexpr int kDoubleLineGap = 20;
constexpr int kHatchGap = 80;

// The width and the height of the largest box that a layout can hold; far more than any paper.
constexpr int kMaxHatchReach = 2 * 0xFFFF;

// Takes 64-bit coordinates so that callers can add offsets freely; values out of range are clamped
// only here.
Segment Between(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool dotted = false) {
  return {
      .from = {Saturate(x1), Saturate(y1)}, .to = {Saturate(x2), Saturate(y2)}, .dotted = dotted};
}

// The area that a solid upright or level line covers; nothing for any other line.
std::optional<Box> AsThinBox(const Segment& line, int thickness) {
  // A filled box can show neither dots nor a line that asks to be stroked.
  if (line.dotted || line.always_stroked) return std::nullopt;
  const auto [left, right] = std::minmax(line.from.x, line.to.x);
  const auto [top, bottom] = std::minmax(line.from.y, line.to.y);
  const Rect ends = {left, top, right, bottom};
  // The thickness is centred on the line: at x = 100 a thickness of 5 covers 98 to 103. Sorting
  // the ends first makes the drawing direction irrelevant.
  if (left == right) {
    return Box{Saturate(int64_t{left} - thickness / 2), bottom, thickness, ends.height()};
  }
  if (top == bottom) {
    // A box is placed by its bottom edge, so half the thickness is added here: at y = 100 a
    // thickness of 5 covers 97 to 102.
    return Box{left, Saturate(int64_t{bottom} + thickness / 2), ends.width(), thickness};
  }
  return std::nullopt;
}

}  // namespace

int CPrtPage::GetPenThickness(Pen pen) const {
  // The qualifier is needed because inside the class the plain name finds this method and hides
  // the free function.
  return quillforge::GetPenThickness(pen, options_.printing);
}

int CPrtPage::GetPenWidth(Pen pen) const {
  // A hairline is one device unit at any resolution; other pens scale with the page.
  return pen == Pen::kHairline ? 1 : geometry_.MapLengthX(GetPenThickness(pen));
}

void CPrtPage::DrawLine(const Segment& segment, Pen pen, ColourIndex colour) {
  if (segment.from == segment.to) return;
  // Targets that fill rules get upright and level lines as rectangles in layout units, mapped like
  // any other box. Slanted, dotted and forced strokes go on to the pen below.
  if (target_.traits().fills_rules) {
    if (const std::optional<Box> box = AsThinBox(segment, GetPenThickness(pen))) {
      target_.FillRect(geometry_.ToDevice(*box), GetColour(colour));
      return;
    }
  }
  target_.DrawLine(geometry_.ToDevice(segment.from), geometry_.ToDevice(segment.to),
                   {GetPenWidth(pen), GetColour(colour), segment.dotted});
}

void CPrtPage::DrawHLine(const Rule& rule, Pen pen, ColourIndex colour) {
  // An extended rule sticks out by half the pen at both ends, which closes the corners where rules
  // meet. With a thickness of 6, x = 100 and length 200 it runs from 97 to 303.
  const int64_t overhang = rule.extended ? GetPenThickness(pen) / 2 : 0;
  const auto draw_at = [&](int64_t y) {
    // The 64-bit overhang stands first in the sum so that the whole addition is done in 64 bits.
    DrawLine(Between(rule.x - overhang, y, overhang + rule.x + rule.length, y, rule.dotted), pen,
             colour);
  };
  draw_at(rule.y);
  if (pen == Pen::kDouble) draw_at(int64_t{rule.y} + kDoubleLineGap);
}

// The rule's y is its lower end, and the length runs upwards from there.
void CPrtPage::DrawVLine(const Rule& rule, Pen pen, ColourIndex colour) {
  const int64_t overhang = rule.extended ? GetPenThickness(pen) / 2 : 0;
  DrawLine(Between(rule.x, rule.y - overhang - rule.length, rule.x, rule.y + overhang, rule.dotted),
           pen, colour);
}

void CPrtPage::DrawBox(const Box& box, Pen pen, ColourIndex edge, ColourIndex fill) {
  const bool is_open = fill == kDefaultColour || fill == kTransparent ||
                       (fill == kDropOut && palette_.options().on_screen);
  // The fill goes first so that the edges are drawn over it.
  if (!is_open) FillRect(box, fill);
  if (edge == kTransparent || pen == Pen::kNone) return;

  const int64_t left = box.left;
  const int64_t bottom = box.bottom;
  const int64_t right = left + box.width;
  const int64_t top = bottom - box.height;
  // Each edge is lengthened by half the pen at both ends; otherwise a notch would remain at every
  // corner. With a thickness of 4, sides between 200 and 300 run from 198 to 302.
  const int corner = GetPenThickness(pen) / 2;
  for (const int64_t x : {left, right}) {
    DrawLine(Between(x, top - corner, x, bottom + corner), pen, edge);
  }
  for (const int64_t y : {top, bottom}) {
    DrawLine(Between(left - corner, y, right + corner, y), pen, edge);
  }
  if (pen != Pen::kDouble) return;
  // As in DrawHLine, a double pen repeats the level edges 20 units lower, so the second bottom
  // line falls outside the box. The sides are not doubled.
  for (const int64_t y : {top + kDoubleLineGap, bottom + kDoubleLineGap}) {
    DrawLine(Between(left, y, right, y), pen, edge);
  }
}

void CPrtPage::FillRect(const Box& box, ColourIndex colour) {
  // Hatching is drawn as lines, which do not come back to this method, so the two cannot call each
  // other without end.
  if (GetFillPattern(colour) == FillPattern::kHatched) {
    DrawHatching(box, colour);
  } else {
    target_.FillRect(geometry_.ToDevice(box), GetColour(colour));
  }
}

// Each diagonal starts on the left or the bottom edge and ends on the top or the right one.
void CPrtPage::DrawHatching(const Box& box, ColourIndex colour) {
  const int64_t width = box.width;
  const int64_t height = box.height;
  const int64_t top = box.bottom - height;
  // The cap limits the loop to 1639 rounds however large the box is.
  const int64_t reach = std::min<int64_t>(width + height, kMaxHatchReach);
  // In a box 100 wide and 160 high with its corner at 0, 0, step 80 runs from (0, 80) to (80, 0),
  // step 160 from (0, 160) to (100, 60) and step 240 from (80, 160) to (100, 140). Step 0 has
  // equal ends, which DrawLine drops.
  for (int64_t along = 0; along < reach; along += kHatchGap) {
    const int64_t down = std::min(along, height);
    const int64_t across = std::min(along, width);
    DrawLine(Between(box.left + along - down, top + down, box.left + across, top + along - across),
             Pen::kThin, colour);
  }
}

void CPrtPage::DrawImage(const ImageItem& image) {
  const int width = geometry_.MapLengthX(image.width);
  const int height = geometry_.MapLengthY(image.height);
  // GraphicPlacement expects a size that is already turned, so width and height change places on a
  // rotated page.
  PlaceGraphic({.at = geometry_.ToDevice(Point{image.x, image.y}),
                .size = geometry_.rotated ? Size{height, width} : Size{width, height},
                .name = image.name,
                .source = image.source,
                .anchor = image.anchor});
}

// Adds what is the same for all pictures of the page.
bool CPrtPage::PlaceGraphic(GraphicPlacement graphic) {
  // Without a name or with pictures switched off, the return is not asked at all.
  if (graphic.name.empty() || !options_.images) return false;
  // The cast comes before the division; in integers a cell of 15 over 10 dots would give 1 instead
  // of 1.5.
  graphic.scale_x = static_cast<double>(geometry_.cell.width) / kCellDots.width;
  graphic.scale_y = static_cast<double>(geometry_.cell.height) / kCellDots.height;
  graphic.printing = options_.printing;
  graphic.greyed = options_.greyed;
  graphic.rotated = geometry_.rotated;
  return return_.DrawGraphic(graphic, target_);
}

void CPrtPage::DrawColourTest(const Box& box) { target_.DrawColourTest(geometry_.ToDevice(box)); }

void CPrtPage::BlitBitmap(DrawTarget& destination, const Rect& area, int band) {
  // The band is an index counted in cell heights: band 3 with cells of 40 starts at y = 120.
  target_.CopyPixels({0, Saturate(int64_t{band} * geometry_.cell.height)}, destination, area);
}

}  // namespace quillforge
