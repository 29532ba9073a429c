/*
 * Passes the composer's drawing calls on to the PDF. Alignment is set again before each text,
 * while the angle from SelectFont stays in force for every later DrawText.
 */
#include "output/pdf/pdf_target.h"

#include "output/images/image_table.h"

namespace quillforge {
namespace {

PdfRotatedText Rotated(const TurnedText& text) {
  return {.text = text.text,
          .at = text.at,
          .degrees = text.degrees,
          .colour = text.colour,
          .font_code = text.font_code};
}

}  // namespace

void PdfTarget::SelectFont(const FontChoice& font) {
  pdf_.SelectFont(font.code, font.scale);
  // Kept here because DrawText takes its angle from the last font chosen; turned text brings its
  // own degrees.
  escapement_ = font.angle_tenths;
}

void PdfTarget::DrawText(const TextRun& run) {
  pdf_.SetTextAlign(BaselineAlignBits(run.anchor));
  pdf_.SetTextColor(run.colour);
  pdf_.TextOut(run.at, run.text, escapement_);
}

void PdfTarget::DrawTurnedText(const TurnedText& text) {
  pdf_.SetTextAlign(BaselineAlignBits(text.anchor));
  pdf_.DrawTextRotate(Rotated(text));
}

void PdfTarget::DrawOutlinedText(const TurnedText& text, int line_width) {
  pdf_.SetTextAlign(BaselineAlignBits(text.anchor));
  pdf_.DrawWatermarkOutline(Rotated(text), line_width);
}

void PdfTarget::DrawLine(Point from, Point to, const Stroke& stroke) {
  // A drawn line is decoration, so it is enclosed in an artifact, which screen readers pass over.
  const int artifact = pdf_.BeginArtifact();
  if (stroke.dotted) pdf_.SetDash(true);
  pdf_.SetPenWidth(stroke.width);
  pdf_.SetColor(stroke.colour);
  pdf_.MoveTo(from);
  pdf_.LineTo(to);
  // Solid lines never touch the dash setting, so a dotted one has to switch it off again.
  if (stroke.dotted) pdf_.SetDash(false);
  pdf_.EndItem(artifact);
}

std::optional<int> PdfTarget::LoadRawImage(const RawPixels& pixels) {
  // Any format other than kRgb is loaded as one component of one bit.
  const bool is_rgb = pixels.format == RawPixels::Format::kRgb;
  const int handle = pdf_.LoadRawImage({.pixels = pixels.bytes,
                                        .size = pixels.size,
                                        .components = is_rgb ? 3 : 1,
                                        .bits_per_component = is_rgb ? 8 : 1});
  // Handle 0 is valid; only a negative one means failure.
  return handle < 0 ? std::nullopt : std::optional(handle);
}

void PdfTarget::DrawLoadedImage(const LoadedImage& image) {
  const std::string_view alt_text =
      image.table_id ? GetImageAltText(*image.table_id, pdf_.language()) : "Image";
  pdf_.DrawImage(image.top_left, image.pixel_rows, image.handle, image.scale, alt_text);
}

}  // namespace quillforge
