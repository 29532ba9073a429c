/*
 * Carries out each drawing call of CDC through a Painting that lives for that call alone. The call
 * adds shapes to the painting's path, then fills or strokes it, and the painting puts the cairo
 * context back when it goes. What the constructors set on the context therefore holds for every
 * later call. Text is measured by the font alone, without cairo.
 */
#include "platform/graphics/device_context.h"

#include <cairo.h>

#include <array>
#include <utility>

#include "platform/graphics/painting.h"

namespace quillforge {
namespace {

CairoContext ContextWithoutPixels() {
  const CairoSurface nothing(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0));
  // The context keeps its own reference to the surface, which outlives the pointer here.
  return CairoContext(cairo_create(nothing.get()));
}

}  // namespace

CDC::CDC() : CDC(ContextWithoutPixels(), {}) {}

CDC::CDC(CBitmap& bitmap)
    : CDC(CairoContext(cairo_create(bitmap.surface_.get())), {.extent = bitmap.size()}) {
  // A device with a bitmap can be read back by StretchBlt, and has its colours fitted to the
  // bitmap's depth; null means that there are no pixels to reach.
  bitmap_ = &bitmap;
}

// A pixel is either painted or not: barcodes and masks depend on it.
CDC::CDC(CairoContext context, DeviceCaps caps) : context_(std::move(context)), caps_(caps) {
  cairo_set_antialias(context_.get(), CAIRO_ANTIALIAS_NONE);
  cairo_font_options_t* const options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
}

Size CDC::GetTextExtent(std::string_view text) const {
  return state_.font ? state_.font->Measure(text) : Size{};
}

void CDC::TextOut(Point position, std::string_view text) {
  Painting(*this).ShowText(position, text);
}

void CDC::StrokeTextPath(Point position, std::string_view text) {
  Painting painting(*this);
  painting.AddText(position, text);
  painting.StrokeWithPen();
}

void CDC::FillTextPath(Point position, std::string_view text) {
  Painting painting(*this);
  painting.AddText(position, text);
  painting.FillWithBrush();
}

void CDC::Polyline(std::span<const Point> points) {
  Painting painting(*this);
  painting.AddPolyline(points);
  painting.StrokeWithPen();
}

void CDC::Line(Point from, Point to) { Polyline(std::array{from, to}); }

void CDC::Pie(const Rect& box, Point start, Point end) {
  Painting painting(*this);
  painting.AddWedge(box, start, end);
  // The fill keeps the path, so the pen can follow the same wedge, and it comes second so that the
  // outline lies on top.
  painting.FillWithBrush();
  painting.StrokeWithPen();
}

void CDC::FillSolidRect(const Rect& rect, ColorRef colour) { FillSolidRects({&rect, 1}, colour); }

void CDC::FillSolidRects(std::span<const Rect> rects, ColorRef colour) {
  Painting painting(*this);
  for (const Rect& rect : rects) painting.AddRect(rect);
  painting.Fill(colour);
}

void CDC::StretchBitmap(const Rect& to, const CBitmap& bitmap) {
  Painting(*this).ShowBitmap(to, bitmap);
}

Point CDC::OnDevice(Point position) const {
  // The sum is made in 64 bits, since a position near the limit of int plus the origin could
  // overflow.
  return {Saturate(int64_t{position.x} + state_.viewport_origin.x),
          Saturate(int64_t{position.y} + state_.viewport_origin.y)};
}

}  // namespace quillforge
