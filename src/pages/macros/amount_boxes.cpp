// Boxes as wide as the layout asks, placed by their justification. They hold the macro's text, or
// have a cell for it on their left.

#include "pages/macros/box_style.h"
#include "pages/macros/field_text.h"
#include "pages/macros/macro_numbers.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

using enum BoxStyle;

// One row of data for DrawAmountBox, which ignores `number`; the number matters only to the macro
// table. Functions that call DrawAmountBox directly can therefore leave it at 0.
struct AmountBox {
  int number = 0;
  BoxStyle style = kBare;
  int height = kLineHeight;
  std::optional<int> width;         // in place of the macro's size
  std::optional<ColourIndex> fill;  // in place of the macro's colour
};

// The left edge is missing from this style because DrawCodeCell draws the line at the box's left
// itself.
constexpr BoxStyle kCodedOpenTop = kCodeCell | kRightEdge | kBottomEdge;
constexpr BoxStyle kCodedClosed = kCodeCell | kOpenLeft;
constexpr BoxStyle kCodedRule = kCodeCell | kBottomEdge;

constexpr AmountBox kAmountBoxes[] = {
    {kLowPlainBoxMacro, kBare, 125},
    {kPlainBoxMacro, kBare},
    {8, kBare, 175},
    {kLowRuledBoxMacro, kBottomEdge, 125},
    {10, kBottomEdge},
    {11, kBottomEdge, 175},
    {kOpenToppedBoxMacro, kOpenTop},
    {22, kLeftEdge | kBottomEdge},
    {24, kDottedOpenTop},
    {25, kAllEdges},
    {27, kUnseen},
    {31, kDottedOpenTop | kDottedTop},

    {1515, kCodedOpenTop},
    {1516, kCodedClosed},
    {.number = 1518, .style = kCodedClosed, .width = 175},
    {1519, kCodedOpenTop | kStrongCell},
    {.number = 1524, .style = kCodedRule, .fill = kTransparent},
    {1525, kCodedOpenTop | kBoldCode},
    {1536, kCodedClosed | kBoldCode},
    {.number = 1537, .style = kCodedClosed | kBoldCode, .width = 175},
    {1538, kCodedOpenTop | kStrongCell | kBoldCode},
    {.number = 1539, .style = kCodedRule | kBoldCode, .fill = kTransparent},
    {1547, kCodedRule | kSerifCell},
    {1548, kCodedRule | kSerifCell | kBoldCode},
    {1549, kCodedRule | kSerifCell | kStrongCell},
    {1550, kLeftEdge | kBottomEdge},
    {1551, kLeftEdge | kBottomEdge},
    {1578, kCodedOpenTop | kLongCell},
    {1579, kCodedOpenTop | kLongCell | kBoldCode},
    {.number = 3002, .style = kCodedRule | kHeaderCell | kBoldCode | kBullet, .fill = kWhite},
    {.number = 3006, .style = kCodedRule | kHeaderCell | kBoldCode, .fill = kWhite},
};

// Draws the cell to the left of a box, outside the box's own area, and writes the three parts of
// the macro's text around it. The value goes into the middle of the cell, the sign ends 40 units
// left of the cell, and the note starts 50 units right of the box.
void DrawCodeCell(const Macro& macro, const Box& box, BoxStyle style) {
  const FieldText text = SplitFieldText(macro.text);
  const int usual = Has(style, kSerifCell | kHeaderCell) ? 300 : Has(style, kLongCell) ? 280 : 220;
  const int width = CodeCellWidth(usual, text.value, style);
  // The cell grows to the left from the box: with the box at 1000 and a width of 220, it starts at
  // 780.
  const int left = box.left - width;

  const Pen pen = Has(style, kStrongCell) ? Pen::kThick : Pen::kThin;
  macro.page.DrawHLine({left, box.bottom, width}, pen, kBlack);
  macro.page.DrawVLine({box.left, box.bottom, box.height}, pen, kBlack);
  // A kSerifCell has just the line below and the one it shares with the box.
  if (!Has(style, kSerifCell)) {
    macro.page.DrawHLine({left, box.bottom - box.height, width}, pen, kBlack);
    macro.page.DrawVLine({left, box.bottom, box.height}, pen, kBlack);
  }

  std::string_view font = CodeCellFont(text.value, style);
  if (Has(style, kHeaderCell)) font = macro.FontSince(kOwnHeaderFontYear, font);
  macro.Write(text.value, {box.left - width / 2, macro.y - 20}, {font, Justification::kCentre});
  macro.Write(text.sign, {left - 40, macro.y}, {"H9", Justification::kRight});
  macro.Write(text.note, {box.left + box.width + 50, macro.y}, {"H8"});
}

// The common end of most macros here. A width in the row goes before the macro's size, and the
// macro's parameter `a` before the row's height. The field's rectangle is set before the test for
// kUnseen, so an unseen box has one too.
void DrawAmountBox(const Macro& macro, const AmountBox& row) {
  const Box box = BoxAroundText(macro, row.width.value_or(macro.size),
                                PositiveOr(macro.parameters.a, row.height));
  macro.SetFieldRect(InnerBox(box));
  if (Has(row.style, kUnseen)) return macro.WriteOwnText(kRed);

  // The background comes first, so that it cannot cover the edges and the text drawn after it.
  DrawBackground(macro.page, InnerBox(box), row.fill.value_or(macro.Fill()));
  DrawEdges(macro.page, box, row.style);
  Has(row.style, kCodeCell) ? DrawCodeCell(macro, box, row.style) : macro.WriteOwnText();
  if (Has(row.style, kBullet)) DrawBullet(macro, {macro.x - 460, macro.y - 85});
}

// Nine digits in groups of three, as in a social insurance number.
void DrawThreeGroupBox(const Macro& macro) {
  DrawAmountBox(macro, {.style = kOpenTop, .height = 130, .width = 751});
  // Measured from macro.x, the lines at 244 and 507 divide a width of 751 into 244, 263 and 244.
  for (const int offset : {244, 507}) {
    macro.page.DrawVLine({macro.x + offset, macro.y + kBoxDrop, 20}, Pen::kThin, kBlack);
  }
}

// The asterisk of an amount is placed from where this box ends.
void DrawBoxBeforeAsterisk(const Macro& macro) {
  const int width = macro.size != 0 ? macro.size : 1250;
  DrawAmountBox(macro, {.style = kBottomEdge, .height = 175, .width = width});
  // With x at 500 and no size given, the cursor ends at 500 + 1250 = 1750. The size of the text
  // has no part in it.
  macro.page.text_cursor().end = macro.x + width;
}

constexpr AmountBox kSplitBoxes[] = {
    {.number = 1559, .style = kCodedClosed, .width = 480},
    {.number = 1560, .style = kCodedClosed | kBoldCode, .width = 480},
};

void DrawSplitBox(const Macro& macro, const AmountBox& row) {
  Macro centred = macro;
  // A width of 480 moves the copy 240 to the left, while the dividing line below uses the unmoved
  // x. The width is read without a test, so a row of kSplitBoxes must have one.
  centred.x -= *row.width / 2;
  DrawAmountBox(centred, row);
  macro.page.DrawVLine({macro.x, macro.y + kBoxDrop, kLineHeight}, Pen::kThin, kBlack);
}

void DrawBoxWithZeroCents(const Macro& macro) {
  // The box is drawn by the macro of another number, with the dollars justified to the right. The
  // hairline at x and the cents 40 units after it are added here.
  Macro dollars = macro.As(kLowPlainBoxMacro, macro.at());
  dollars.justify = Justification::kRight;
  dollars.Draw();
  macro.page.DrawVLine({macro.x, macro.y + kBoxDrop, 100}, Pen::kHairline, kBlack);
  macro.Write("00", {macro.x + 40, macro.y}, {"H8"});
}

struct UnderlinedCode {
  int number;
  std::string_view font;
};

constexpr UnderlinedCode kUnderlinedCodes[] = {{1580, "H7"}, {1581, "HB7"}};

void DrawBoxWithUnderlinedCode(const Macro& macro, const UnderlinedCode& row) {
  Macro box = macro.As(kOpenToppedBoxMacro, macro.at());
  // The copy loses its text so that the box is drawn empty. The code is written below from the
  // original macro, in its own font and over the line that runs from x - 180 to x - 40.
  box.text = {};
  box.colour = kBlack;
  box.Draw();
  macro.page.DrawHLine({macro.x - 180, macro.y + kBoxDrop, 140}, Pen::kThin, kBlack);
  macro.Write(macro.text, {macro.x - 80, macro.y}, {row.font, Justification::kRight});
}

struct ShadedBar {
  int number;
  int width;
  ColourIndex tint;  // paper takes grey for all of them
};

constexpr ShadedBar kShadedBars[] = {
    {308, 2900, kPaleGrey},
    {309, 3400, kPaleBlue},
    {310, 3400, kQuebecTint},
    {311, 3400, kPaleGrey},
};

void DrawShadedBar(const Macro& macro, const ShadedBar& row) {
  Macro bar = macro.As(kPlainBoxMacro, macro.at());
  // The width has to go in through `size`, because the row of kPlainBoxMacro sets none of its own.
  bar.size = row.width;
  // On a screen macro 310 is filled with kQuebecTint, and in print with kPaleGrey.
  bar.colour = macro.page.options().printing ? kPaleGrey : row.tint;
  bar.Draw();
}

}  // namespace

// Ties the numbers to their functions. With a table of rows, the function also receives the row
// whose number was asked for. The rows for kLowPlainBoxMacro, kPlainBoxMacro and
// kOpenToppedBoxMacro in kAmountBoxes serve other macros here as well, through Macro::As, so a
// change to one of them shows in the boxes with cents, the shaded bars or the underlined codes.
void AddAmountBoxes(MacroTable& table) {
  table.Add(kAmountBoxes, DrawAmountBox);
  table.Add(kSplitBoxes, DrawSplitBox);
  table.Add(kUnderlinedCodes, DrawBoxWithUnderlinedCode);
  table.Add(kShadedBars, DrawShadedBar);
  table.Add(16, DrawThreeGroupBox);
  table.Add(120, DrawBoxBeforeAsterisk);
  table.Add(1561, DrawBoxWithZeroCents);
}

}  // namespace quillforge
