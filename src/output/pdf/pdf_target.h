// Lets the page composer draw on the open page of a CTaxPDF, which must outlive this object.

#pragma once

#include "output/pdf/tax_pdf.h"
#include "pages/draw_target.h"

namespace quillforge {

// Forwards to the PDF and keeps no drawing state but the text angle.
class PdfTarget final : public DrawTarget {
 public:
  explicit PdfTarget(CTaxPDF& pdf) : DrawTarget(kPdfTraits), pdf_(pdf) {}

  // Without a tagger in the PDF, the base class supplies one, so the composer can make the same
  // tagging calls either way.
  PageTagger& tagger() override { return pdf_.tagger() ? *pdf_.tagger() : DrawTarget::tagger(); }

  void SelectFont(const FontChoice& font) override;
  Size MeasureText(std::string_view text) override { return pdf_.GetTextExtent(text); }
  void DrawText(const TextRun& run) override;
  void DrawTurnedText(const TurnedText& text) override;
  void DrawOutlinedText(const TurnedText& text, int line_width) override;
  // Only the place and the text go on; the run's anchor and colour have no effect on a link.
  void AddWebLink(const TextRun& run) override { pdf_.AddWebLink(run.at, run.text); }
  void FillRect(const Rect& rect, ColorRef colour) override { pdf_.FillRect(rect, colour); }
  void DrawLine(Point from, Point to, const Stroke& stroke) override;
  std::optional<int> LoadRawImage(const RawPixels& pixels) override;
  void DrawLoadedImage(const LoadedImage& image) override;

 private:
  CTaxPDF& pdf_;
  // Set by SelectFont, read by DrawText; 0 until a font is chosen.
  int escapement_ = 0;
};

}  // namespace quillforge
