// A square to tick. The justification says where its label goes: right-justified before the
// square, centred above it, or else behind it. A note goes on the other side.

#include "pages/macros/field_text.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

struct Square {
  int side;
  int inset;  // from the anchor to the left edge
  int drop;   // from the baseline to the bottom edge
};

constexpr Square kLarge = {kLineHeight, kBoxInset, kBoxDrop};
constexpr Square kSmall = {125, 20, 15};
constexpr int kLabelGap = 40;

struct CheckBox {
  int number;
  Square square;
  ColourIndex label_colour;
};

constexpr CheckBox kCheckBoxes[] = {
    {2, kLarge, kBlack},
    {4, kSmall, kBlack},
    {13, kLarge, kWhiteOnBlack},
    {14, kSmall, kWhiteOnBlack},
};

Box DrawSquare(const Macro& macro, const Square& square) {
  const Box box = {macro.x - square.inset, macro.y + square.drop, square.side, square.side};
  macro.page.DrawBox(box, Pen::kThin, kBlack, macro.Fill());
  macro.SetFieldRect(box);
  return box;
}

int Behind(const Macro& macro, const Square& square) {
  return macro.x + square.side + kLabelGap - square.drop;
}

void DrawCheckBox(const Macro& macro, const CheckBox& row) {
  const Box box = DrawSquare(macro, row.square);
  const FieldText text = SplitFieldText(macro.text);
  const auto write_label = [&](Point where) {
    macro.Write(text.value, where, {macro.font, macro.justify, row.label_colour});
  };
  const auto write_note = [&](int x, Justification justify) {
    if (x >= 0) macro.Write(text.note, {x, macro.y}, {macro.font, justify});
  };

  // A label on black keeps further away from the square.
  const int extra_gap = row.label_colour == kWhiteOnBlack ? kLabelGap : 0;
  const int before = box.left - kLabelGap;
  const int behind = Behind(macro, row.square);
  if (macro.justify == Justification::kCentre) {
    write_label({box.left + box.width / 2, macro.y - box.height});
  } else if (macro.justify == Justification::kRight) {
    write_label({before - extra_gap, macro.y});
    write_note(behind, Justification::kLeft);
  } else {
    write_label({behind + extra_gap, macro.y});
    write_note(before, Justification::kRight);
  }
}

// The label has a frame of its own, as wide as the macro's size.
void DrawCheckBoxWithFramedLabel(const Macro& macro) {
  const Box box = DrawSquare(macro, kLarge);
  macro.page.DrawBox({box.left + box.width, box.bottom, macro.size, box.height}, Pen::kThin, kBlack,
                     kTransparent);
  macro.Write(SplitFieldText(macro.text).value, {Behind(macro, kLarge), macro.y}, {macro.font});
}

}  // namespace

void AddCheckBoxes(MacroTable& table) {
  table.Add(kCheckBoxes, DrawCheckBox);
  table.Add(1523, DrawCheckBoxWithFramedLabel);
}

}  // namespace quillforge
