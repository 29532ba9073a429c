// The placers that put one symbol of the return's barcode object on the page's target: a bitmap
// in a document, a picture that stands for it in a viewer, the symbol itself on a device.

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "foundation/diagnostics.h"
#include "pages/macros/macro.h"
#include "pages/macros/symbol_placement.h"

namespace quillforge {
namespace {

using MakeSymbol = std::function<eTaxBCErr_t(TaxBarcode&, const SymbolOutput&)>;

enum class Wording {
  kPadded,  // every failure by its name, in a column of 34
  kShort,   // unpadded, and what concerns only PDF417 or Quebec as any other error
};

struct Placement {
  std::string_view placer;  // opens the diagnostics
  Box box;
  std::string_view viewer_picture;  // empty when a viewer shows nothing for the symbol
  Wording wording = Wording::kPadded;
};

int Report(eTaxBCErr_t result, Wording wording) {
  using enum eTaxBCErr_t;
  if (result == TaxBC_OK) return 0;
  if (result == TaxBC_Not_Loaded) return 1;
  if (wording == Wording::kShort) {
    const bool other = result == TaxBC_Bad_MacroPDF417_Instance || result == TaxBC_Bad_MRQ_Handle;
    DebugTrace(fmt::format("DM {}", ResultName(other ? TaxBC_Other_Error : result)));
  } else {
    DebugTrace(fmt::format("{:<34}", fmt::format("DM {}", ResultName(result))));
  }
  return 1;
}

int Place(CPrtPage& page, const Placement& placement, const MakeSymbol& make) {
  TaxBarcode* barcode = page.tax_return().barcode();
  if (barcode == nullptr) {
    DebugTrace(fmt::format("{} no BC object", placement.placer));
    return 1;
  }
  const Box& box = placement.box;
  const Size room = page.geometry().page;
  if (box.width > room.width || box.height > room.height) {
    DebugTrace(fmt::format("{} larger than the page", placement.placer));
    return 1;
  }

  switch (page.target().traits().kind) {
    case TargetKind::kViewer:
      if (placement.viewer_picture.empty()) return 1;
      page.DrawImage({.x = box.left,
                      .y = box.bottom,
                      .name = placement.viewer_picture,
                      .height = box.height,
                      .anchor = ImageAnchor::kBottomLeft});
      return 0;
    case TargetKind::kPdf: {
      std::optional<MemoryImage> picture;
      const eTaxBCErr_t result =
          make(*barcode, {.picture = &picture, .area = {0, 0, box.width, box.height}});
      if (picture) PlaceSymbolPicture(page, *picture, box);
      return Report(result, placement.wording);
    }
    case TargetKind::kDevice:
      return Report(make(*barcode, DeviceOutput(page, box)), placement.wording);
  }
  return 1;
}

Box SquareAt(const SymbolItem& item, int side) {
  return {.left = item.x, .bottom = item.y, .width = side, .height = side};
}

}  // namespace

int CPrtPage::TPF1U_COR17U_Barcode(const SymbolItem& item, int chunk) {
  return Place(*this, {"TPF1U_COR17U_Barcode", SquareAt(item, item.width), "/DATAMATRIX_BIG"},
               [&](TaxBarcode& barcode, const SymbolOutput& output) {
                 return barcode.OutputBC_TPF1U_COR17U(output, chunk, item.modules);
               });
}

int CPrtPage::DatamatrixBarcode(const SymbolItem& item) {
  constexpr int kUsualSide = 240;
  const SymbolRotation rotation = item.turned ? SymbolRotation::kRight : SymbolRotation::kNone;
  return Place(*this, {"DatamatrixBarcode", SquareAt(item, PositiveOr(item.width, kUsualSide))},
               [&](TaxBarcode& barcode, const SymbolOutput& output) {
                 return barcode.OutputDatamatrixBC(output, item.data, item.modules, rotation);
               });
}

// Only a return that has federal barcode data gets the symbols of a macro's text.
int CPrtPage::PDF417Barcode(const SymbolItem& item) {
  if (return_.facts().fields.empty()) return 0;
  const Box box = {.left = item.x, .bottom = item.y, .width = item.width, .height = item.height};
  return Place(*this, {"PDF417Barcode", box}, [&](TaxBarcode& barcode, const SymbolOutput& output) {
    return barcode.OutputPDF417BC(output, item.data, eTaxBCCat_t::kFederal10);
  });
}

int CPrtPage::QRCodeBarcode(const SymbolItem& item) {
  constexpr int kUsualSide = 600;
  if (return_.facts().fields.empty()) return 0;
  return Place(*this,
               {"QRCodeBarcode", SquareAt(item, PositiveOr(item.width, kUsualSide)), "/QRCODE",
                Wording::kShort},
               [&](TaxBarcode& barcode, const SymbolOutput& output) {
                 return barcode.OutputQRCodeBC(output, item.data, item.modules);
               });
}

}  // namespace quillforge
