/*
 * Turns the drawing calls of a page into calls on a CDC. SelectFont keeps a font from the cache in
 * font_, which measuring and all text drawing share, so a font has to be chosen before either.
 * Text, line and colour test methods first save the device state, then set font, pen or brush in
 * it for the device call that follows. Turned, outlined and patterned text select their own font,
 * which stays in font_ afterwards, so plain text that follows needs a SelectFont of its own.
 */
#include "output/print/device_target.h"

#include <algorithm>
#include <numeric>

#include "foundation/images/dib.h"
#include "foundation/images/resource_library.h"

namespace quillforge {
namespace {

constexpr int kTenthsPerDegree = 10;
constexpr int kWedgeGap = 3;

TextAlign::Horizontal HorizontalOf(TextAnchor anchor) {
  using enum TextAlign::Horizontal;
  return anchor == TextAnchor::kEnd ? kRight : anchor == TextAnchor::kMiddle ? kCentre : kLeft;
}

// The sum is made in 64 bits, so a position near the end of the int range cannot overflow before
// Saturate brings it back.
int Moved(int position, int distance) { return Saturate(int64_t{position} + distance); }

}  // namespace

void DeviceTarget::SelectFont(const FontChoice& font) {
  font_ = fonts_.SetFont(font.code, font.scale, font.angle_tenths);
}

Size DeviceTarget::MeasureText(std::string_view text) {
  // Without a font the text measures 0 by 0.
  return font_ ? font_->Measure(text) : Size{};
}

void DeviceTarget::DrawText(const TextRun& run) {
  const SavedDeviceState saved(device_);
  PrepareText(run.anchor, run.colour);
  device_.TextOut(run.at, run.text);
}

void DeviceTarget::DrawTurnedText(const TurnedText& text) {
  // This must come before DrawText, which hands font_ to the device through PrepareText.
  SelectFontOf(text);
  DrawText({.at = text.at, .text = text.text, .anchor = text.anchor, .colour = text.colour});
}

void DeviceTarget::DrawOutlinedText(const TurnedText& text, int line_width) {
  SelectFontOf(text);
  const SavedDeviceState saved(device_);
  PrepareText(text.anchor, text.colour);
  device_.state().pen = CPen{.width = line_width, .colour = text.colour};
  device_.StrokeTextPath(text.at, text.text);
}

void DeviceTarget::DrawPatternedText(const TurnedText& text, int bitmap_id) {
  CDib dib;
  // When the bitmap cannot be found or read, the pattern stays empty and the letters are filled
  // with the plain text colour.
  const std::optional<CBitmap> pattern =
      dib.SetFileBytes(FindResourceBitmap(bitmap_id)) ? dib.MakeDeviceBitmap() : std::nullopt;
  SelectFontOf(text);
  // Declared after the pattern and so destroyed before it: the device gives up the brush that
  // points to the bitmap while the bitmap still exists.
  const SavedDeviceState saved(device_);
  PrepareText(text.anchor, text.colour);
  device_.state().brush = CBrush{.colour = text.colour, .pattern = pattern ? &*pattern : nullptr};
  device_.state().mix_mode = MixMode::kMaskPen;
  device_.FillTextPath(text.at, text.text);
}

void DeviceTarget::FillRect(const Rect& rect, ColorRef colour) {
  const auto [left, right] = std::minmax(rect.left, rect.right);
  const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
  // Edges may come in either order, and a flat rectangle is widened: left and right both 10 fill
  // 10 to 11, while top 20 and bottom 5 fill 5 to 20.
  device_.FillSolidRect(
      {left, top, std::max(right, Moved(left, 1)), std::max(bottom, Moved(top, 1))}, colour);
}

void DeviceTarget::DrawLine(Point from, Point to, const Stroke& stroke) {
  const SavedDeviceState saved(device_);
  device_.state().pen = CPen{.style = stroke.dotted ? PenStyle::kDotted : PenStyle::kSolid,
                             .width = stroke.width,
                             .colour = stroke.colour};
  device_.Line(from, to);
}

void DeviceTarget::DrawColourTest(const Rect& rect) {
  const SavedDeviceState saved(device_);
  DeviceState& state = device_.state();
  // For a rect of {0, 200, 100, 300} this is (100, 250), on the right edge, and upright is (50,
  // 100), above the centre.
  const Point level = {rect.right, std::midpoint(rect.top, rect.bottom)};
  // The right edge serves as a y, so this radial points up or down with the pattern's place.
  const Point upright = {std::midpoint(rect.left, rect.right), rect.right};

  state.pen = CPen{.colour = kRgbBlue};
  state.brush = CBrush{.colour = kRgbBlue};
  device_.Pie(rect, level, upright);

  state.pen = CPen{.colour = kRgbRed};
  state.brush = CBrush{.colour = kRgbRed, .hatched = true};
  // With the two radials swapped, this wedge takes the part of the ellipse that the first left
  // out. It is moved 3 units right and down to set it apart.
  device_.Pie({Moved(rect.left, kWedgeGap), Moved(rect.top, kWedgeGap),
               Moved(rect.right, kWedgeGap), Moved(rect.bottom, kWedgeGap)},
              upright, level);
}

void DeviceTarget::CopyPixels(Point source, DrawTarget& destination, const Rect& area) {
  // The other target's device does the drawing and this one is the source. A target without a
  // device gets nothing.
  if (CDC* const other = destination.device()) other->BitBlt(area, device_, source);
}

void DeviceTarget::SelectFontOf(const TurnedText& text) {
  // The font takes whole tenths of a degree: 45.5 degrees become 455.
  SelectFont({.code = text.font_code, .angle_tenths = Saturate(text.degrees * kTenthsPerDegree)});
}

void DeviceTarget::PrepareText(TextAnchor anchor, ColorRef colour) {
  DeviceState& state = device_.state();
  state.font = font_;
  // Every kind of text here is placed by its baseline, so the given point lies on it.
  state.text_align = {HorizontalOf(anchor), TextAlign::Vertical::kBaseline};
  state.text_colour = colour;
  state.background_mode = BackgroundMode::kTransparent;
}

}  // namespace quillforge
