// The arrows, marks and icons.

#include <algorithm>

#include "platform/windows1252.h"
#include "resources/drawing/pictures.h"
#include "resources/drawing/sketch.h"

namespace quillforge {
namespace {

// Leaves the mask empty, so Finish gives every pixel the paper colour at the row's size.
void Blank(Sketch& /*s*/) {}

// Drawn pointing right, like every shape that can be turned; the direction in the table makes the
// left, up and down versions from the same corners.
void Pointer(Sketch& s) { s.Polygon({{0.05, 0}, {1, 0.5}, {0.05, 1}}); }

void Arrow(Sketch& s) {
  // The shaft takes the middle third of the height and the head starts halfway along. Facing down,
  // the tip (1, 0.5) lands at (0.5, 1), the middle of the bottom edge.
  s.Polygon({{0, 0.33}, {0.5, 0.33}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0.5, 0.67}, {0, 0.67}});
}

// Comes in from the right, and turns upwards.
void BentArrow(Sketch& s) {
  s.Polygon({{0.32, 0}, {0.64, 0.4}, {0, 0.4}});
  s.Polygon({{0.21, 0.3}, {0.43, 0.3}, {0.43, 0.76}, {1, 0.76}, {1, 0.98}, {0.21, 0.98}});
}

// Both sides are fractions of their own dimension, so the box is square only in a square picture.
// At 16 pixels wide it runs from pixel 2 to pixel 14.
void Square(Sketch& s) { s.Box({0.125, 0.13}, {0.875, 0.87}); }

void Diamond(Sketch& s) { s.Polygon({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}); }

// Words expects Windows-1252 bytes, hence the suffix on the literal.
void Cent(Sketch& s) { s.Words("¢"_cp1252, 0.92); }

void Tick(Sketch& s) { s.Line({{0.12, 0.55}, {0.38, 0.85}, {0.88, 0.13}}, 0.18); }

void Cross(Sketch& s) {
  // The ends stay off the edges because the round caps reach another 0.1 of the shorter side
  // beyond them.
  s.Line({{0.27, 0.14}, {0.73, 0.86}}, 0.2);
  s.Line({{0.73, 0.14}, {0.27, 0.86}}, 0.2);
}

void Frame(Sketch& s) {
  // The first corner is repeated at the end because Line strokes an open path and would otherwise
  // leave the left side missing.
  s.Line({{0.04, 0.06}, {0.96, 0.06}, {0.96, 0.94}, {0.04, 0.94}, {0.04, 0.06}}, 0.08);
}

void TickBox(Sketch& s) {
  Frame(s);
  s.Line({{0.36, 0.52}, {0.46, 0.74}, {0.65, 0.26}}, 0.12);
}

void Envelope(Sketch& s) {
  Frame(s);
  s.Line({{0.04, 0.1}, {0.5, 0.58}, {0.96, 0.1}}, 0.08);
}

void Note(Sketch& s) {
  s.Polygon({{0, 0}, {1, 0}, {1, 0.7}, {0.7, 1}, {0, 1}});
  // Nothing in Sketch switches back to ink, so all solid parts must be drawn before this call.
  // What follows shows in the paper colour.
  s.Erase();
  s.Line({{0.2, 0.27}, {0.8, 0.27}}, 0.06);
  s.Line({{0.2, 0.48}, {0.8, 0.48}}, 0.06);
  // The crease starts and ends where the lower right corner was cut off, so the two make a folded
  // corner.
  s.Line({{1, 0.7}, {0.7, 0.7}, {0.7, 1}}, 0.05);
}

void Exclamation(Sketch& s) {
  s.Disc({0.5, 0.5}, 0.49);
  s.Erase();
  s.Line({{0.5, 0.23}, {0.5, 0.55}}, 0.13);
  s.Disc({0.5, 0.76}, 0.08);
}

// clang-format off
void Star(Sketch& s) {
  s.Polygon({{0.5, 0}, {0.62, 0.38}, {1, 0.38}, {0.69, 0.62}, {0.81, 1}, {0.5, 0.76}, {0.19, 1},
             {0.31, 0.62}, {0, 0.38}, {0.38, 0.38}});
}

// Two halves that mirror each other.
void Leaf(Sketch& s) {
  // Facing right keeps the points and facing left turns x into 1 - x. Each half goes 0.02 past the
  // middle, so the smoothed edges overlap and leave no pale seam. This replaces any direction set
  // by the caller.
  for (const Direction side : {Direction::kRight, Direction::kLeft}) {
    s.Face(side);
    s.Polygon({{0.48, 0.04}, {0.5, 0}, {0.67, 0.22}, {0.61, 0.44}, {0.78, 0.28}, {1, 0.3},
               {0.9, 0.52}, {0.72, 0.62}, {0.82, 0.8}, {0.52, 0.74}, {0.52, 1}, {0.48, 1}});
  }
}
// clang-format on

void Bell(Sketch& s) {
  // In a square picture the disc spans 0.18 to 0.82, which is the width of the body's top edge, so
  // dome and body join without a step.
  s.Disc({0.5, 0.36}, 0.32);
  s.Polygon({{0.18, 0.36}, {0.82, 0.36}, {0.84, 0.64}, {1, 0.8}, {0, 0.8}, {0.16, 0.64}});
  s.Disc({0.5, 0.87}, 0.13);
}

void Pen(Sketch& s) {
  s.Polygon({{0.03, 0.97}, {0.1, 0.69}, {0.77, 0.02}, {0.98, 0.21}, {0.31, 0.89}});
  // The two lines after this cut the pen into cap, shaft and tip.
  s.Erase();
  s.Line({{0.63, 0.13}, {0.87, 0.35}}, 0.04);
  s.Line({{0.1, 0.68}, {0.33, 0.89}}, 0.04);
}

// clang-format off
void PaperClip(Sketch& s) {
  // One open stroke from the inner end of the wire to the other; the short slanted pieces and the
  // round joins make the bends.
  s.Line({{0.3, 0.16}, {0.84, 0.16}, {0.92, 0.24}, {0.95, 0.5}, {0.92, 0.76}, {0.84, 0.84},
          {0.13, 0.84}, {0.07, 0.77}, {0.05, 0.61}, {0.07, 0.45}, {0.13, 0.38}, {0.75, 0.38},
          {0.79, 0.44}, {0.79, 0.56}, {0.75, 0.62}, {0.3, 0.62}}, 0.08);
}
// clang-format on

void MapPin(Sketch& s) {
  s.Disc({0.5, 0.38}, 0.47);
  s.Polygon({{0.12, 0.6}, {0.88, 0.6}, {0.5, 1}});
  // The hole shares the disc's centre, and must come after both solid parts or they would fill it
  // again.
  s.Erase();
  s.Disc({0.5, 0.38}, 0.18);
}

void Truck(Sketch& s) {
  // The gap between 0.62 and 0.66 separates the load from the cab.
  s.Box({0, 0.05}, {0.62, 0.72});
  s.Polygon({{0.66, 0.26}, {0.85, 0.26}, {1, 0.5}, {1, 0.72}, {0.66, 0.72}});
  s.Disc({0.22, 0.83}, 0.16);
  s.Disc({0.8, 0.83}, 0.16);
}

// Colours are applied only in Finish. A constant that names just one colour sets the ink and keeps
// white paper.
struct Colours {
  ColorRef ink = kRgbBlack;
  ColorRef paper = kRgbWhite;
};

constexpr Colours kPlain = {};
constexpr Colours kInverted = {kRgbWhite, kRgbBlack};
constexpr Colours kBlue = {Rgb(0, 90, 170)};
constexpr Colours kGreen = {Rgb(0, 135, 60)};
constexpr Colours kGrey = {Rgb(170, 170, 170)};
constexpr Colours kRed = {Rgb(200, 30, 40)};
constexpr Colours kYellow = {Rgb(240, 200, 40)};

// The members are filled in order, so a row that gives a direction must also give its colours,
// even when they are kPlain.
struct Shape {
  std::string_view resource_name;
  void (*draw)(Sketch&);
  Colours colours = kPlain;
  Direction direction = Direction::kRight;
};

// Names must match exactly and the first match wins. A picture that reaches DrawShape without a
// row here is drawn as a word mark instead.
constexpr Shape kShapes[] = {
    {"IDB_RIGHT_ARROW", Pointer},
    {"IDB_RIGHT_ARROW_INV", Pointer, kInverted},
    {"IDB_RIGHT_ARROW2", Pointer},
    {"IDB_RIGHT_ARROW3", Arrow},
    {"IDB_RIGHT_ARROW4", Arrow},
    {"IDB_RIGHT_ARROW5", Arrow},
    {"IDB_RIGHT_ARROW16", Arrow},
    {"IDB_RIGHT_ARROW_HIGH", Pointer, kGrey},
    {"IDB_BLUE_ARROW", Arrow, kBlue},
    {"IDB_BLUE_RIGHT_ARROW", Arrow, kBlue},
    {"IDB_BUT_GREEN_ARROW", Arrow, kGreen},
    {"IDB_LEFT_ARROW", Pointer, kPlain, Direction::kLeft},
    {"IDB_LEFT_ARROW_INV", Pointer, kInverted, Direction::kLeft},
    {"IDB_LEFT_ARROW2", Pointer, kPlain, Direction::kLeft},
    {"IDB_LEFT_ARROW16", Arrow, kPlain, Direction::kLeft},
    {"IDB_BUT_GREEN_ARROW_LEFT", Arrow, kGreen, Direction::kLeft},
    {"IDB_UP_ARROW", Pointer, kPlain, Direction::kUp},
    {"IDB_UP_ARROW2", Pointer, kPlain, Direction::kUp},
    {"IDB_DOWN_ARROW", Pointer, kPlain, Direction::kDown},
    {"IDB_DOWN_ARROW2", Pointer, kPlain, Direction::kDown},
    {"IDB_DOWN_ARROW_WIDE", Pointer, kGrey, Direction::kDown},
    {"IDB_UPLEFTARROW", BentArrow},
    {"IDB_UPLEFTARROW_FED", BentArrow},
    {"IDB_BITMAP_BLANK", Blank},
    {"IDB_SQUARE_BULLET", Square},
    {"IDB_SQUARE_BULLET_INV", Square, kInverted},
    {"IDB_CENTS_IND", Cent},
    {"IDB_CENTS_IND_INV", Cent, kInverted},
    {"IDB_DIAMOND", Diamond},
    {"IDB_TICK", Tick},
    {"IDB_TICK_BOX", TickBox},
    {"IDB_BLUE_X", Cross, kBlue},
    {"IDB_BLUE_STAR", Star, kBlue},
    {"IDB_EXCLAIM", Exclamation},
    {"IDB_EXCLAMATION_CIRCLE", Exclamation},
    {"IDB_MRQ_MAPLE", Leaf, kRed},
    {"IDB_MRQ_MAPLE_BLACK", Leaf},
    {"IDB_POSTIT_NOTE_BIG", Note, kYellow},
    {"IDB_ICON_WRITE", Pen},
    {"IDB_BLUE_PEN", Pen, kBlue},
    {"IDB_BELL", Bell},
    {"IDB_LETTER", Envelope},
    {"IDB_ATTACHED_FILE", PaperClip},
    {"IDB_POSITION", MapPin},
    {"IDB_TRUCK", Truck},
};

}  // namespace

std::optional<CDib> DrawShape(const ImageRow& row) {
  const auto shape = std::ranges::find(kShapes, row.resource_name, &Shape::resource_name);
  if (shape == std::end(kShapes)) return std::nullopt;
  Sketch sketch(row.size);
  // The direction must be set before drawing, because points are turned as they are added to the
  // path, not afterwards.
  sketch.Face(shape->direction);
  shape->draw(sketch);
  return sketch.Finish(shape->colours.ink, shape->colours.paper);
}

}  // namespace quillforge
