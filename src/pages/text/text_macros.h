// The words in braces that a form's text may hold, such as {year}, {pagexofy} and {rtarrow}.

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"

namespace quillforge {

// What the words stand for on the page being drawn.
struct TextMacroValues {
  Language language = Language::kEnglish;
  int tax_year = 0;
  int form_year = 0;
  int product_code = 0;
  int page_number = 0;
  std::function<int()> count_form_pages;  // walks the page table, so it is asked only on need
  int table_id = 0;
  int loop_row = 0;
  std::string_view destination_name;
  std::string_view system_text;
  bool tick_as_letter = false;  // where nobody knows the place for the picture of a tick
};

// A word that is drawn by a page macro, over the blanks that it left in the text.
struct TextSymbol {
  int macro = 0;
  size_t position = 0;    // of the word in the text as it was given, behind its brace
  std::string_view name;  // of the picture of {image...}; a view of that text
};

struct ExpandedText {
  std::string text;
  std::optional<TextSymbol> symbol;  // the last one, when there are several
};

// Whether ExpandTextMacros can have anything to do. Few texts do.
bool MayHoldTextMacros(std::string_view text);

// Also turns tabs and the byte 127 into blanks. Braces that are no macro show that the text was
// not written with macros in mind: it then stays as it is.
ExpandedText ExpandTextMacros(std::string_view text, const TextMacroValues& values);

}  // namespace quillforge
