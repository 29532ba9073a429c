/*
 * Paints one operation on a device's cairo context. The constructor saves the context, the Add
 * methods collect a path, and the fill and stroke methods paint it but keep it, so that one shape
 * can be filled and then outlined. ShowText and ShowBitmap do their whole work themselves.
 * Positions pass through Placed, which applies the viewport origin and keeps them within cairo's
 * range, and plain colours pass through SetColour, which fits them to the bitmap's depth.
 */
#include "platform/graphics/painting.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quillforge {
namespace {

// cairo's fixed-point coordinates wrap around at 2^23. No device comes near this limit.
constexpr int kFarthest = 1'000'000;
constexpr double kPointsPerInch = 72;
constexpr double kDotLengthInPoints = 2;
constexpr double kHatchLinesPerInch = 12;
constexpr double kHatchWidthPerPitch = 1.0 / 8;
// An escapement of 900, a quarter turn, comes to pi / 2.
constexpr double kRadiansPerTenth = std::numbers::pi / 1800;

// Shares of a font's height.
constexpr double kSlant = 0.2;
constexpr double kUnderlineGap = 0.07;
constexpr double kUnderlineThickness = 0.05;

// Saves and restores nest, so these objects must end in the reverse order of their making, as
// scopes see to. The path is not part of what cairo saves: a path built under a temporary
// transformation stays where it was put.
class SavedCairoState {
 public:
  explicit SavedCairoState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
  ~SavedCairoState() { cairo_restore(cairo_); }
  SavedCairoState(const SavedCairoState&) = delete;
  SavedCairoState& operator=(const SavedCairoState&) = delete;

 private:
  cairo_t* cairo_;
};

int PenWidth(const CPen& pen) { return std::clamp(pen.width, 1, kFarthest); }

double ShareLeftOfAnchor(TextAlign::Horizontal horizontal) {
  using enum TextAlign::Horizontal;
  return horizontal == kRight ? 1.0 : horizontal == kCentre ? 0.5 : 0.0;
}

void PaintUnsmoothed(cairo_t* cairo, cairo_surface_t* source) {
  cairo_set_source_surface(cairo, source, 0, 0);
  // The filter belongs to the source just set, so it has to be chosen anew after each change of
  // source.
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
  cairo_paint(cairo);
}

// A drawing of its own that paints the picture as the context would. It is painted without a
// transformation and covers the whole clip, so that the picture falls on the same pixels: a
// transformation split in two multiplies out to slightly other numbers, and a drawing no larger
// than the picture would cut through the pixels at its edges.
CairoSurface DrawingOf(cairo_t* cairo, cairo_surface_t* picture) {
  cairo_matrix_t placement;
  cairo_get_matrix(cairo, &placement);
  cairo_rectangle_t extent = {};
  {
    const SavedCairoState saved(cairo);
    // Clip extents come in the units of the current transformation; without one they are in those
    // of the surface, as the recording needs.
    cairo_identity_matrix(cairo);
    double right = 0, bottom = 0;
    cairo_clip_extents(cairo, &extent.x, &extent.y, &right, &bottom);
    extent.width = right - extent.x;
    extent.height = bottom - extent.y;
  }
  CairoSurface drawing(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extent));
  const CairoContext drawn(cairo_create(drawing.get()));
  cairo_set_matrix(drawn.get(), &placement);
  PaintUnsmoothed(drawn.get(), picture);
  return drawing;
}

}  // namespace

// While it lives, cairo has the font, and its origin is where the text's baseline starts.
class Painting::TextLayout {
 public:
  // The state must have a font; callers check that first. The order of the steps matters: after
  // the turn, the shifts for alignment run along and across the baseline, so text at an angle
  // still hangs on its anchor. The angle is negated because y runs downwards. Centred text 40 wide
  // starts at -20.
  TextLayout(const Painting& painting, Point position, std::string_view text)
      : cairo_(painting.cairo_), saved_(cairo_), font_(*painting.state_.font) {
    const TextAlign align = painting.state_.text_align;
    const Point anchor = painting.Placed(position);
    width_ = font_.Advance(text);
    cairo_translate(cairo_, anchor.x, anchor.y);
    cairo_rotate(cairo_, -font_.escapement_ * kRadiansPerTenth);
    const double start = -width_ * ShareLeftOfAnchor(align.horizontal);
    cairo_translate(cairo_, start,
                    align.vertical == TextAlign::Vertical::kTop ? font_.Ascent() : 0);

    // Points above the baseline have a negative y, so the negative shear moves them to the right:
    // the top of a slanted em of height 100 shifts by 20.
    const cairo_matrix_t em = {.xx = font_.em_width_,
                               .xy = font_.slanted_ ? -kSlant * font_.height_ : 0,
                               .yy = static_cast<double>(font_.height_)};
    cairo_set_font_face(cairo_, font_.outlines_.get());
    cairo_set_font_matrix(cairo_, &em);

    glyphs_.reserve(text.size());
    double x = 0;
    for (const char c : text) {
      const uint32_t glyph = font_.face_.GlyphIndex(static_cast<uint8_t>(c));
      const bool in_reach = std::abs(start + x) < kFarthest;
      // A character without a glyph, or too far out for cairo's coordinates, is left out but still
      // takes its width, so those after it keep their places.
      if (glyph != 0 && in_reach) glyphs_.push_back({.index = glyph, .x = x});
      x += font_.Advance({&c, 1});
    }
  }

  void AddCell() const { cairo_rectangle(cairo_, 0, -font_.Ascent(), width_, font_.LineHeight()); }

  bool underlined() const { return font_.underlined_; }

  void AddUnderline() const {
    cairo_rectangle(cairo_, 0, kUnderlineGap * font_.height_, width_,
                    std::max(1.0, kUnderlineThickness * font_.height_));
  }

  void AddGlyphs() const { cairo_glyph_path(cairo_, glyphs_.data(), Count()); }
  void ShowGlyphs() const { cairo_show_glyphs(cairo_, glyphs_.data(), Count()); }

 private:
  int Count() const { return static_cast<int>(glyphs_.size()); }

  cairo_t* cairo_;
  SavedCairoState saved_;
  const CFont& font_;
  double width_ = 0;
  std::vector<cairo_glyph_t> glyphs_;
};

Painting::Painting(CDC& device)
    : device_(device), state_(device.state_), cairo_(device.context_.get()) {
  cairo_save(cairo_);
}

Painting::~Painting() {
  // Restoring leaves the path alone, so without this the next painting would draw these shapes
  // again.
  cairo_new_path(cairo_);
  cairo_restore(cairo_);
}

// All rectangles wind the same way, or those that overlap would cancel each other.
void Painting::AddRect(const Rect& rect) {
  const Rect placed = Placed(rect);
  cairo_rectangle(cairo_, std::min(placed.left, placed.right), std::min(placed.top, placed.bottom),
                  std::abs(placed.width()), std::abs(placed.height()));
}

void Painting::AddPolyline(std::span<const Point> points) {
  // A line of odd width covers whole pixels only when it runs through their middles.
  const double shift = state_.pen && PenWidth(*state_.pen) % 2 == 1 ? 0.5 : 0;
  for (const Point point : points) {
    const Point placed = Placed(point);
    // Without a current point this only moves there, so the first point starts the line. With a
    // width of 1, a vertical line at x = 3 runs along 3.5 and covers 3 to 4.
    cairo_line_to(cairo_, placed.x + shift, placed.y + shift);
  }
}

void Painting::AddWedge(const Rect& box, Point start, Point end) {
  const Rect placed = Placed(box);
  // A radius of zero would be divided by below, and cairo cannot scale by it.
  if (placed.empty()) return;
  const double centre_x = (placed.left + placed.right) / 2.0;
  const double centre_y = (placed.top + placed.bottom) / 2.0;
  const double radius_x = std::abs(placed.width()) / 2.0;
  const double radius_y = std::abs(placed.height()) / 2.0;
  const auto angle_of = [&](Point radial) {
    const Point through = Placed(radial);
    // Dividing by the radii turns the ellipse into a unit circle. In a box 200 by 100, the corner
    // at the lower right becomes (1, 1), an angle of 45 degrees.
    return std::atan2((through.y - centre_y) / radius_y, (through.x - centre_x) / radius_x);
  };
  const double from = angle_of(start);
  double to = angle_of(end);
  // With y downwards, counter-clockwise means falling angles, so the end must lie below the start.
  // From 0 to pi / 2 becomes 0 to -3 pi / 2, three quarters of the ellipse; equal angles give all
  // of it.
  if (to >= from) to -= 2 * std::numbers::pi;

  // The scaling ends before the outline is stroked, or the pen would be stretched along with the
  // circle.
  const SavedCairoState saved(cairo_);
  cairo_translate(cairo_, centre_x, centre_y);
  cairo_scale(cairo_, radius_x, radius_y);
  cairo_move_to(cairo_, 0, 0);
  cairo_arc_negative(cairo_, 0, 0, 1, from, to);
  cairo_close_path(cairo_);
}

void Painting::AddText(Point position, std::string_view text) {
  if (!state_.font || text.empty()) return;
  const TextLayout layout(*this, position, text);
  layout.AddGlyphs();
  if (layout.underlined()) layout.AddUnderline();
}

void Painting::Fill(ColorRef colour) {
  SetColour(colour);
  cairo_fill_preserve(cairo_);
}

void Painting::FillWithBrush() {
  if (!state_.brush) return;
  const CBrush& brush = *state_.brush;
  ApplyMixMode();
  if (brush.pattern != nullptr) {
    // Tiles are counted from cairo's origin and not from the shape, so the pattern runs on
    // unbroken from one shape to the next.
    cairo_set_source_surface(cairo_, brush.pattern->SurfaceAsSource(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_NEAREST);
    cairo_fill_preserve(cairo_);
  } else if (brush.hatched) {
    if (state_.background_mode == BackgroundMode::kOpaque) Fill(state_.background_colour);
    Hatch(brush.colour);
  } else {
    Fill(brush.colour);
  }
}

void Painting::StrokeWithPen() {
  if (!state_.pen) return;
  const CPen& pen = *state_.pen;
  ApplyMixMode();
  SetColour(pen.colour);
  cairo_set_line_width(cairo_, PenWidth(pen));
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  if (pen.style == PenStyle::kDotted) {
    // At 96 dots per inch this is 2 * 96 / 72 = 2.67, rounded to 3. A single length serves for
    // dots and gaps alike.
    const double dot =
        std::round(kDotLengthInPoints * device_.caps_.dots_per_inch / kPointsPerInch);
    cairo_set_dash(cairo_, &dot, 1, 0);
  } else {
    // Dotted lines keep cairo's flat ends, as round ones would reach into the gaps.
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
  }
  cairo_stroke_preserve(cairo_);
}

void Painting::ShowText(Point position, std::string_view text) {
  if (!state_.font || text.empty()) return;
  const TextLayout layout(*this, position, text);
  if (state_.background_mode == BackgroundMode::kOpaque) {
    layout.AddCell();
    SetColour(state_.background_colour);
    // This fill uses up the path, so the cell is not painted again with the underline in the text
    // colour.
    cairo_fill(cairo_);
  }
  SetColour(state_.text_colour);
  layout.ShowGlyphs();
  if (layout.underlined()) {
    layout.AddUnderline();
    cairo_fill(cairo_);
  }
}

// A print document names a picture among the resources of a sheet each time that it is painted
// there, and a reader may refuse a sheet that gives a name twice. A picture that the sheet already
// shows is painted again through a drawing of its own, which names the picture among its own
// resources; the pixels are still stored once.
void Painting::ShowBitmap(const Rect& to, const CBitmap& bitmap) {
  const Rect placed = Placed(to);
  if (placed.empty()) return;
  const Size size = bitmap.size();
  cairo_translate(cairo_, placed.left, placed.top);
  // A reversed rectangle gives a negative scale, which mirrors: a picture 10 wide placed from 40
  // to 10 starts at 40 and runs left at a scale of -3.
  cairo_scale(cairo_, static_cast<double>(placed.width()) / size.width,
              static_cast<double>(placed.height()) / size.height);
  auto& on_sheet = device_.pictures_on_sheet_;
  // The insertion fails when the label is already there. Pictures without a label share 0, so from
  // the second one on they take the detour too.
  if (on_sheet && !on_sheet->insert(bitmap.Label()).second) {
    const CairoSurface drawing = DrawingOf(cairo_, bitmap.SurfaceAsSource());
    // The drawing already contains the placement, which would otherwise be applied twice.
    cairo_identity_matrix(cairo_);
    PaintUnsmoothed(cairo_, drawing.get());
  } else {
    PaintUnsmoothed(cairo_, bitmap.SurfaceAsSource());
  }
}

void Painting::SetColour(ColorRef colour) {
  if (device_.bitmap_ != nullptr) colour = device_.bitmap_->AtDepth(colour);
  cairo_set_source_rgb(cairo_, RedOf(colour) / 255.0, GreenOf(colour) / 255.0,
                       BlueOf(colour) / 255.0);
}

void Painting::ApplyMixMode() {
  // Multiplying channels between 0 and 1 cannot make them brighter, and white leaves what is there
  // unchanged. The operator stays set until the painting ends.
  if (state_.mix_mode == MixMode::kMaskPen) cairo_set_operator(cairo_, CAIRO_OPERATOR_MULTIPLY);
}

void Painting::Hatch(ColorRef colour) {
  // Clipping uses up the path and the lines need one of their own, so the outline is copied first
  // and put back at the end for the pen.
  const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> outline(
      cairo_copy_path(cairo_), cairo_path_destroy);
  {
    const SavedCairoState saved(cairo_);
    cairo_clip(cairo_);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cairo_, &left, &top, &right, &bottom);
    // At 96 dots per inch the lines are 8 apart and 1 wide. The lower limit keeps the loop moving
    // at low resolutions.
    const double pitch = std::max(1.0, device_.caps_.dots_per_inch / kHatchLinesPerInch);
    const double height = bottom - top;
    // Lines fall at 45 degrees, so they must begin one height to the left to fill the lower left
    // corner: over a clip from 0 to 100 that is 40 high, the first runs from -40 at the top to 0
    // at the bottom.
    for (double x = left - height; x < right; x += pitch) {
      cairo_move_to(cairo_, x, top);
      cairo_line_to(cairo_, x + height, bottom);
    }
    SetColour(colour);
    cairo_set_line_width(cairo_, pitch * kHatchWidthPerPitch);
    cairo_stroke(cairo_);
  }
  cairo_append_path(cairo_, outline.get());
}

Point Painting::Placed(Point position) const {
  const Point point = device_.OnDevice(position);
  return {std::clamp(point.x, -kFarthest, kFarthest), std::clamp(point.y, -kFarthest, kFarthest)};
}

Rect Painting::Placed(const Rect& rect) const {
  // Each corner is placed by itself and their order is kept, since ShowBitmap reads mirroring from
  // it.
  const Point first = Placed(Point{rect.left, rect.top});
  const Point second = Placed(Point{rect.right, rect.bottom});
  return {first.x, first.y, second.x, second.y};
}

}  // namespace quillforge
