// The pages K10 and Y10, on which the tax authority's library prints the return's Quebec document.

#include <optional>

#include "efile/barcode/tax_barcode.h"
#include "foundation/images/memory_image.h"
#include "foundation/page_size.h"
#include "foundation/settings.h"
#include "pages/prt_page.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;

constexpr int kBitmapDotsPerInch = 300;
constexpr int kInchesDown = 11;
// 8.5 by 11 inches: 8.5 * 300 = 2550 and 11 * 300 = 3300.
constexpr Size kLetterAt300 = {2550, 3300};

int ResultOf(eTaxBCErr_t result) { return static_cast<int>(result); }

// Prints page `page` (from 1) of the return's prepared document; a document of neither kind
// prints nothing.
eTaxBCErr_t PrintOn(TaxBarcode& barcode, TaxType type, CDC& device, int page, int dots_per_inch) {
  switch (type) {
    case TaxType::kT1:
      return barcode.DllPrint_TPF1U(device, page, dots_per_inch, dots_per_inch);
    case TaxType::kT2:
      return barcode.DllPrint_COR17U(device, page, dots_per_inch, dots_per_inch);
    default:
      return TaxBC_OK;
  }
}

}  // namespace

// Prepares the document in the library, then prints one page of it. RunFormPhrase takes any result
// but 0 as a failure and lets the page go on as a form.
int CPrtPage::RunBarcodePhrase() {
  TaxBarcode* barcode = return_.barcode();
  if (!barcode) return ResultOf(TaxBC_Other_Error);
  const ReturnFacts& facts = return_.facts();
  eTaxBCErr_t prepared = TaxBC_OK;
  if (facts.tax_type == TaxType::kT1) {
    // An earlier year reports TaxBC_OK with nothing prepared or drawn.
    if (g_iTaxYear < kFirstTP1LibraryYear) return ResultOf(TaxBC_OK);
    prepared = barcode->DllInit_TPF1U(facts.client_key.family, facts.client_key.client,
                                      facts.client_name, LetterOf(GetLanguage()), facts.tax_year);
  } else if (facts.tax_type == TaxType::kT2) {
    prepared = barcode->DllInit_COR17U(facts.client_key.family, facts.client_name, facts.tax_year);
  } else {
    // The authority prints documents of these two returns only; any other page stays empty.
    return ResultOf(TaxBC_OK);
  }
  // Both ways of printing below rely on a prepared document, so a failure has to end here.
  if (prepared != TaxBC_OK) return ResultOf(prepared);

  // A viewer shows the page without its barcodes.
  if (target_.traits().kind == TargetKind::kPdf) return DrawBarcodePage();
  CDC* device = target_.device();
  if (!device) return ResultOf(TaxBC_OK);
  // The extent is taken as the dots along 11 inches: 6600 / 11 = 600 dots per inch.
  const int dots_per_inch =
      static_cast<int>(static_cast<unsigned>(geometry_.barcode_extent) / kInchesDown);
  // page_in_form counts from 0 and the library's pages from 1, hence the added one.
  return ResultOf(
      PrintOn(*barcode, facts.tax_type, *device, entry_.page_in_form + 1, dots_per_inch));
}

// Lets the library print into a bitmap in memory and places that as a picture over the whole
// paper. The document must have been prepared by RunBarcodePhrase.
int CPrtPage::DrawBarcodePage() {
  TaxBarcode* barcode = return_.barcode();
  if (!barcode) return ResultOf(TaxBC_Other_Error);
  const Size paper = geometry_.paper;
  // A T1 gets the fixed letter size whatever the paper. Otherwise the paper is converted,
  // multiplying in 64 bits before dividing so that neither range nor fraction is lost.
  const Size size =
      g_iTaxType == TaxType::kT1
          ? kLetterAt300
          : Size{Saturate(int64_t{paper.width} * kBitmapDotsPerInch / kFormUnitsPerInch),
                 Saturate(int64_t{paper.height} * kBitmapDotsPerInch / kFormUnitsPerInch)};
  std::optional<CBitmap> bitmap = CBitmap::Create(size, PixelDepth::kMonochrome);
  if (!bitmap) return ResultOf(TaxBC_Other_Error);
  eTaxBCErr_t printed = TaxBC_OK;
  {
    // The context lives in this block only, so it has let go of the bitmap before the picture is
    // made from it.
    CDC memory(*bitmap);
    memory.FillSolidRect(bitmap->bounds(), kRgbWhite);
    printed = PrintOn(*barcode, return_.facts().tax_type, memory, entry_.page_in_form + 1,
                      kBitmapDotsPerInch);
  }
  if (printed != TaxBC_OK) return ResultOf(printed);
  // Must stay alive until DrawImage returns, because the image is passed by this object's name.
  const MemoryImage picture(*bitmap);
  DrawImage({.x = 0,
             .y = paper.height,
             .name = picture.name(),
             .width = paper.width,
             .height = paper.height,
             .source = ImageSource::kFileOrMemory});
  return ResultOf(TaxBC_OK);
}

}  // namespace quillforge
