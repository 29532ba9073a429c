// Building the option lists that PdfDocument takes.
//
// A list is a blank-separated series of `name=value` or `name value`; a last name without a value
// means true, and names ignore case. A value is one word, or anything between balanced braces,
// which may be a list in its turn. A backslash makes the next byte plain.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

// Any bytes as one plain value, the enclosing braces included:
//   "tag={tagname=Span alt=" + QuoteOptionValue(run) + "}"
// Every text that we did not write ourselves goes into a list this way.
std::string QuoteOptionValue(std::string_view bytes);

}  // namespace quillforge
