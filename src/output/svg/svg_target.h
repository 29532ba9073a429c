// Lets the page composer draw on the open page of an SvgPageWriter, which must outlive this object.

#pragma once

#include "output/svg/svg_page_writer.h"
#include "pages/draw_target.h"

namespace quillforge {

// Holds no drawing state but the text angle; font, colour, anchor and pen live in the writer, so
// anything else that draws through the same writer can change them.
class SvgTarget final : public DrawTarget {
 public:
  explicit SvgTarget(SvgPageWriter& writer) : DrawTarget(kViewerTraits), writer_(writer) {}

  void SelectFont(const FontChoice& font) override;
  // Measures with the writer's current font, so SelectFont has to come first.
  Size MeasureText(std::string_view text) override { return writer_.GetTextExtent(text); }
  void DrawText(const TextRun& run) override;
  void DrawFieldText(const TextRun& run, const FieldFlow& flow) override;
  void DrawTurnedText(const TurnedText& text) override { writer_.DrawTextRotate(text); }
  void DrawOutlinedText(const TurnedText& text, int line_width) override {
    writer_.DrawWatermarkOutline(text, line_width);
  }
  void FillRect(const Rect& rect, ColorRef colour) override;
  void DrawLine(Point from, Point to, const Stroke& stroke) override;
  void DrawTableImage(const TableImage& image) override;

 private:
  void SelectStyleOf(const TextRun& run);

  SvgPageWriter& writer_;
  // In tenths of a degree, from the last SelectFont: 900 is a quarter turn.
  int angle_tenths_ = 0;
};

}  // namespace quillforge
