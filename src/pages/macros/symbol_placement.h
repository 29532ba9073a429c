// What the barcode placers and the federal barcode macros share: where a symbol goes on each
// target, and how a result of the barcode object is named in a diagnostic.

#pragma once

#include <string_view>

#include "efile/barcode/tax_barcode.h"
#include "pages/prt_page.h"

namespace quillforge {

// On the page's device, in the box as the page's other drawing lands there. Without a device the
// symbol is made and dropped.
SymbolOutput DeviceOutput(CPrtPage& page, const Box& box);

// A bitmap of the barcode object, stretched over the box.
void PlaceSymbolPicture(CPrtPage& page, const MemoryImage& picture, const Box& box);

// Such as "TaxBC_Rec_Too_Long"; an empty category counts as missing client data.
std::string_view ResultName(eTaxBCErr_t result);

}  // namespace quillforge
