// What the pieces of the layout work on while one print queue is interpreted. They call one
// another in one direction only:
//
//   QueueInterpreter   the order of events
//     form_loader      a form start: reads the blank form
//     FieldPlacer      a field record: finds the field and words its value
//       FieldWriter    takes the value to its section, which may complete a line
//         TableFlow    writes sections, and breaks pages
//           header_fields, carried_totals   add their values to a section on its way out
//             phrase_page, PageStore        the page itself

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/character_grid.h"
#include "engine/layout/form_state.h"
#include "engine/layout/forms_catalogue.h"
#include "engine/layout/page_store.h"
#include "engine/layout/saved_values.h"
#include "engine/layout/section_store.h"
#include "engine/queue/print_log.h"
#include "engine/return_data.h"
#include "foundation/file.h"
#include "foundation/forms/definition_item.h"
#include "pages/formdef/field_reader.h"
#include "pages/formdef/layout_reader.h"

namespace quillforge {

class TaxBarcode;

// What was read for the current form. Each type of form has only some of it.
struct BlankForm {
  std::optional<SectionStore> sections;  // table forms and letters

  // Classic forms.
  std::vector<GridFieldRec> grid_fields;
  CharacterGrid grid;  // of a grid form
  Bytes record;        // of a table form: the compressed sections that `directory` points to
  SectionDirectory directory;

  // XML forms.
  std::optional<CFormFieldsRdr> fields;
  std::optional<CFormRdr> layout_item;  // only where tables can stand side by side

  // Letter files.
  std::string letter_path;
  File letter_file;
};

struct Layout {
  const ReturnData& tax_return;
  FormState& form;
  PrintLog& log;
  FormsCatalogue& catalogue;
  PageStore& pages;
  SavedValues& saved;
  TaxBarcode* barcode = nullptr;  // the return's; it adds the pages of the Quebec barcodes
  BlankForm blank;

  // In thousandths of an inch: the width of each side-by-side column, and where the current one
  // starts.
  int StripWidth() const {
    const int strips = form.desc.table_columns;
    return strips > 1 ? tax_return.page_size.width / strips : tax_return.page_size.width;
  }
  int StripOffset() const { return form.table.strip * StripWidth(); }

  // Whether the rules that statements have had since 2000 hold for the current form.
  bool IsModernStatement() const { return form.is_statement() && tax_return.tax_year >= 2000; }
};

}  // namespace quillforge
