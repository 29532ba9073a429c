// The chunks of our own Quebec barcodes. A chunk is a header of 40 characters (35 for a TP-1 chunk
// of a year that has no form id) and a piece of the compacted text; it is one Data Matrix symbol,
// and a page carries four.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "efile/barcode/barcode_result.h"

namespace quillforge {

// The lines without the blanks around them, joined; an empty line leaves one blank.
std::string CompactQuebecText(std::string_view text);

struct Chunks {
  eTaxBCErr_t result = eTaxBCErr_t::TaxBC_OK;  // 2 for an empty text, 6 for one that is too long
  std::vector<std::string> chunks;             // none unless the result is 0
};

// A TP-1 text for the social insurance number, and a CO-17 one for the Quebec account number.
Chunks CutTP1Chunks(std::string_view compact, std::string_view sin, int tax_year);
Chunks CutCO17Chunks(std::string_view compact, std::string_view account, int tax_year);

}  // namespace quillforge
