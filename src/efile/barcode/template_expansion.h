// Expands a barcode-data template: its bytes are copied, its value markers become enumeration texts
// or the lines of one of the return's paragraphs, and its token markers become token texts.
//
//   value marker  "<~E" set item length   (the numbers ended by any non-digit)
//   token marker  "<~D" code "/" length
//
// The expansion keeps no state between calls, and one thread uses it at a time.

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"

namespace quillforge {

// Where the markers of a template find their texts.
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;

  // The lines of the paragraph keyed "keyword:instance", in order; none when there is no such
  // paragraph.
  virtual std::span<const std::string> GetParagraphLines(int keyword, int instance) const = 0;

  // The Windows-1252 text of the forms file's token record "W" + `code` + the language's letter;
  // empty when there is none.
  virtual std::string GetTokenText(std::string_view code, Language language) const = 0;
};

struct ExpansionOptions {
  char language = 'E';  // 'F' reads the French texts, any other letter the English ones
  int tax_year = 0;
  TaxType tax_type = TaxType::kNone;
  bool keep_0001 = false;  // records "0001" of paragraph lines are dropped without it
};

struct Expansion {
  size_t written = 0;
  bool complete = true;  // false when the output filled up before the template ended
};

// Writes into `output`, which is not zero-terminated, and stops while more than 3 bytes are left.
// Without a source, paragraphs and tokens give nothing.
Expansion ExpandTemplate(const TemplateSource* source, const ExpansionOptions& options,
                         std::string_view template_text, std::span<char> output);

}  // namespace quillforge
