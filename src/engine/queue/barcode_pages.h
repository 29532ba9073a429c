// The pages that the Quebec barcodes take beyond their forms' own. How many a return needs is the
// barcode object's to say; the pages themselves are continuation pages of the form.

#pragma once

#include "engine/layout/layout.h"
#include "engine/layout/table_flow.h"

namespace quillforge {

// At the start of the first form of own chunks: cuts the return's document into them.
void PrepareBarcodeChunks(Layout& layout);

// At the end of a form that shows barcodes: adds the pages that its barcodes run on to.
void AddBarcodePages(Layout& layout, TableFlow& tables);

}  // namespace quillforge
