// The page table: what is known of each laid-out page without reading the page itself.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/field_tag.h"
#include "foundation/forms/form_desc.h"
#include "foundation/tax_types.h"

namespace quillforge {

inline constexpr size_t kMaxPages = 2500;
inline constexpr size_t kPageTitleLength = 35;

// A stretch of the temporary forms file.
struct FileExtent {
  size_t offset = 0;
  size_t length = 0;
};

struct PageEntry {
  std::string title;             // padded with blanks to kPageTitleLength
  std::string form_code;         // three characters
  std::string loaded_form_code;  // of the form whose layout was used: its own, or one it refers to
  Language language = Language::kEnglish;
  int page_in_form = 0;  // from 0 in each instance of the form
  int instance = 0;      // from the form start
  int reason = 0;        // from the form start; any but 0 keeps the page from the agencies
  int occurrence = 0;    // the pages of this form code in the table, up to and including this one
  int table_value = 0;   // the row limit of a grid page's form graphics
  bool phrase_page = false;  // otherwise a grid page
  bool suppressed = false;   // laid out, but not printable
  bool selected = false;     // for printing
  bool title_in_stored_map = false;
  FileExtent data;
  FileExtent header_fields;  // the page's HeaderFieldEntry list
  FormDesc desc;
  FieldTag field_tags;  // the values that were placed on the page
};

// In the order of the queue until it is sorted; at most kMaxPages entries.
using PageTable = std::vector<PageEntry>;

}  // namespace quillforge
