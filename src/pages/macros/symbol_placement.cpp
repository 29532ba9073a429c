/*
 * Settles where a barcode symbol lands by either of two ways: straight on the page's device, in
 * device units, or as a picture that goes through the page's own drawing in form units. It also
 * turns the barcode object's results into text for diagnostics.
 */
#include "pages/macros/symbol_placement.h"

#include <string>

namespace quillforge {

SymbolOutput DeviceOutput(CPrtPage& page, const Box& box) {
  const PageGeometry& geometry = page.geometry();
  // The area is already turned on a rotated page, so the symbol has to be told to turn as well.
  return {.device = page.target().device(),
          .area = geometry.ToDevice(box),
          .turn = geometry.rotated ? SymbolRotation::kLeft : SymbolRotation::kNone};
}

void PlaceSymbolPicture(CPrtPage& page, const MemoryImage& picture, const Box& box) {
  // The image item only views its name, so this string must live until DrawImage returns.
  const std::string name = picture.name();
  page.DrawImage({.x = box.left,
                  .y = box.bottom,
                  .name = name,
                  .width = box.width,
                  .height = box.height,
                  .anchor = ImageAnchor::kBottomLeft,
                  .source = ImageSource::kFileOrMemory});
}

std::string_view ResultName(eTaxBCErr_t result) {
  using enum eTaxBCErr_t;
  switch (result) {
    case TaxBC_OK:
      return "TaxBC_OK";
    case TaxBC_No_Data:
    case TaxBC_No_ClientData:
      return "TaxBC_No_ClientData";
    case TaxBC_OK_Needs_Cont:
      return "TaxBC_OK_Needs_Cont";
    case TaxBC_Bad_Malloc:
      return "TaxBC_Bad_Malloc";
    case TaxBC_Bad_DB_Read:
      return "TaxBC_Bad_DB_Read";
    case TaxBC_Rec_Too_Long:
      return "TaxBC_Rec_Too_Long";
    case TaxBC_Bad_MacroPDF417_Instance:
      return "TaxBC_Bad_MacroPDF417_Instance";
    case TaxBC_Bad_MRQ_Handle:
      return "TaxBC_Bad_MRQ_Handle";
    case TaxBC_Not_Loaded:
      return "TaxBC_Not_Loaded";
    // A result without a case of its own ends here, so a new one needs a case to be told apart.
    default:
      return "TaxBC_Other_Error";
  }
}

}  // namespace quillforge
