/*
 * Cuts the text at its first '~', gathers the sign and the value from what stands before it, and
 * keeps the rest as the note.
 */
#include "pages/macros/field_text.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

bool IsSign(char c) { return IsOneOf(c, "-+=÷±×"_cp1252); }
bool IsValue(char c) { return !IsSign(c) && c != '%'; }

// With no match the search stops at the text's end and the count is 0, which gives an empty view.
std::string_view PartOf(std::string_view text, bool (*belongs)(char)) {
  return text.substr(std::ranges::find_if(text, belongs) - text.begin(),
                     std::ranges::count_if(text, belongs));
}

}  // namespace

FieldText SplitFieldText(std::string_view text) {
  const size_t tilde = text.find('~');
  const std::string_view head = text.substr(0, tilde);
  return {.value = PartOf(head, IsValue),
          .sign = PartOf(head, IsSign),
          .note = tilde == text.npos ? "" : text.substr(tilde + 1),
          .percent = IsOneOf('%', head)};
}

}  // namespace quillforge
