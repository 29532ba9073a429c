/*
 * Brings the barcode kit to a finished symbol in two steps: StartSymbol picks symbology, colour
 * and ground, then a Create function sets text and shape and returns the error of BCCreate.
 */
#include "efile/barcode/symbol_settings.h"

#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr int kLastOpaqueYear = 2018;
constexpr int kPdf417Rows = 50;
constexpr int kPdf417Columns = 14;
constexpr int kPdf417BarWidthReduction = 33;

}  // namespace

void StartSymbol(BarcodeKit& kit, Symbology symbology, ColorRef colour, bool black) {
  kit.BCSetBCType(symbology);
  kit.BCSetColorBC(colour);
  // The ground follows `black` and the process-wide year, not `colour`: a black symbol is opaque
  // for 2018 and transparent for 2019.
  const bool opaque = black && g_iTaxYear <= kLastOpaqueYear;
  kit.BCSetBkMode(opaque ? BackgroundMode::kOpaque : BackgroundMode::kTransparent);
}

KitError CreatePdf417(BarcodeKit& kit, std::string_view data, int error_level) {
  kit.BCSet_PDF417_ECLEvel(error_level);
  kit.BCSetText(data);
  kit.BCSet_PDF417_Rows(kPdf417Rows);
  kit.BCSet_PDF417_Columns(kPdf417Columns);
  kit.BCSetBarWidthReduction(kPdf417BarWidthReduction);
  return kit.BCCreate();
}

KitError CreateDataMatrix(BarcodeKit& kit, std::string_view data, int modules,
                          SymbolRotation rotation) {
  kit.BCSetText(data);
  // The kit takes an index, not a module count.
  kit.BCSet_DM_Size(DataMatrixSizeIndex(modules));
  kit.BCSetRotation(rotation);
  kit.BCSetBarWidthReduction(kNoBarWidthReduction);
  return kit.BCCreate();
}

}  // namespace quillforge
