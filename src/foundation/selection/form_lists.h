// The PDF form lists: which forms belong to each jurisdiction, on paper and when e-filed. They
// decide for tax years before 2019, which have no destinations in their form map.
//
// The lists are process-wide and kept for each return type. What one call has read stays until a
// later call reads another list of the same jurisdiction.

#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "foundation/tax_types.h"

namespace quillforge {

// The form codes of each jurisdiction ("fed", "que", "alb").
using JurisdictionForms = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

struct PdfFormLists {
  JurisdictionForms print;
  JurisdictionForms efile;
};

PdfFormLists& PdfFormListsOf(TaxType type);

// The name of that return type's list file.
std::string PdfFormListName(TaxType type);

// Reads the list file of the current return type from the library's folder, if there is one.
void ReadPDFFormList();

}  // namespace quillforge
