// The plain data of a return: what it is, how the job wants it, and what the host handed over.
// CTaxRet owns it; the layout and the pages only read it.

#pragma once

#include <optional>
#include <string_view>

#include "foundation/forms/form_code.h"
#include "foundation/page_size.h"
#include "foundation/queue/client_block.h"
#include "foundation/queue/client_info.h"
#include "foundation/queue/paragraph_map.h"
#include "foundation/selection/form_types.h"
#include "foundation/tax_types.h"
#include "pages/page_geometry.h"
#include "platform/bytes.h"

namespace quillforge {

struct ReturnOptions {
  bool return_data = false;     // a printed or filed copy, as opposed to pages for a screen
  int sort_list = 0;            // the number of the list that orders the pages
  int copy_kind = 0;            // 0 for an ordinary copy, 3 for blank forms
  bool selected_pages = false;  // each page's own flag says whether it is printed
  std::optional<Language> forced_language;  // of every form but the letters
};

// The return copies none of these: they must outlive its Release.
struct ReturnInputs {
  int client_number = 1;
  ByteView queue;
  ByteView fields;  // the data of the federal barcodes; empty when there is none
  ByteView second_buffer;
  std::string_view paragraphs;
  std::string_view header_text;
};

// What an export says about the program code in the header lines.
struct HeaderCodeInputs {
  int selector = 0;
  bool program_code_flag = false;
};

// A developer's switches. No export turns them on.
struct TraceSwitches {
  bool log = false;
  char mode_letter = ' ';  // 'T' also draws the test-mode decorations

  bool test_mode() const { return mode_letter == 'T'; }
  bool writes_files() const { return log || test_mode(); }
};

struct ReturnData {
  int tax_year = 0;
  TaxType tax_type = TaxType::kNone;
  int forms_year = 0;  // of the newest data files that serve the tax year
  int product_code = ProductCode(Edition::kConsumer, Language::kEnglish);

  ReturnOptions options;
  HeaderCodeInputs header_code;
  TraceSwitches trace;
  Size page_size = GetPageSize();  // upright, in thousandths of an inch
  OutputGeometry geometry = {.cell = {.width = 8, .height = 14}, .tinted = true};

  ReturnInputs inputs;
  PrintRec client_block;
  ClientExtension extension;
  ClientInfo client;
  ParagraphMap paragraphs;

  Language language() const { return client.language.value_or(Language::kEnglish); }

  // Quebec takes the forms of a corporation in French only.
  bool MustBeFrench(std::string_view form_code) const {
    return tax_type == TaxType::kT2 && tax_year >= 2003 && options.return_data &&
           geometry.destination == kQuebecDestination && IsQuebecT2FormCode(form_code);
  }

  // Whether every dollar field is shown without cents, whatever the field itself says.
  bool InWholeDollars() const {
    return tax_type == TaxType::kT2 || (tax_type == TaxType::kT5013 && tax_year < 2014);
  }
};

}  // namespace quillforge
