// A form's own words: on a bar, in a frame, or around a box.

#include "pages/macros/box_style.h"
#include "pages/macros/field_text.h"
#include "pages/macros/macro_table.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using enum Justification;

struct LabelBar {
  int number;
  Lettering lettering;
  int width = 0;  // 0 for no bar
};

// MacroTable keeps a reference to each row, so these tables must stay in static storage. A row
// that names only a font gets left-justified black text from the defaults of Lettering.
constexpr LabelBar kLabelBars[] = {
    {300, {"N8"}, 1200},
    {301, {"NB8"}, 1200},
    {302, {"NI8", kLeft, kCharcoal}},
    {303, {"NI8", kLeft, kCharcoal}},
    {304, {"H8"}, 1800},
    {305, {"H7", kRight, kNavy}},
    {306, {"HB8"}, 1800},
    {307, {"HB10", kLeft, kNavy}},
    {312, {"N8"}, 1680},
    {313, {"NB8"}, 1680},
    {314, {"N8"}, 2180},
    {315, {"NB8"}, 2180},
};

// The bar goes down first so that the text lies on top of it. For a call at x 500 and y 1000, row
// 300 fills from 500 to 1700 across and from 880 down to 1020, since y grows downwards.
void DrawLabelBar(const Macro& macro, const LabelBar& row) {
  if (row.width != 0) {
    DrawBackground(macro.page, {macro.x, macro.y + kBoxDrop, row.width, 140},
                   macro.Fill(kLabelGrey));
  }
  macro.Write(macro.text, macro.at(), row.lettering);
}

struct FramedLabel {
  int number;
  std::string_view font;
  Pen pen;
};

constexpr FramedLabel kAdjustableLabels[] = {
    {1527, "H7", Pen::kThin},
    {1528, "HB7", Pen::kThin},
    {1529, "H7", Pen::kThick},
    {1530, "HB7", Pen::kThick},
};

constexpr FramedLabel kFixedLabels[] = {
    {1574, "H7", Pen::kThin},
    {1575, "HB7", Pen::kThin},
    {1576, "H7", Pen::kThick},
    {1577, "HB7", Pen::kThick},
};

struct LabelOptions {
  bool at_top;
  bool in_middle;
  bool at_right;
  bool at_left;
  bool first_row_only;
  std::optional<Pen> pen;
};

// Parameter C is the sum of the options' weights. What is left of it is either a pen or, from 10
// on, asks for the label in the first row of a table only.
LabelOptions ReadLabelOptions(int sum) {
  // Each weight is larger than all the smaller ones plus a remainder below 20: 80 + 40 + 20 + 19
  // is 159, so a sum of 160 or more must hold the first option. This works only from the largest
  // weight down, and the initialisers below run in that order. A sum of 202 gives at_top, then
  // at_right, and leaves 2.
  const auto take = [&](int weight) {
    if (sum < weight) return false;
    sum -= weight;
    return true;
  };
  LabelOptions options = {
      .at_top = take(160), .in_middle = take(80), .at_right = take(40), .at_left = take(20)};
  options.first_row_only = sum >= 10;
  // A remainder outside this range leaves the pen empty, and the row's own pen is used.
  if (Pen{sum} >= Pen::kHairline && Pen{sum} <= Pen::kBar) options.pen = Pen{sum};
  return options;
}

// Parameters A and B are the height and the width.
void DrawAdjustableLabel(const Macro& macro, const FramedLabel& row) {
  const LabelOptions options = ReadLabelOptions(macro.parameters.c);
  // Later rows leave before the box, so they get neither frame nor text.
  if (options.first_row_only && macro.page.position().loop_row > 1) return;

  const Box box = {macro.x - kBoxInset, macro.y + kBoxDrop, PositiveOr(macro.parameters.b, 220),
                   PositiveOr(macro.parameters.a, kLineHeight)};
  macro.page.DrawBox(box, options.pen.value_or(row.pen), kBlack, macro.ColourOr(kTransparent));

  // The middle wins over the top when both are set, and with neither the baseline is 40 above the
  // bottom edge. With a height of 334 it is y - 107 in the middle, y - 204 at the top and y - 20
  // otherwise.
  const int y = options.in_middle ? macro.y + 60 - box.height / 2
                : options.at_top  ? macro.y + 130 - box.height
                                  : macro.y - 20;
  const std::string_view font = macro.FontSince(kOwnCodeFontYear, row.font);
  if (options.at_left) {
    macro.Write(macro.text, {box.left + 20, y}, {font});
  } else if (options.at_right) {
    macro.Write(macro.text, {box.left + box.width - 20, y}, {font, kRight});
  } else {
    macro.Write(macro.text, {box.left + box.width / 2, y}, {font, kCentre});
  }
}

void DrawFixedLabel(const Macro& macro, const FramedLabel& row) {
  const Box box = {macro.x - kBoxInset, macro.y + kBoxDrop, 280, kLineHeight};
  macro.page.DrawBox(box, row.pen, kBlack, macro.ColourOr(kTransparent));
  // DrawMacro reports this rectangle for the call's field number once the element is done.
  macro.SetFieldRect(box);
  macro.Write(macro.text, {box.left + box.width / 2, macro.y - 20}, {row.font, kCentre});
}

// The label stands in the top left corner of the box, and the note below it.
void DrawLabelledBox(const Macro& macro) {
  const int width = macro.size != 0 ? macro.size : 1000;
  // The right edge lies kBoxInset beyond the anchor: with a size of 0 the box runs from x - 1040
  // to x + 40.
  const Box box = {macro.x - width - kBoxInset, macro.y + kBoxDrop, width + 2 * kBoxInset,
                   kLineHeight};
  macro.page.DrawBox(box, Pen::kThin, kBlack, kWhite);
  macro.SetFieldRect(box);
  const FieldText text = SplitFieldText(macro.text);
  macro.Write(text.value, {box.left + 20, macro.y - 80}, {"H6.5"});
  macro.Write(text.note, {box.left + 20, macro.y + 100}, {"HI6.5"});
}

struct AuthorisationBox {
  int number;
  Size size;
  std::string_view font;
};

constexpr AuthorisationBox kAuthorisationBoxes[] = {
    {1540, {600, 120}, "H8"},
    {1582, {1500, 138}, "H9.5"},
};

void DrawAuthorisationBox(const Macro& macro, const AuthorisationBox& row) {
  constexpr Bilingual kCaption = {" AUTHORIZATION NUMBER ", " NUMÉRO D'AUTORISATION "_cp1252};
  const Box box = {macro.x - 80, macro.y + kBoxDrop, row.size.width + 120, row.size.height};
  macro.page.DrawBox(box, Pen::kThin, kBlack, kWhite);
  // Right-justified at the box's left edge, the caption ends where the box begins.
  macro.Write(macro.InPageLanguage(kCaption), {box.left, macro.y},
              {row.font, kRight, kWhiteOnBlack});
  macro.Write(macro.text, macro.at(), {row.font});
}

}  // namespace

void AddLabels(MacroTable& table) {
  table.Add(kLabelBars, DrawLabelBar);
  table.Add(kAdjustableLabels, DrawAdjustableLabel);
  table.Add(kFixedLabels, DrawFixedLabel);
  table.Add(kAuthorisationBoxes, DrawAuthorisationBox);
  table.Add(1210, DrawLabelledBox);
}

}  // namespace quillforge
