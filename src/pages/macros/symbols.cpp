// The arrows, bullets and other signs that stand within a line of text.

#include <fmt/format.h>

#include "pages/macros/macro_numbers.h"
#include "pages/macros/macro_table.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

// The height is only a default, so one picture can serve several numbers: CENTS stands here at 50,
// 80 and 120.
struct Glyph {
  int number;
  std::string_view graphic;
  int height;
  std::string_view sign;  // above it
};

constexpr Glyph kGlyphs[] = {
    {100, "R_ARROW", 80},
    {101, "CENTS", 50},
    {102, "U_ARROW", 80},
    {103, "SQ_BULLET", 80},
    {104, "CENTS", 80},
    {105, "L_ARROW", 80},
    {106, "D_ARROW", 80},
    {107, "R_ARROW", 80, "+"},
    {108, "R_ARROW", 80, "-"},
    {109, "R_ARROW", 80, "="},
    {110, "R_ARROW_INV", 80},
    {111, "L_ARROW_INV", 80},
    {112, "CENTS_INV", 50},
    {113, "SQ_BULLET_INV", 80},
    {114, "CENTS_INV", 80},
    {115, "TICK", 130},
    {116, "POSTIT", 130},
    {121, "CENTS", 120},
    {122, "DIAMOND", 80},
    {kBulletMacro, "SQ_BULLET", 60},
    {125, "R_ARROW", 80, "×"_cp1252},
    {126, "R_ARROW", 80, "÷"_cp1252},
    {128, "D_ARROW_WIDE", 200},
    {129, "R_ARROW_HIGH", 1000},
};

void DrawGlyph(const Macro& macro, const Glyph& row) {
  const int height = PositiveOr(macro.size, row.height);
  macro.DrawGraphic(row.graphic, macro.at(), height);
  // The sign's baseline follows the height actually used and lies 10 below the picture's top: at
  // 80 it is 70 above the anchor, at a size of 200 it is 190 above.
  macro.Write(row.sign, {macro.x, macro.y - height + 10}, {"H9"});
}

// Behind the last amount, when the page has had one.
void DrawAsterisk(const Macro& macro) {
  const int64_t end = macro.page.text_cursor().end;
  // An end of 0 means that there is no amount to follow, and the asterisk stays at the anchor's x.
  // Otherwise the sum is made in 64 bits and saturated, so an end near the limit cannot wrap
  // round.
  macro.Write("*", {end == 0 ? macro.x : Saturate(end + 300), macro.y - 200}, {"RB20"});
}

void DrawLoopNumber(const Macro& macro) {
  const int row = macro.page.position().loop_row;
  // Without a current loop row there is no number to show, and nothing is drawn.
  if (row <= 0) return;
  // Set to the right, so that the full stops of "9." and "10." line up.
  macro.Write(fmt::format("{}.", row), macro.at(), {macro.font, Justification::kRight});
}

void DrawTableNumber(const Macro& macro) {
  const int table = macro.page.position().table_id;
  if (table <= 0) return;
  // Doubled braces are the formatter's way to write single ones: table 7 gives "{opensquare} 007
  // {closesquare}".
  macro.Write(fmt::format("{{opensquare}} {:03} {{closesquare}}", table), macro.at(),
              {macro.font, Justification::kRight});
}

void DrawTrademark(const Macro& macro) {
  // Small and raised by 60, it reads as a superscript to the text before it.
  macro.Write("TM", {macro.x, macro.y - 60}, {.font = "H4.5", .colour = macro.colour});
}

}  // namespace

void AddSymbols(MacroTable& table) {
  table.Add(kGlyphs, DrawGlyph);
  table.Add(117, DrawAsterisk);
  table.Add(118, DrawLoopNumber);
  table.Add(119, DrawTableNumber);
  table.Add(127, DrawTrademark);
}

}  // namespace quillforge
