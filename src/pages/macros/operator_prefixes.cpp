// The lines of a calculation: a band for the amount, and before it the operator and a boxed label.

#include "pages/macros/box_style.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

struct Operator {
  std::string_view text;
  int offset = 0;           // from the anchor
  bool above_band = false;  // on the upper of two rows, where it pushes the label aside
};

// Operators stand in a few columns.
constexpr int kFar = -1630;
// Operators of two or three characters begin 80 units further left than the single ones at kNear,
// which leaves them more room before the label.
constexpr int kWideNear = -1430;
constexpr int kNear = -1350;
constexpr Operator kNoOperator = {};
// With the indent of 100 that its rows give, this offset puts the word exactly on the band's left
// edge: -1000 + 100 is also where the band begins.
constexpr Operator kFromAbove = {"From", -1000, true};

enum class Label { kNone, kBoxed };
enum class Cents { kNone, kDot };

struct OperatorPrefix {
  int number;
  Operator sign;
  Label label;
  Pen rule;
  // Moves the band's left edge to the right, and the operator and label with it. The width shrinks
  // by as much, so the right edge stays at the anchor + 100.
  int indent = 0;
  int rows = 1;
  Cents cents = Cents::kDot;
};

// The fields are given by position, so a row that sets a late one must spell out those before it:
// 2325 writes its single row only to reach Cents::kNone. A field left out takes the default of the
// struct.
constexpr OperatorPrefix kOperatorPrefixes[] = {
    {2302, {"+", kFar}, Label::kBoxed, Pen::kThin},
    {2303, {"-", kFar}, Label::kBoxed, Pen::kThin},
    {2304, {"=", kFar}, Label::kBoxed, Pen::kMedium},
    {2305, {"+ From", kFar}, Label::kBoxed, Pen::kThin},
    {2306, {"- From", kFar}, Label::kBoxed, Pen::kThin},
    {2307, kNoOperator, Label::kNone, Pen::kNone},
    {2308, kNoOperator, Label::kNone, Pen::kMedium, 100},
    {2309, kNoOperator, Label::kBoxed, Pen::kMedium},
    {2310, {"+", kNear}, Label::kBoxed, Pen::kThin},
    {2311, {"+/-", kWideNear}, Label::kBoxed, Pen::kThin},
    {2312, {"  ", kWideNear}, Label::kBoxed, Pen::kThin},
    {2313, {"=", kNear}, Label::kBoxed, Pen::kMedium},
    {2314, {"=+", kWideNear}, Label::kBoxed, Pen::kThin},
    {2315, {"=+", kWideNear}, Label::kBoxed, Pen::kMedium},
    {2316, {"=", kNear}, Label::kBoxed, Pen::kThin},
    {2317, {"-", kNear}, Label::kBoxed, Pen::kThin},
    {2318, kNoOperator, Label::kNone, Pen::kThin, 100},
    {2319, {"=+", kWideNear}, Label::kBoxed, Pen::kThin, 200},
    {2320, kFromAbove, Label::kBoxed, Pen::kThin, 100, 2},
    {2321, {"=+", -1120}, Label::kBoxed, Pen::kThin, 100, 2},
    {2322, {"+/-", -1120}, Label::kBoxed, Pen::kThin, 100, 2},
    {2323, {"=", -1080}, Label::kBoxed, Pen::kThin, 100, 2},
    {2324, {"From", kFar}, Label::kBoxed, Pen::kThin},
    {2325, kNoOperator, Label::kBoxed, Pen::kThin, 600, 1, Cents::kNone},
    {2326, kNoOperator, Label::kBoxed, Pen::kThin, 200, 1, Cents::kNone},
    {2327, kNoOperator, Label::kBoxed, Pen::kThin, 600, 2, Cents::kNone},
    {2328, {"From +/-", kFar}, Label::kBoxed, Pen::kThin},
    {2329, {"From =", kFar}, Label::kBoxed, Pen::kThin},
    {2333, kNoOperator, Label::kNone, Pen::kMedium},
    {2334, {"=", kNear}, Label::kNone, Pen::kMedium},
    {2335, {"=", kFar}, Label::kNone, Pen::kMedium},
    {2342, kNoOperator, Label::kBoxed, Pen::kThin, 100, 2, Cents::kNone},
    {2343, kFromAbove, Label::kBoxed, Pen::kThin, 100, 2, Cents::kNone},
};

constexpr int kRowHeight = 125;

// Before a band of one row, and in the top row of a higher one.
void DrawBoxedLabel(const Macro& macro, const OperatorPrefix& row, const Box& band,
                    int row_height) {
  // Before a band of one row the label's box, 210 wide, ends 70 short of the band. In a higher
  // band it starts at the left edge, or 200 further in when the operator stands there. For 2320
  // with the anchor at 5000, the band and "From" start at 4100 and the box at 4300.
  const int left = band.left + (row.rows == 1 ? -280 : row.sign.above_band ? 200 : 0);
  const int baseline = macro.y - (row.rows - 1) * row_height;
  // The drop and the height are those of the band's own rows, so in a band of two rows the box
  // fills the upper row exactly.
  macro.page.DrawBox({left, baseline + kBoxDrop, 210, row_height}, Pen::kThin, kBlack, kWhite);
  // 105 is half the box's width, which centres the text in it.
  macro.Write(macro.text, {left + 105, baseline - 8},
              {macro.FontSince(kOwnCodeFontYear, "H6"), Justification::kCentre});
}

void DrawOperatorPrefix(const Macro& macro, const OperatorPrefix& row) {
  const int row_height = PositiveOr(macro.parameters.a, kRowHeight);
  // For 2327 (indent 600, two rows) the band starts at the anchor - 400, is 500 wide and, at the
  // usual row height, 250 high.
  const Box band = {macro.x - 1000 + row.indent, macro.y + kBoxDrop, 1100 - row.indent,
                    row.rows * row_height};
  // The background comes first, because the label, the rule and the cents dot are drawn over it.
  DrawBackground(macro.page, band, macro.Fill());
  macro.SetFieldRect(band);

  macro.Write(
      row.sign.text,
      {macro.x + row.sign.offset + row.indent, macro.y - (row.sign.above_band ? kRowHeight : 0)},
      {"H6"});
  if (row.label == Label::kBoxed) DrawBoxedLabel(macro, row, band, row_height);
  if (row.rule != Pen::kNone) {
    macro.page.DrawHLine({band.left, band.bottom, band.width}, row.rule, kBlack);
  }
  if (row.cents == Cents::kDot) {
    // The picture stands on its bottom left corner, so with a width of 50 it ends at the anchor +
    // 100, flush with the band's right edge.
    macro.page.DrawImage(
        {.x = macro.x + 50, .y = macro.y - 20, .name = "CENTS", .width = 50, .height = 50});
  }
}

}  // namespace

void AddOperatorPrefixes(MacroTable& table) { table.Add(kOperatorPrefixes, DrawOperatorPrefix); }

}  // namespace quillforge
