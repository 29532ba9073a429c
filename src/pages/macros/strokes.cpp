// What a layout's own elements cannot draw: braces, slanting lines and turned text.

#include <span>

#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

// Shapes are drawn in a square of this side, and scaled.
constexpr double kShapeSide = 100;
constexpr Point kQuarterArc[] = {{0, 0},   {26, 3},  {50, 13},  {71, 29},
                                 {87, 50}, {97, 74}, {100, 100}};
constexpr Point kStraight[] = {{0, 0}, {0, 100}};

// `direction` is 1 or -1 along each axis.
void DrawPolyline(const Macro& macro, Pen pen, std::span<const Point> shape, Point origin, int size,
                  Point direction) {
  const double scale = size / kShapeSide;
  const auto place = [&](Point point) {
    return Point{origin.x + direction.x * Saturate(point.x * scale),
                 origin.y + direction.y * Saturate(point.y * scale)};
  };
  for (size_t i = 1; i < shape.size(); ++i) {
    macro.page.DrawLine(
        {.from = place(shape[i - 1]), .to = place(shape[i]), .always_stroked = true}, pen,
        macro.colour);
  }
}

struct Brace {
  int number;
  int points_to;  // -1 for the left, 1 for the right
};

constexpr Brace kBraces[] = {{328, -1}, {329, 1}};

// It hangs from the anchor. The parameters are its width, its height and the pen's thickness.
void DrawCurlyBrace(const Macro& macro, const Brace& row) {
  const int radius = macro.parameters.a / 2;
  const int straight = (macro.parameters.b - 2 * macro.parameters.a) / 2;
  const Pen pen =
      PenOfThickness(PositiveOr(macro.parameters.c, macro.page.GetPenThickness(Pen::kMedium)));

  const int out = row.points_to;
  const int spine = macro.x + radius;
  const int ends = spine - out * radius;
  const int tip = spine + out * radius;
  const int middle = macro.y + 2 * radius + straight;
  DrawPolyline(macro, pen, kQuarterArc, {ends, macro.y}, radius, {out, 1});
  DrawPolyline(macro, pen, kStraight, {spine, macro.y + radius}, straight, {out, 1});
  DrawPolyline(macro, pen, kQuarterArc, {tip, middle}, radius, {-out, -1});
  DrawPolyline(macro, pen, kQuarterArc, {tip, middle}, radius, {-out, 1});
  DrawPolyline(macro, pen, kStraight, {spine, middle + radius}, straight, {-out, 1});
  DrawPolyline(macro, pen, kQuarterArc, {ends, middle + 2 * radius + straight}, radius, {out, -1});
}

void DrawTurnedText(const Macro& macro) {
  macro.page.DrawFontText(macro.TurnedOwnText("H8", kRgbBlack));
}

// Parameters A and B lead from the anchor to the other end, and C is the pen.
void DrawFreeLine(const Macro& macro) {
  const Point end = {macro.x + macro.parameters.a, macro.y + macro.parameters.b};
  macro.page.DrawLine({macro.at(), end},
                      macro.parameters.c == 0 ? Pen::kThin : Pen{macro.parameters.c}, macro.colour);
}

}  // namespace

void AddStrokes(MacroTable& table) {
  table.Add(kBraces, DrawCurlyBrace);
  table.Add(341, DrawTurnedText);
  table.Add(342, DrawFreeLine);
}

}  // namespace quillforge
