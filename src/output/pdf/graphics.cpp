// CTaxPDF: lines, fills and pictures.

#include <fmt/format.h>

#include "output/pdf/guarded.h"
#include "output/pdf/pdf_tagger.h"
#include "output/pdf/saved_graphics.h"
#include "output/pdf/tax_pdf.h"

namespace quillforge {

// Scales each channel from 0..255 to 0..1, so 51 becomes 0.2. This overload does not update sent_.
void CTaxPDF::SendColour(std::string_view target, ColorRef colour) {
  document_->setcolor(target, "rgb", RedOf(colour) / 255.0, GreenOf(colour) / 255.0,
                      BlueOf(colour) / 255.0);
}

void CTaxPDF::SendColour() {
  // sent_ mirrors what the document was last told, which saves repeating an unchanged colour. One
  // value stands for both fill and stroke, so the two are always sent together here.
  if (sent_.colour == colour_) return;
  SendColour("fill", colour_);
  SendColour("stroke", colour_);
  // Recorded only after both calls have succeeded; after an error the colour is sent again next
  // time.
  sent_.colour = colour_;
}

void CTaxPDF::SetDash(bool dotted) {
  if (!page_open_) return;
  Guarded(__func__,
          [&] { document_->set_graphics_option(dotted ? "dasharray={2 2}" : "dasharray=none"); });
}

bool CTaxPDF::MoveTo(Point point) {
  if (!page_open_) return false;
  return Guarded(__func__, [&] {
    // Width and colour have to be set before moveto, because the graphics state may not change
    // once a path has begun. With a pen width of 0 only the position moves.
    if (pen_width_ != 0) {
      const float line_width = geometry_.ScaleX(pen_width_);
      if (sent_.line_width != line_width) document_->setlinewidth(line_width);
      sent_.line_width = line_width;
      SendColour();
    }
    document_->moveto(geometry_.ToPdfX(point.x), geometry_.ToPdfY(point.y));
  });
}

bool CTaxPDF::LineTo(Point point) {
  if (!page_open_ || pen_width_ == 0) return false;
  return Guarded(__func__, [&] {
    document_->lineto(geometry_.ToPdfX(point.x), geometry_.ToPdfY(point.y));
    // Stroking ends the path and with it the current point, so each segment needs a MoveTo of its
    // own.
    document_->stroke();
  });
}

int CTaxPDF::BeginArtifact() {
  // kNoItem comes back for an untagged document, a closed page or an error. EndItem ignores it, so
  // callers can pair the two without a test.
  if (!tagger_ || !page_open_) return kNoItem;
  return GuardedOr(__func__, kNoItem, [&] { return document_->begin_item("Artifact"); });
}

void CTaxPDF::EndItem(int item) {
  if (item != kNoItem) Guarded(__func__, [&] { Document().end_item(item); });
}

bool CTaxPDF::FillRect(const Rect& rect, ColorRef colour, int alpha) {
  if (!page_open_) return false;
  SetColor(colour);
  const int artifact = BeginArtifact();
  const bool filled = Guarded(__func__, [&] {
    // The colour goes out before SavedGraphics is made, so that it belongs to the outer state and
    // sent_ stays true afterwards.
    SendColour();
    std::optional<SavedGraphics> saved;
    // Only an alpha from 0 to just below kOpaque changes the opacity: 128 gives 0.50196. `saved`
    // lives until the steps end, so its destructor runs after the fill.
    if (alpha >= 0 && alpha < kOpaque) {
      saved.emplace(*document_);
      document_->set_gstate(
          document_->create_gstate(fmt::format("opacityfill={:.5f}", alpha / 255.0)));
    }
    // PDF counts y upwards, so the bottom edge gives the corner from which width and height
    // extend.
    document_->rect(geometry_.ToPdfX(rect.left), geometry_.ToPdfY(rect.bottom),
                    geometry_.ScaleX(rect.width()), geometry_.ScaleY(rect.height()));
    document_->fill();
  });
  // Stands outside the guarded steps, so the artifact is closed even if the drawing failed.
  EndItem(artifact);
  return filled;
}

int CTaxPDF::LoadRawImage(const PdfRawImage& image) {
  return GuardedOr(__func__, -1, [&] {
    // The counter gives every virtual file a name of its own. With "copy=true" the library keeps
    // its own copy of the pixels.
    const std::string name = fmt::format("/pvf/graph_{}", ++image_count_);
    Document().create_pvf(name, image.pixels, "copy=true");
    return Document().load_image(
        "raw", name,
        fmt::format("width={} height={} components={} bpc={}", image.size.width, image.size.height,
                    image.components, image.bits_per_component));
  });
}

bool CTaxPDF::DrawImage(Point top_left, int height, int image, float scale,
                        std::string_view alt_text) {
  if (!page_open_) return false;
  return Guarded(__func__, [&] {
    const std::optional<std::string> tag = tagger_ ? tagger_->TagImage(alt_text) : std::string();
    // A tagger that gives no tag means that nothing is drawn, yet the result is true because no
    // error occurred. An untagged document has an empty tag instead and goes on.
    if (!tag) return;
    // The x scale serves both axes, which keeps the picture's proportions. `height` is in pixels
    // and is scaled by it too, to get from the top edge down to the lower left corner.
    const float points_per_pixel = scale * geometry_.ScaleX(1);
    document_->fit_image(
        image, geometry_.ToPdfX(top_left.x),
        geometry_.ToPdfY(top_left.y) - static_cast<float>(height) * points_per_pixel,
        fmt::format("scale {{{0:f} {0:f}}} orientate north{1}", points_per_pixel, *tag));
    if (tagger_) tagger_->EndImage();
  });
}

}  // namespace quillforge
