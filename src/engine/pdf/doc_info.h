// The title, subject and creator of a return's PDF, for the process-wide year, type, language and
// product.

#pragma once

#include <string>

#include "engine/pdf/page_filter.h"
#include "foundation/queue/client_info.h"
#include "output/pdf/tax_pdf.h"

namespace quillforge {

// The client's name; the consumer editions add the year and which copy of the return this is.
std::string GetPdfTitle(const ClientInfo& client, const filterStruct& part);

// No author is recorded.
void SetPdfDocInfo(CTaxPDF& pdf, const ClientInfo& client, const filterStruct& part);

}  // namespace quillforge
