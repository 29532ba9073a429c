/*
 * Draws the dense pages with libharu and with cairo, each into a PDF held in memory. Both entry
 * points set up a document, hand each page to their own DrawPage and check the library's status
 * before they answer. libharu saves to a stream of its own that is then read back, while cairo
 * pushes its output through Append.
 */
#include "bench/peers.h"

#include <cairo-pdf.h>
#include <hpdf.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace quillforge::bench {
namespace {

constexpr float kPageWidth = 612;
constexpr float kPageHeight = 792;
constexpr float kLineWidth = 0.25;

// A point is 1/72 inch: 600 thousandths give 43.2. The cast comes first, so the division keeps its
// fraction.
float Points(int thousandths) { return static_cast<float>(thousandths) * 72 / 1000; }

void DrawPage(const DensePage& dense, HPDF_Page page, HPDF_Font font) {
  HPDF_Page_SetWidth(page, kPageWidth);
  HPDF_Page_SetHeight(page, kPageHeight);
  HPDF_Page_SetLineWidth(page, kLineWidth);
  for (const Line& line : dense.lines) {
    // libharu measures y upwards from the bottom edge, so a baseline at 700 lands at 792 - 50.4 =
    // 741.6. Cairo measures downwards and needs no flip.
    const float y = kPageHeight - Points(line.start.y);
    HPDF_Page_MoveTo(page, Points(line.start.x), y);
    HPDF_Page_LineTo(page, Points(line.start.x + line.length), y);
    HPDF_Page_Stroke(page);
  }
  // The lines come before this because a PDF text object may not contain path drawing.
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, kTextPoints);
  for (const Run& run : dense.runs) {
    HPDF_Page_TextOut(page, Points(run.at.x), kPageHeight - Points(run.at.y), run.text.c_str());
  }
  HPDF_Page_EndText(page);
}

void DrawPage(const DensePage& dense, cairo_t* context) {
  for (const Line& line : dense.lines) {
    cairo_move_to(context, Points(line.start.x), Points(line.start.y));
    cairo_rel_line_to(context, Points(line.length), 0);
    cairo_stroke(context);
  }
  // Opened after the rules, which therefore lie outside the section.
  cairo_tag_begin(context, "Sect", nullptr);
  for (const Run& run : dense.runs) {
    cairo_tag_begin(context, "P", nullptr);
    cairo_move_to(context, Points(run.at.x), Points(run.at.y));
    cairo_show_text(context, run.text.c_str());
    cairo_tag_end(context, "P");
  }
  cairo_tag_end(context, "Sect");
  cairo_show_page(context);
}

cairo_status_t Append(void* document, const unsigned char* data, unsigned size) {
  static_cast<std::string*>(document)->append(AsText({data, size}));
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string DrawWithLibharu(const std::vector<DensePage>& pages) {
  const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> owner(
      HPDF_New(nullptr, nullptr), HPDF_Free);
  const HPDF_Doc pdf = owner.get();
  // Set before the pages, since HPDF_AddPage applies the mode to each new page.
  HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
  const HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
  for (const DensePage& page : pages) DrawPage(page, HPDF_AddPage(pdf), font);
  if (HPDF_SaveToStream(pdf) != HPDF_OK) throw std::runtime_error("libharu failed");

  HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
  std::string document(size, '\0');
  HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(document.data()), &size);
  return document;
}

std::string DrawWithCairo(const std::vector<DensePage>& pages) {
  // Declared before the surface so that it outlives it: Append writes here until the surface is
  // finished.
  std::string document;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_pdf_surface_create_for_stream(Append, &document, kPageWidth, kPageHeight),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()),
                                                                 cairo_destroy);
  cairo_t* const context = owner.get();
  cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, kTextPoints);
  cairo_set_line_width(context, kLineWidth);
  cairo_tag_begin(context, "Document", nullptr);
  for (const DensePage& page : pages) DrawPage(page, context);
  cairo_tag_end(context, "Document");
  // Finishing writes the rest of the PDF, so it must come before the document is answered.
  cairo_surface_finish(surface.get());
  // A context keeps its first error, so one check covers the drawing calls above.
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo failed");
  return document;
}

}  // namespace quillforge::bench
