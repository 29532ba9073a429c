// The Quebec chunks in Data Matrix symbols, four to a page, and the captions that count them.

#include <fmt/format.h>

#include <string>

#include "efile/barcode/tax_barcode.h"
#include "foundation/settings.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

// The Quebec document of the process-wide return type: TP-1 for a personal return, else CO-17.
bool IsTp1() { return g_iTaxType == TaxType::kT1; }

int ChunkCount(TaxBarcode& barcode) {
  return IsTp1() ? barcode.GetChunkCount_TPF1U() : barcode.GetChunkCount_COR17U();
}

// Four chunks to a page; parameter A says which of them.
void DrawChunk(const Macro& macro) {
  const int64_t chunk =
      PositiveOr(macro.parameters.a, 1) + int64_t{4} * macro.page.entry().page_in_form;
  const int old_modules = IsTp1() && g_iTaxYear <= 2020 ? 120 : 132;
  TaxBarcode* barcode = macro.page.tax_return().barcode();
  if (barcode != nullptr && chunk > ChunkCount(*barcode)) return;
  macro.page.TPF1U_COR17U_Barcode({.x = macro.x,
                                   .y = macro.y,
                                   .width = PositiveOr(macro.size, 3000),
                                   .modules = PositiveOr(macro.parameters.b, old_modules)},
                                  Saturate(chunk));
}

// Parameter C of 1 numbers the chunks, of 2 the pages; any other numbers the chunks by page.
void DrawChunkCaption(const Macro& macro) {
  TaxBarcode* barcode = macro.page.tax_return().barcode();
  if (barcode == nullptr) return;
  const int options = macro.parameters.c;
  const int64_t index = macro.page.entry().page_in_form;
  const int64_t n = PositiveOr(macro.parameters.a, 1) + (options == 1 ? 4 * index : index);
  const int chunks = ChunkCount(*barcode);
  if (options == 1 && n > chunks) return;

  const bool english = macro.page.tax_return().facts().client_language == Language::kEnglish;
  const std::string_view of = english && IsTp1() ? "of" : "de";
  const std::string caption = options == 2 ? fmt::format("Page {} {} {}", n, of,
                                                         IsTp1() ? barcode->GetPageCount_TPF1U()
                                                                 : barcode->GetPageCount_COR17U())
                                           : fmt::format("Code {} {} {}", n, of, chunks);
  macro.page.DrawFontText(
      {.at = macro.at(), .text = caption, .font = macro.font, .justify = macro.justify});
}

}  // namespace

void AddQuebecChunks(MacroTable& table) {
  table.Add(1270, DrawChunk);
  table.Add(1271, DrawChunkCaption);
}

}  // namespace quillforge
