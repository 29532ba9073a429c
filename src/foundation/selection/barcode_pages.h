// Which pages of a return carry the Quebec barcodes, and which of those a host does not see.
//
// In the older years the tax authority's library draws the barcodes, on the pages of a base form
// (K10, Y10). A viewer cannot show those, so it gets one stand-in page (K99, Y90 ...) for each.
// Every rule reads the process-wide tax year and type.

#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>

#include "foundation/forms/page_entry.h"

namespace quillforge {

// Whether this is one of the older years.
bool HasStandInBarcodePages(bool online);

// The stand-in pages, and the base form unless `keep_base` is set.
bool IsBarcodeFormCode(std::string_view form_code, bool keep_base);

// The base form, and the stand-in pages beyond the number of its pages.
bool IsHiddenBarcodePage(const PageTable& pages, std::string_view form_code);

// The positions in the table of the pages that a host has chosen. An index that names no page
// gives no position.
std::set<size_t> BuildFormIndexFilter(const PageTable& pages, std::span<const int32_t> host_indexes,
                                      bool online);

}  // namespace quillforge
