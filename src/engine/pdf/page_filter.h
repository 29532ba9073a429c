// Which pages of a return a host has asked for as a PDF.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/forms/page_entry.h"

namespace quillforge {

// The part of a return that is wanted. Any of the first four may be combined.
struct filterStruct {
  bool federal = false;
  bool quebec = false;
  bool alberta = false;
  bool client_copy = false;
  bool co17 = false;
  bool co17_annex = false;  // has no effect beside co17
  bool efiled = false;
  bool federal_filing = false;
  bool quebec_filing = false;
};

struct PageFilter {
  filterStruct part;
  std::span<const int32_t> page_indexes;  // as the host counts them; empty for all pages
  std::vector<std::string> form_names;    // empty for all forms
  bool barcodes_as_other = false;
  bool online = false;
};

// The positions of the pages that pass every test, ascending.
std::vector<size_t> FilterPages(const PageTable& pages, const PageFilter& filter);

// The forms of the CO-17 return, or else of its annex, as the year's CO-17 map file lists them.
std::vector<std::string> ReadCO17FormFilter(bool co17, bool annex);

// The positions, ascending, of the pages that a list such as "F01, S03.2" names: form codes, each
// with an optional point and page number. A list without content names every page.
std::vector<size_t> PagesOfFormList(const PageTable& pages, std::string_view form_list);

}  // namespace quillforge
