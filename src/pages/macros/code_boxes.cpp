// Small framed codes, and the framed amounts and headings that they stand before.

#include "pages/macros/box_style.h"
#include "pages/macros/field_text.h"
#include "pages/macros/macro_numbers.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

using enum Justification;

// The frame has a fixed size and ignores the macro's own; longer text does not widen it.
void DrawCodeBox(const Macro& macro) {
  macro.page.DrawBox({macro.x - kBoxInset, macro.y + kBoxDrop, 210, 125}, Pen::kThin, kBlack,
                     macro.Fill());
  macro.Write(macro.text, {macro.x + 65, macro.y}, {"H6", kCentre});
}

// Goes through the code box macro, so a change to DrawCodeBox shows here as well. The x is the
// anchor of that macro, and the frame starts one inset to its left.
void DrawWhiteCodeBox(const Macro& macro, std::string_view code, int x) {
  Macro box = macro.As(kCodeBoxMacro, {x, macro.y});
  box.text = code;
  box.colour = kWhite;
  box.Draw();
}

struct CodedField {
  int number;
  int field_macro;
};

constexpr CodedField kCodedFields[] = {{2331, kLowRuledBoxMacro}, {2332, kLowPlainBoxMacro}};

// The macro's text is the code, not the amount. The field is therefore drawn with its text
// cleared, and the code goes into a white box of its own on the left.
void DrawCodedField(const Macro& macro, const CodedField& row) {
  Macro field = macro.As(row.field_macro, macro.at());
  field.text = {};
  field.colour = macro.ColourOr(kWhite);
  field.Draw();
  // Only the left edge is wanted, so the height of 0 does not matter. The code box is 210 wide and
  // starts an inset before its anchor, which leaves a gap of 60 plus the inset before that edge.
  DrawWhiteCodeBox(macro, macro.text, BoxAroundText(macro, macro.size, 0).left - 270);
}

struct CodedAmount {
  int number;
  Pen pen;
  bool with_cents;
};

constexpr CodedAmount kCodedAmounts[] = {
    {2336, Pen::kThin, false},
    {2337, Pen::kMedium, false},
    {2338, Pen::kThin, true},
    {2339, Pen::kMedium, true},
};

// The width is fixed and the macro's size plays no part. The box runs from 1040 left of the anchor
// to 40 right of it, or to 290 right of it with cents.
void DrawCodedAmount(const Macro& macro, const CodedAmount& row) {
  const Box box = {macro.x - 1040, macro.y + kBoxDrop, row.with_cents ? 1330 : 1080, kLineHeight};
  macro.page.DrawBox(box, row.pen, kBlack, macro.ColourOr(kWhite));
  macro.SetFieldRect(box);
  if (row.with_cents) {
    macro.Write(".", macro.at(), {"H9", kCentre});
    macro.Write("$", {macro.x - 1110, macro.y}, {"H9", kCentre});
  }
  const FieldText text = SplitFieldText(macro.text);
  // With cents the code moves another 80 to the left, to make room for the dollar sign between it
  // and the box.
  const int code_x = macro.x - (row.with_cents ? 1350 : 1270);
  DrawWhiteCodeBox(macro, text.value, code_x);
  macro.Write(text.sign, {code_x - 80, macro.y}, {"H9", kRight});
}

struct TallAmount {
  int number;
  Pen pen;
};

constexpr TallAmount kTallAmounts[] = {{2340, Pen::kThin}, {2341, Pen::kMedium}};

// The code stands inside, in the top right corner.
void DrawTallAmount(const Macro& macro, const TallAmount& row) {
  // A size of 0 means the usual 1100.
  const int width = macro.size != 0 ? macro.size : 1100;
  const Box box = {macro.x - width + 20, macro.y + kBoxDrop, width + 2 * kBoxInset, 250};
  // White whatever the macro's colour, unlike the coded amounts, which use white only as a
  // default.
  macro.page.DrawBox(box, row.pen, kBlack, kWhite);
  macro.SetFieldRect(box);
  const FieldText text = SplitFieldText(macro.text);
  macro.Write(text.value, {macro.x + 60, macro.y - 110}, {"H7", kRight});
  // The sign stands outside, ending 40 before the left edge.
  macro.Write(text.sign, {box.left - 40, macro.y - 40}, {"H10", kRight});
}

struct BulletedCode {
  int number;
  Point bullet;  // from the anchor
};

// Offsets are right and down: the bullet of 3000 sits 80 below the anchor, that of 3001 100 to its
// left and 15 above.
constexpr BulletedCode kBulletedCodes[] = {{3000, {10, 80}}, {3001, {-100, -15}}};

void DrawBulletedCode(const Macro& macro, const BulletedCode& row) {
  macro.Write(macro.text, macro.at(), {macro.FontSince(kOwnHeaderFontYear, "HB10")});
  DrawBullet(macro, {macro.x + row.bullet.x, macro.y + row.bullet.y});
}

enum class CodePlace { kBeside, kInCorner };

struct HeadedAmount {
  int number;
  std::string_view font;
  CodePlace place;
  std::optional<Point> bullet;  // from the top left corner of the amount's box
};

// A code beside the amount has a frame 300 wide, so -415 puts the bullet 115 outside that frame
// and -270 puts it 30 inside. In 3005 the bullet lies 30 within the corner frame.
constexpr HeadedAmount kHeadedAmounts[] = {
    {3003, "HB10", CodePlace::kBeside, Point{-415, 80}},
    {3004, "HB10", CodePlace::kBeside, std::nullopt},
    {3005, "HB9", CodePlace::kInCorner, Point{30, 90}},
    {3007, "HB9", CodePlace::kBeside, Point{-270, 90}},
};

void DrawHeadedAmount(const Macro& macro, const HeadedAmount& row) {
  const int width = PositiveOr(macro.size, 1500);
  const int height = PositiveOr(macro.parameters.a, 300);
  const Box box = {macro.x - width + kBoxInset, macro.y + kBoxDrop, width, height};
  // The box grows upwards from the baseline, so the corner code and the bullet are placed from the
  // top and follow its height.
  const int top = box.bottom - height;
  macro.page.DrawBox(box, Pen::kThin, kBlack, macro.Fill());
  macro.SetFieldRect(box);

  // Runs after the amount's box is drawn, since the fill of that box would cover a frame in its
  // corner.
  const auto draw_code = [&](const Box& frame, Point where) {
    macro.page.DrawBox(frame, Pen::kThin, kBlack, macro.Fill());
    macro.Write(macro.text, where, {macro.FontSince(kOwnHeaderFontYear, row.font), kCentre});
  };
  if (row.place == CodePlace::kInCorner) {
    // A box is given by its bottom, so top + 145 with a height of 145 makes the frame begin
    // exactly at the top edge.
    draw_code({box.left, top + 145, 400, 145}, {box.left + 250, top + 120});
  } else {
    // The last term keeps the code at mid-height: nothing is added at 300, while a height of 400
    // raises it by 50, half of the extra 100.
    draw_code({box.left - 300, box.bottom, 300, height},
              {box.left - 150, macro.y - 20 + (300 - height) / 2});
  }
  if (row.bullet) DrawBullet(macro, {box.left + row.bullet->x, top + row.bullet->y});
}

}  // namespace

void AddCodeBoxes(MacroTable& table) {
  // DrawWhiteCodeBox refers to this macro by its number, so the coded fields and amounts depend on
  // this entry.
  table.Add(kCodeBoxMacro, DrawCodeBox);
  table.Add(kCodedFields, DrawCodedField);
  table.Add(kCodedAmounts, DrawCodedAmount);
  table.Add(kTallAmounts, DrawTallAmount);
  table.Add(kBulletedCodes, DrawBulletedCode);
  table.Add(kHeadedAmounts, DrawHeadedAmount);
}

}  // namespace quillforge
