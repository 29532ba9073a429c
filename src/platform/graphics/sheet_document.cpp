#include "platform/graphics/sheet_document.h"

#include <cairo-pdf.h>

#include <new>
#include <utility>

#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr double kPointsPerInch = 72;

// No exception may pass through cairo.
cairo_status_t Append(void* content, const unsigned char* data, unsigned int length) {
  try {
    Bytes& bytes = *static_cast<Bytes*>(content);
    bytes.insert(bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

bool IsSound(cairo_t* cairo) {
  return cairo_status(cairo) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_status(cairo_get_target(cairo)) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

SheetDocument::SheetDocument(const SheetFormat& format, std::string_view title) {
  const double points_per_dot = kPointsPerInch / format.dots_per_inch;
  const CairoSurface surface(
      cairo_pdf_surface_create_for_stream(Append, &content_, format.paper.width * points_per_dot,
                                          format.paper.height * points_per_dot));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                 Windows1252ToUtf8(title).c_str());

  const Size extent = {format.printable.width(), format.printable.height()};
  CairoContext context(cairo_create(surface.get()));
  cairo_scale(context.get(), points_per_dot, points_per_dot);
  cairo_translate(context.get(), format.printable.left, format.printable.top);
  cairo_rectangle(context.get(), 0, 0, extent.width, extent.height);
  cairo_clip(context.get());
  device_.reset(new CDC(std::move(context), {extent, format.dots_per_inch}));
  device_->pictures_on_sheet_.emplace();
}

bool SheetDocument::EndSheet() {
  cairo_show_page(device_->context_.get());
  device_->pictures_on_sheet_->clear();
  return IsSound(device_->context_.get());
}

std::optional<Bytes> SheetDocument::Finish() {
  cairo_t* const cairo = device_->context_.get();
  cairo_surface_finish(cairo_get_target(cairo));
  if (!IsSound(cairo)) return std::nullopt;
  return std::move(content_);
}

}  // namespace quillforge
