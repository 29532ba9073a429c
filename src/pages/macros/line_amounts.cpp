/*
 * Draws the boxes for a line's amount, with the line number, sign and note around them, and short
 * shaded bands with a rule beneath. DrawLineAmountBox works out the box from the anchor and the
 * row's layout, sets the field's rectangle, then paints background, decimal mark or divider, edges
 * and labels in that order. The bracketed box and the centred rule draw a changed copy of the
 * macro, which shares the field rectangle of the first.
 */
#include "pages/macros/line_amounts.h"

#include <algorithm>

#include "foundation/forms/form_code.h"
#include "pages/macros/field_text.h"
#include "pages/macros/macro_numbers.h"
#include "pages/macros/macro_table.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

using enum BoxStyle;
using enum LineLayout;

// The families of forms whose boxes are always white, and those that frame a bold line number.
constexpr std::string_view kWhiteBoxFamilies = "CFSP";
constexpr std::string_view kFramedNumberFamilies = "FSP";

constexpr BoxStyle kCorner = kLeftEdge | kBottomEdge;
constexpr BoxStyle kStrongRule = kBottomEdge | kStrongBottom;
constexpr BoxStyle kDoubleRule = kBottomEdge | kDoubleBottom;
constexpr BoxStyle kStrongFrame = kAllEdges | kAllStrong;
constexpr BoxStyle kDottedStart = kDottedLeft | kDottedDivider;

constexpr LineAmount kLineAmounts[] = {
    {1004, kCents, kBottomEdge},
    {1005, kCents, kBottomEdge | kBoldCode},
    {1006, kCents, kBottomEdge | kWhiteCode},
    {1007, kCents, kStrongRule},
    {1008, kCents, kStrongRule | kBoldCode},
    {1009, kCents, kStrongRule | kWhiteCode},
    {1010, kCents, kDoubleRule},
    {1011, kCents, kDoubleRule | kBoldCode},
    {1012, kCents, kDoubleRule | kWhiteCode},
    {1013, kCents, kStrongFrame},
    {1014, kCents, kStrongFrame | kBoldCode},
    {1015, kCents, kStrongFrame | kWhiteCode},
    {1016, kCents, kStrongFrame, kTwoLines},
    {1017, kCents, kStrongFrame | kBoldCode, kTwoLines},
    {1018, kCents, kStrongFrame | kWhiteCode, kTwoLines},
    {1019, kPlain, kBottomEdge},
    {1020, kPlain, kBottomEdge | kBoldCode},
    {1021, kPlain, kBottomEdge | kWhiteCode},
    {1022, kCents, kBottomEdge, kTwoLines},
    {1023, kCents, kBottomEdge | kBoldCode, kTwoLines},
    {1024, kCents, kBottomEdge | kWhiteCode, kTwoLines},
    {1026, kCents, kStrongRule, kTwoLines},
    {1027, kCents, kStrongRule | kBoldCode, kTwoLines},
    {1028, kCents, kStrongRule | kWhiteCode, kTwoLines},
    {1035, kCents, kUnseen},

    // The cells of tables, which share edges with their neighbours.
    {1040, kCents, kOpenRight},
    {1041, kCents, kCorner},
    {1042, kCents, kCorner | kStrongBottom},
    {1043, kWide, kOpenRight},
    {1044, kWide, kCorner},
    {1045, kWide, kOpenRight | kStrongBottom},
    {1046, kWide, kCorner | kStrongBottom},
    {1047, kWide, kAllEdges | kStrongTop | kStrongBottom},
    {1048, kCents, kAllEdges},
    {1049, kCents, kOpenTop},
    {1050, kCents, kAllEdges | kStrongBottom},
    {1051, kCents, kOpenTop | kStrongBottom},
    {1052, kCents, kAllEdges | kStrongTop},
    {1053, kCents, kOpenTop | kAllStrong},
    {1054, kWide, kAllEdges | kStrongTop},
    {1055, kWide, kOpenTop | kStrongBottom},
    {1056, kCents, kDottedStart | kDottedRight | kDottedTop | kDottedBottom},
    {1057, kCents, kDottedStart | kDottedTop | kDottedBottom},
    {1058, kCents, kDottedStart | kDottedBottom},
    {1059, kCents, kDottedDivider | kGreyLeft | kGreyRight | kGreyTop | kGreyBottom},
    {1060, kCents, kDottedStart | kGreyBottom},
    {1061, kCents, kDottedStart | kDottedRight | kDottedBottom},
    {1062, kCents, kDottedStart | kDottedRight | kGreyBottom},
    {1063, kCents, kDottedStart | kDottedRight | kGreyTop | kDottedBottom},
    {1064, kCents, kDottedStart | kGreyTop | kDottedBottom},

    // The whole dollars of corporations.
    {1201, kWide, kBottomEdge | kWhiteCode},
    {1202, kWide, kStrongRule | kWhiteCode},
    {1203, kWide, kDoubleRule | kWhiteCode},
    {1204, kWide, kBottomEdge},
    {1205, kWide, kStrongRule},
    {1206, kWide, kDoubleRule},
    {1207, kWide, kBottomEdge | kFaintBottom},
    {1211, kWide, kAllEdges | kStrongBottom | kWhiteCode},
    {1212, kWide, kUnseen},
};

bool IsFamilyAmong(const Macro& macro, std::string_view families) {
  return IsOneOf(FamilyLetter(macro.page.GetFormCode()), families);
}

// The range test needs the three unruled values to stay next to each other in Separator, with
// kUnruledNothing first and kUnruledComma last. A new one also needs a case in RuledForm, which
// returns values it does not list unchanged.
bool IsUnruled(Separator separator) {
  return separator >= Separator::kUnruledNothing && separator <= Separator::kUnruledComma;
}

Separator RuledForm(Separator separator) {
  switch (separator) {
    case Separator::kUnruledNothing:
      return Separator::kNothing;
    case Separator::kUnruledPoint:
      return Separator::kPoint;
    case Separator::kUnruledComma:
      return Separator::kComma;
    default:
      return separator;
  }
}

// Room for three digits at least.
int NumberFrameWidth(std::string_view number) {
  constexpr int kDigitWidth = 75;
  // The size is cast to int before the subtraction, as an unsigned 2 - 3 would wrap to a huge
  // number. Three digits or fewer give 230, five give 230 + 75 * 2 = 380.
  return 230 + kDigitWidth * std::max(0, static_cast<int>(number.size()) - 3);
}

void DrawLineLabels(const Macro& macro, const FieldText& text, const Box& box, BoxStyle style) {
  const std::string_view font = Has(style, kBoldCode | kWhiteCode) ? "HB9" : "H9";
  macro.Write(text.value, {box.left - 40, macro.y},
              {macro.FontSince(kOwnCodeFontYear, font), Justification::kRight,
               Has(style, kWhiteCode) ? kWhiteOnBlack : kBlack});
  if (Has(style, kBoldCode) && IsFamilyAmong(macro, kFramedNumberFamilies)) {
    const int width = NumberFrameWidth(text.value);
    // The frame ends 30 left of the box and the number 40 left of it, so the number ends 10 inside
    // the frame. For three digits the frame runs from box.left - 260 to box.left - 30.
    macro.page.DrawBox({box.left - width - 30, box.bottom, width, 140}, Pen::kThin, kBlack,
                       kTransparent);
  }
  macro.Write(text.sign, {box.left, macro.y}, {"H9"});
  // Placed from the anchor, not the box: with kCents that is the start of the cents, where
  // DrawLineAmountBox leaves out the divider for a percentage.
  if (text.percent) macro.Write("%", {macro.x + 15, macro.y}, {"H10"});
  macro.Write(text.note, {box.left + box.width + 50, macro.y}, {"H9"});
}

// The copy's text is emptied so that the inner call prints no labels, and its size is fixed so
// that the box runs from x - 40 to x + 270, between the two brackets.
void DrawBracketedBox(const Macro& macro) {
  Macro box = macro;
  box.text = {};
  box.size = 230;
  DrawLineAmountBox(box, {.layout = kPlain});
  macro.Write(macro.text, {macro.x - 150, macro.y}, {"HB9", Justification::kRight});
  macro.Write("(", {macro.x - 100, macro.y}, {"H9"});
  macro.Write(")", {macro.x + 300, macro.y}, {"H9"});
}

struct ShortRule {
  int number;
  int width;
  Pen pen;
  ColourIndex shade;
};

constexpr ShortRule kShortRules[] = {
    {kShortRuleMacro, 520, Pen::kThin, kShade},
    {1030, 520, Pen::kMedium, kLabelGrey},
    {1033, 675, Pen::kThin, kShade},
    {1034, 675, Pen::kMedium, kLabelGrey},
};

void DrawShortRule(const Macro& macro, const ShortRule& row) {
  const Box band = {macro.x - row.width - 30, macro.y + kBoxDrop, row.width, 140};
  DrawBackground(macro.page, band, macro.Fill(row.shade));
  macro.SetFieldRect(band);
  macro.page.DrawHLine({band.left, band.bottom, band.width}, row.pen, kCharcoal);
}

void DrawCentredShortRule(const Macro& macro) {
  // Row 1025 puts its band from 550 to 30 left of its anchor, so the shift by 300 makes it run
  // from x - 250 to x + 270.
  macro.As(kShortRuleMacro, {macro.x + 300, macro.y}).Draw();
}

}  // namespace

void DrawLineAmountBox(const Macro& macro, const LineAmount& row) {
  const int dollars = PositiveOr(macro.size, row.layout == kWide ? 1000 : 800);
  const int cents = row.layout == kCents ? 200 : 0;
  // Without a size, kCents gives x - 800 to x + 200, with the anchor between dollars and cents;
  // kWide gives x - 1000 to x, and kPlain x - 40 to x + 840.
  const Box box = {.left = macro.x - (row.layout == kPlain ? kBoxInset : dollars),
                   .bottom = macro.y + kBoxDrop,
                   .width = dollars + (row.layout == kPlain ? 2 * kBoxInset : cents),
                   .height = PositiveOr(macro.parameters.a, row.height)};
  // Set before the return for kUnseen, so that a line with nothing drawn still has a field
  // rectangle.
  macro.SetFieldRect(InnerBox(box));
  if (Has(row.style, kUnseen)) return;

  DrawBackground(macro.page, InnerBox(box),
                 IsFamilyAmong(macro, kWhiteBoxFamilies) ? kWhite : macro.Fill(kShade));

  const FieldText text = SplitFieldText(macro.text);
  const Separator separator{macro.parameters.c};
  const int divide = box.left + dollars;
  // A decimal mark takes the place of the divider. Without one, the divider is drawn only in a
  // layout that has cents, and not for a percentage.
  if (const auto mark = DecimalMark(macro, RuledForm(separator))) {
    macro.Write(*mark, {divide, macro.y - 5}, {"HB10", Justification::kCentre});
  } else if (cents != 0 && !text.percent) {
    DrawCentsDivider(macro.page, {divide, box.bottom, box.height, Has(row.style, kDottedDivider)});
  }

  // An unruled separator takes the plain, dotted and grey bottom edges out of the style, and the
  // other edges stay. The labels below still get the row's full style.
  const BoxStyle left_out =
      IsUnruled(separator) ? kBottomEdge | kDottedBottom | kGreyBottom : kBare;
  DrawEdges(macro.page, box, Without(row.style, left_out));
  DrawLineLabels(macro, text, box, row.style);
}

void AddLineAmounts(MacroTable& table) {
  table.Add(kLineAmounts, DrawLineAmountBox);
  table.Add(kShortRules, DrawShortRule);
  // Entered all the same, because Macro::Draw shows a red box for a number it cannot find.
  table.Add(1029, [](const Macro&) {});  // a line with nothing to show
  table.Add(1031, DrawBracketedBox);
  table.Add(1032, DrawCentredShortRule);
}

}  // namespace quillforge
