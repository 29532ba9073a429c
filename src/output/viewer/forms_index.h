// The forms index tells the web viewer what the pages of a job are, and which fields stand on them.
//
// It is built once the pages are drawn, while the field registry still holds their fields, and by
// the process-wide year and return type.

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/forms/page_entry.h"
#include "foundation/selection/form_types.h"
#include "pages/formdef/field_reader.h"
#include "pages/registry/page_fields.h"

namespace quillforge {

struct IndexedField {
  PageFieldRec record;
  std::string help_link;            // or empty
  std::optional<std::string> text;  // the value that was placed in it
};

struct IndexedPage {
  size_t position = 0;  // in the page table
  std::string form_code;
  int page_in_form = 0;
  int instance = 0;
  FormDesc desc;
  std::string title;
  FormType type_for_print = FormType::kOther;
  FormType type_for_efile = FormType::kOther;
  FormType type_for_view = FormType::kOther;
  std::vector<int> destinations;
  std::vector<IndexedField> fields;  // by number, then in the order in which they were drawn
};

using FormsIndex = std::vector<IndexedPage>;

struct IndexOptions {
  bool barcodes_as_other = false;  // the barcode pages of a T1 return belong to no agency
  bool online = false;
  bool with_fields = true;
  // Also the barcode pages that the viewer hides in the older years: a blank form is asked for by
  // its code, and its pages are all there is.
  bool every_page = false;
};

// Whether the viewer gets that page of the table at all.
bool IsShownInViewer(const PageTable& pages, size_t position, bool online);

// Finds the field-info item of a form; null when it has none.
using FieldInfoSource = std::function<const CFormFieldsRdr*(std::string_view form_code)>;

// One entry for each page that is shown.
FormsIndex BuildFormsIndex(const PageTable& pages, const FieldInfoSource& field_info,
                           const IndexOptions& options);

// The index as the host gets it: Windows-1252, without a declaration.
std::string BuildFormsIndexXml(const FormsIndex& index);

}  // namespace quillforge
