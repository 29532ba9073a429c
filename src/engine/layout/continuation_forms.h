// Some slips are printed several to a page. The further copies are laid out as forms of their own,
// whose codes start with '_', and are drawn on the page of the first.

#pragma once

#include <optional>
#include <string_view>

#include "engine/return_data.h"

namespace quillforge {

// Each form is counted by one of the two numbers; 0 means that it is not a further copy.
struct CopyNumbers {
  int a = 0;
  int b = 0;
};

struct Continuation {
  std::string_view suffix;  // the code of the continuing form
  int field_offset = 0;     // what that copy adds to its field numbers
};

std::optional<Continuation> GetContinuationSuffix(const ReturnData& tax_return,
                                                  std::string_view form_code, CopyNumbers copy);

}  // namespace quillforge
