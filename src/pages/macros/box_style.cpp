/*
 * Turns style flags and a macro's anchor into the geometry, pens, fonts and marks that different
 * kinds of boxes share. A caller works out its box first, fills the inner part, and then draws
 * edges or lines on top, since a later fill would cover them. The style travels through these
 * steps as a plain value, and nothing is remembered here between calls. Vertical positions grow
 * downwards, so a box extends from its bottom up by subtracting its height.
 */
#include "pages/macros/box_style.h"

#include "pages/macros/macro_numbers.h"

namespace quillforge {
namespace {

using enum BoxStyle;

// The flags that concern one edge.
struct Edge {
  // Any one of the first three flags brings the edge into being; the others only alter its pen or
  // colour.
  BoxStyle solid;
  BoxStyle dotted;
  BoxStyle grey;
  BoxStyle strong;
  // An edge that leaves these two out never matches them, because Has finds nothing in an empty
  // set of flags.
  BoxStyle doubled = kBare;
  BoxStyle faint = kBare;
};

using DrawRule = void (CPrtPage::*)(const Rule&, Pen, ColourIndex);

}  // namespace

// The box exceeds the text by the inset on both sides. Right-justified text 900 wide starts 900
// before the anchor, and the box one inset before that.
Box BoxAroundText(const Macro& macro, int width, int height) {
  const int before = macro.justify == Justification::kRight    ? width
                     : macro.justify == Justification::kCentre ? width / 2
                                                               : 0;
  return {macro.x - before - kBoxInset, macro.y + kBoxDrop, width + 2 * kBoxInset, height};
}

Box InnerBox(Box box) {
  // The bottom stays where it is, so the 10 come off the top.
  box.height -= 10;
  return box;
}

void DrawBackground(CPrtPage& page, const Box& box, ColourIndex fill) {
  page.DrawBox(box, Pen::kNone, kTransparent, fill);
}

void DrawEdges(CPrtPage& page, const Box& box, BoxStyle style) {
  const auto draw = [&](const Edge& edge, DrawRule draw_rule, Rule rule) {
    if (!Has(style, edge.solid | edge.dotted | edge.grey)) return;
    rule.dotted = Has(style, edge.dotted);
    // Strong or grey wins over double, and a dotted flag makes the rule dotted even if the solid
    // one is set too. For the colour, faint wins over grey.
    const Pen pen = Has(style, edge.strong | edge.grey) ? Pen::kMedium
                    : Has(style, edge.doubled)          ? Pen::kDouble
                                                        : Pen::kThin;
    const ColourIndex colour = Has(style, edge.faint)  ? kGrey
                               : Has(style, edge.grey) ? kLightGrey
                                                       : kBlack;
    (page.*draw_rule)(rule, pen, colour);
  };
  draw({kLeftEdge, kDottedLeft, kGreyLeft, kStrongLeft}, &CPrtPage::DrawVLine,
       {box.left, box.bottom, box.height});
  draw({kRightEdge, kDottedRight, kGreyRight, kStrongRight}, &CPrtPage::DrawVLine,
       {box.left + box.width, box.bottom, box.height});
  draw({kTopEdge, kDottedTop, kGreyTop, kStrongTop}, &CPrtPage::DrawHLine,
       {box.left, box.bottom - box.height, box.width});
  draw({kBottomEdge, kDottedBottom, kGreyBottom, kStrongBottom, kDoubleBottom, kFaintBottom},
       &CPrtPage::DrawHLine, {box.left, box.bottom, box.width});
}

int CodeCellWidth(int usual, std::string_view code, BoxStyle style) {
  // Starts at five characters, while the smaller font starts at four: a four-character code
  // shrinks inside the usual cell, and a longer one also gets the extra 35.
  return code.size() > 4 && !Has(style, kLongCell) ? usual + 35 : usual;
}

// A serif cell ignores the length of the code. The header flag matters only for a bold code that
// has not already been given the small font.
std::string_view CodeCellFont(std::string_view code, BoxStyle style) {
  const bool bold = Has(style, kBoldCode);
  if (Has(style, kSerifCell)) return bold ? "RB11" : "R11";
  if (code.size() > 3 && !Has(style, kLongCell)) return bold ? "HB6" : "H6";
  if (!bold) return "H7";
  return Has(style, kHeaderCell) ? "HB10" : "HB7";
}

std::optional<std::string_view> DecimalMark(const Macro& macro, Separator separator) {
  switch (separator) {
    case Separator::kPoint:
      return ".";
    case Separator::kComma:
      return ",";
    case Separator::kByLanguage:
      return macro.InPageLanguage({".", ","});
    case Separator::kNothing:
      // Empty but present: callers take this as a decision to show nothing, whereas no value lets
      // them choose their own separator.
      return "";
    default:
      return std::nullopt;
  }
}

void DrawCentsDivider(CPrtPage& page, const Rule& rule) {
  // The divider is black in print and only grey otherwise.
  page.DrawVLine(rule, Pen::kThin, page.options().printing ? kBlack : kGrey);
}

void DrawBullet(const Macro& macro, Point where) {
  Macro bullet = macro.As(kBulletMacro, where);
  // The caller's size may be the width of an amount, as in the headed amounts, and must not reach
  // the bullet.
  bullet.size = 0;
  bullet.Draw();
}

}  // namespace quillforge
