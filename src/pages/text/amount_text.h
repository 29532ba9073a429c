// What the composer must know of amounts, which reach it as finished text.

#pragma once

#include <string_view>

namespace quillforge {

// Whether a text is a number with nothing but its signs and separators around it.
bool LooksLikeAmount(std::string_view text);

// An amount as it stands in a cell: the middle part on the anchor, the others beside it.
struct AmountParts {
  std::string_view leading;
  std::string_view middle;  // the decimal mark, the ')' of a whole amount, or nothing
  std::string_view trailing;

  friend bool operator==(const AmountParts&, const AmountParts&) = default;
};

// The parts are views of `text`. Without cents or a ')' all of it is the leading part.
AmountParts SplitAmountCell(std::string_view text);

}  // namespace quillforge
