/*
 * Turns the composer's drawing calls into calls on the page writer, selecting style before each
 * shape because the writer keeps colour, alignment and pen as state. The text angle is kept here
 * instead, because TextOut takes it as an argument.
 */
#include "output/svg/svg_target.h"

#include <algorithm>

namespace quillforge {

void SvgTarget::SelectFont(const FontChoice& font) {
  writer_.SelectFont(font.code, font.scale);
  // Used by later DrawText calls; field text takes no angle.
  angle_tenths_ = font.angle_tenths;
}

void SvgTarget::SelectStyleOf(const TextRun& run) {
  writer_.SetTextAlign(run.anchor);
  writer_.SetTextColor(run.colour);
}

void SvgTarget::DrawText(const TextRun& run) {
  SelectStyleOf(run);
  writer_.TextOut(run.at, run.text, angle_tenths_);
}

void SvgTarget::DrawFieldText(const TextRun& run, const FieldFlow& flow) {
  SelectStyleOf(run);
  writer_.AddTextField(run.at, run.text, flow);
}

// Neither dialect knows a negative width or height.
void SvgTarget::FillRect(const Rect& rect, ColorRef colour) {
  // Reversed edges are swapped: left 50 and right 20 become 20 and 50.
  const auto [left, right] = std::minmax(rect.left, rect.right);
  const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
  writer_.FillRect({left, top, right, bottom}, colour);
}

void SvgTarget::DrawLine(Point from, Point to, const Stroke& stroke) {
  writer_.SetPenWidth(stroke.width);
  writer_.SetColor(stroke.colour);
  writer_.SetDash(stroke.dotted);
  writer_.DrawLine(from, to);
  // Dashing is writer state, so it must not carry over to later strokes.
  writer_.SetDash(false);
}

void SvgTarget::DrawTableImage(const TableImage& image) {
  writer_.SetTextAlign(image.anchor);
  writer_.DrawImage(image.id, image.at, image.size, image.scale);
}

}  // namespace quillforge
