// ExpandTxBuffer: a barcode-data template expanded against a return. It is exported with C++
// linkage, so its argument types are part of its name and may not change.

#pragma once

#include "efile/barcode/barcode_result.h"
#include "quillforge/quillforge.h"

namespace quillforge {

class CTaxRet;

// Expands `template_length` bytes of `template_text` into `output`, whose capacity `*output_size`
// gives; on return it holds the number of bytes written, and nothing ends them. Paragraph lines and
// token texts come from `tax_return`, which may be null; enumeration texts from the data folder.
// `language` 'F' reads the French texts. Records "0001" are dropped unless `keep_0001`.
//
// Answers TaxBC_OK, also when the output fills up before the template ends, TaxBC_Bad_Malloc, or
// TaxBC_Other_Error for a null pointer where bytes are due.
QUILLFORGE_API eTaxBCErr_t ExpandTxBuffer(CTaxRet* tax_return, char language, int tax_year,
                                          int tax_type, bool keep_0001, const char* template_text,
                                          unsigned int template_length, char* output,
                                          unsigned int* output_size);

}  // namespace quillforge
