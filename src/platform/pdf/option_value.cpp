/*
 * Puts a backslash before braces and backslashes, so that a}b becomes {a\}b} and OptionList::Text
 * gives back a}b.
 */
#include "platform/pdf/option_value.h"

namespace quillforge {

std::string QuoteOptionValue(std::string_view bytes) {
  std::string quoted;
  quoted.reserve(bytes.size() + 2);
  quoted += '{';
  for (const char c : bytes) {
    if (c == '{' || c == '}' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '}';
  return quoted;
}

}  // namespace quillforge
