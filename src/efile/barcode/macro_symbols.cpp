// Single symbols of the text that a page macro supplies.

#include "efile/barcode/symbol_settings.h"
#include "efile/barcode/tax_barcode.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;

constexpr size_t kMostPdf417Bytes = 1753;
constexpr int kPdf417ErrorLevel = 4;

}  // namespace

// Ends any sequence of segments, whatever comes of it.
eTaxBCErr_t TaxBarcode::OutputPDF417BC(const SymbolOutput& output, std::string_view data,
                                       eTaxBCCat_t /*category*/) {
  // After this OutputBC refuses a segment above 0, so an interrupted sequence has to start again
  // at segment 0.
  sequence_ = {};
  if (data.empty()) return TaxBC_No_Data;
  // Unlike OutputBC, this never splits the data: 1753 bytes are still tried as one symbol, 1754
  // are refused before the kit is touched.
  if (data.size() > kMostPdf417Bytes) return TaxBC_Rec_Too_Long;
  StartSymbol(kit_, Symbology::kPdf417, black_ ? kRgbBlack : kScreenGrey, black_);
  const KitError error = CreatePdf417(kit_, data, kPdf417ErrorLevel);
  if (error != KitError::kNone) return KitFailure("OutputPDF417BC", error);
  return FinishSymbol(output, "OutputPDF417BC");
}

// Leaves sequence_ alone, so OutputBC can go on with its next segment afterwards; it sets up the
// shared kit again for each one. Empty data is not turned away here but goes to the kit.
eTaxBCErr_t TaxBarcode::OutputDatamatrixBC(const SymbolOutput& output, std::string_view data,
                                           int modules, SymbolRotation rotation) {
  StartSymbol(kit_, Symbology::kDataMatrix, kRgbBlack, black_);
  const KitError error = CreateDataMatrix(kit_, data, modules, rotation);
  if (error != KitError::kNone) return KitFailure("OutputDatamatrixBC", error);
  return FinishSymbol(output, "OutputDatamatrixBC");
}

eTaxBCErr_t TaxBarcode::OutputQRCodeBC(const SymbolOutput& output, std::string_view data,
                                       int modules) {
  // The colour is black whatever black_ says, where the PDF417 symbols turn grey without it.
  StartSymbol(kit_, Symbology::kQrCode, kRgbBlack, black_);
  kit_.BCSetText(data);
  kit_.BCSet_QR_Version(QrCodeVersion(modules));
  kit_.BCSetBarWidthReduction(kNoBarWidthReduction);
  // The text, version and bar width have to be set before this call, whose result is the one
  // checked for them all.
  const KitError error = kit_.BCCreate();
  if (error != KitError::kNone) return KitFailure("OutputQRCodeBC", error);
  return FinishSymbol(output, "OutputQRCodeBC");
}

}  // namespace quillforge
