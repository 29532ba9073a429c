// The amount of a Quebec form's line: a cell for the code, a box for the dollars that ends at the
// anchor, and the cents behind it.

#include "pages/macros/box_style.h"
#include "pages/macros/field_text.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

using enum BoxStyle;

// The box always has its left edge.
struct AmountField {
  // Picks the row's look for the macro of this number; the position and the text come from the
  // macro itself.
  int number = 0;
  BoxStyle style = kBare;
  // Holds when the macro's parameter A gives no positive height.
  int height = kLineHeight;
  bool takes_size = false;  // as the width of the dollars
};

// The coded styles build on one another: a rule below, then one above as well, then the right edge
// too. The right edge comes only with the frame, so the first two leave the cents open on the
// right.
constexpr BoxStyle kCodedRule = kCodeCell | kBottomEdge;
constexpr BoxStyle kCodedRules = kCodedRule | kTopEdge;
constexpr BoxStyle kCodedFrame = kCodeCell | kAllEdges;
// Leaves out the strong left edge, so that the rule between the cell and the box stays thin while
// the outline around both is thick.
constexpr BoxStyle kStrongOutline = kStrongCell | kStrongTop | kStrongBottom | kStrongRight;
// The strong left edge is the rule that the cell shares with the box, so the cell is thick on all
// its sides that are drawn.
constexpr BoxStyle kStrongCode = kStrongCell | kStrongLeft;
constexpr BoxStyle kLongField = kCodeCell | kLongCell | kOpenTop;

// A strong flag only changes an edge that the row also draws. The left edge of the box needs no
// flag here, and a row without the code cell, such as 1514, still has its code written where the
// cell would be.
constexpr AmountField kAmountFields[] = {
    {1500, kCodedRules},
    {1501, kCodedRule | kStrongBottom},
    {1502, kCodedFrame | kStrongOutline},
    {1503, kCodedRules, kTwoLines},
    {1504, kCodedRules | kStrongBottom, kTwoLines},
    {1505, kCodedFrame | kStrongOutline, kTwoLines},
    {1507, kCodedRules | kBoldCode},
    {1508, kCodedRule | kStrongBottom | kBoldCode},
    {1509, kCodedFrame | kStrongOutline | kBoldCode},
    {1510, kCodedRules | kBoldCode, kTwoLines},
    {1511, kCodedRules | kStrongBottom | kBoldCode, kTwoLines},
    {1512, kCodedFrame | kStrongOutline | kBoldCode, kTwoLines},
    {1513, kCodedRules | kStrongCode | kStrongBottom},
    {1514, kAllEdges},
    {1520, kCodedRules | kStrongCode, 147},
    {1531, kOpenTop},
    {1532, kCodedRule},
    {1533, kCodedRule | kBoldCode},
    {1534, kCodedFrame},
    {1535, kCodedFrame | kBoldCode},
    {1541, kCodedRule | kSerifCell | kNoCents},
    {1542, kCodedRule | kSerifCell | kNoCents | kBoldCode},
    {1543, kCodedRule | kSerifCell | kNoCents | kStrongCode},
    {1544, kCodedRule | kSerifCell},
    {1545, kCodedRule | kSerifCell | kBoldCode},
    {1546, kCodedRule | kSerifCell | kStrongCode},
    {.number = 1553, .style = kOpenRight | kNarrow, .takes_size = true},
    {1554, kCodedRules | kNarrow},
    {1555, kCodedRules | kNarrow | kStrongTop},
    {1556, kAllEdges, kTwoLines},
    {1557, kAllEdges | kStrongBottom},
    {1558, kAllEdges | kStrongBottom, kTwoLines},
    {1562, kCodedRules | kStrongTop},
    {1563, kCodedRules | kStrongTop | kBoldCode},
    {1564, kCodedFrame | kAllStrong},
    {1565, kCodedFrame | kAllStrong | kBoldCode},
    {1566, kLongField | kNoCents},
    {1567, kLongField | kNoCents | kBoldCode},
    {1568, kLongField | kNoCents | kStrongCode},
    {1569, kLongField | kNoCents | kStrongCode | kBoldCode},
    {1570, kLongField},
    {1571, kLongField | kBoldCode},
    {1572, kLongField | kStrongCode},
    {1573, kLongField | kStrongCode | kBoldCode},
    {1584, kBottomEdge},
    {1585, kBottomEdge | kUnfilledCents},
};

// The cell lies to the left of the box; dollars and cents together make up the width of the box,
// with the anchor between them.
struct Widths {
  int cell;
  int dollars;
  int cents;
};

// The first style that matches wins, in the order serif, long, narrow. A code of five characters
// widens the usual cell from 220 to 255, but leaves the long one at 280.
Widths WidthsOf(const Macro& macro, const AmountField& row, std::string_view code) {
  Widths widths = Has(row.style, kSerifCell)  ? Widths{300, 830, 170}
                  : Has(row.style, kLongCell) ? Widths{280, 1360, 200}
                  : Has(row.style, kNarrow)   ? Widths{220, 600, 130}
                                              : Widths{220, 900, 200};
  widths.cell = CodeCellWidth(widths.cell, code, row.style);
  // The size replaces the dollars alone: 1553 with a size of 800 gets a box of 930, because its
  // 130 for the cents stay.
  if (row.takes_size) widths.dollars = PositiveOr(macro.size, widths.dollars);
  // With no cents the right edge of the box falls on the anchor, and the note moves left with it.
  if (Has(row.style, kNoCents)) widths.cents = 0;
  return widths;
}

// Writes a mark or draws a line between dollars and cents, never both. An empty mark still counts
// as a mark, so it suppresses the line without writing anything.
void DrawSeparator(const Macro& macro, const Box& box, BoxStyle style) {
  std::optional<std::string_view> mark = DecimalMark(macro, Separator{macro.parameters.c});
  // A serif box has no line to fall back on: if parameter C names no mark it gets a comma, or
  // nothing when it has no cents.
  if (!mark && Has(style, kSerifCell)) mark = Has(style, kNoCents) ? "" : ",";
  if (mark) {
    macro.Write(*mark, {macro.x, macro.y - 25}, {"HB10", Justification::kCentre});
  } else {
    DrawCentsDivider(macro.page, {macro.x, box.bottom, box.height});
  }
}

void DrawFieldLines(const Macro& macro, const Box& box, int cell_width, BoxStyle style) {
  // Whether the edge is drawn comes first, so a strong flag on its own yields no pen.
  const auto pen = [&](bool drawn, BoxStyle strong) {
    return !drawn ? Pen::kNone : Has(style, strong) ? Pen::kThick : Pen::kThin;
  };
  const auto upright = [&](int x, Pen with) {
    if (with != Pen::kNone) macro.page.DrawVLine({x, box.bottom, box.height}, with, kBlack);
  };
  const auto level = [&](int x, int y, int length, Pen with) {
    if (with == Pen::kNone) return;
    macro.page.DrawHLine({.x = x, .y = y, .length = length, .extended = true}, with, kBlack);
  };
  // Cell and box share one rule where they can, so that no joint shows.
  const int cell_left = box.left - cell_width;
  // One long rule needs the same pen on both sides: 1500 gets a bottom rule of 220 + 1100 = 1320.
  // In 1501 the box has a thick rule and the cell a thin one, so two pieces meet at the left edge
  // of the box. Without a cell its pen is none and only the box's piece appears.
  const auto rules = [&](int y, Pen of_cell, Pen of_box) {
    if (of_cell == of_box) return level(cell_left, y, cell_width + box.width, of_box);
    level(cell_left, y, cell_width, of_cell);
    level(box.left, y, box.width, of_box);
  };

  // This pen serves the left and top of the cell. A serif cell has neither, yet keeps its bottom
  // rule, which is why that one is worked out separately below.
  const Pen closed_cell = pen(Has(style, kCodeCell) && !Has(style, kSerifCell), kStrongCell);
  upright(cell_left, closed_cell);
  upright(box.left, pen(true, kStrongLeft));
  // Comes before the right edge, because in a box without cents both stand at the anchor and the
  // edge's own pen has to end up on top.
  DrawSeparator(macro, box, style);
  upright(box.left + box.width, pen(Has(style, kRightEdge), kStrongRight));
  rules(box.bottom - box.height, closed_cell, pen(Has(style, kTopEdge), kStrongTop));
  rules(box.bottom, pen(Has(style, kCodeCell), kStrongCell),
        pen(Has(style, kBottomEdge), kStrongBottom));
}

// For 1500 with a short code and no parameters the box runs from 900 left of the anchor to 200
// right of it, and the cell takes the 220 before that. The background goes down before the lines,
// which it would otherwise cover.
void DrawAmountField(const Macro& macro, const AmountField& row) {
  const FieldText text = SplitFieldText(macro.text);
  const auto [cell, dollars, cents] = WidthsOf(macro, row, text.value);
  const Box box = {macro.x - dollars, macro.y + kBoxDrop, dollars + cents,
                   PositiveOr(macro.parameters.a, row.height)};
  macro.SetFieldRect(InnerBox(box));

  Box filled = InnerBox(box);
  // Narrows only the background; the field set above still includes the cents.
  if (Has(row.style, kUnfilledCents)) filled.width = dollars;
  DrawBackground(macro.page, filled, macro.Fill());
  DrawFieldLines(macro, box, cell, row.style);

  const std::string_view font =
      macro.FontSince(kOwnCodeFontYear, CodeCellFont(text.value, row.style));
  macro.Write(text.value, {box.left - cell / 2, macro.y - 20}, {font, Justification::kCentre});
  // The sign ends 40 before the cell and the note starts 40 after the cents, so both follow the
  // widths worked out above.
  macro.Write(text.sign, {box.left - cell - 40, macro.y}, {"H9", Justification::kRight});
  macro.Write(text.note, {macro.x + cents + 40, macro.y}, {"H9"});
}

}  // namespace

void AddAmountFields(MacroTable& table) { table.Add(kAmountFields, DrawAmountField); }

}  // namespace quillforge
