// Writes an amount of money with the separators and the sign that its field or form asks for.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/format/format_context.h"

namespace quillforge {

enum class AmountMode : int {
  kCents = 0,      // a value in cents, with two decimals
  kTruncated = 1,  // a value in cents, as whole dollars
  kRounded = 2,    // the same, rounded half away from zero
  kDollars = 3,    // a value in dollars
};

struct AmountFormat {
  AmountMode mode = AmountMode::kCents;
  int separator_style = kDefaultSeparatorStyle;
  int negative_style = 0;  // 0 leaves it to the form
  size_t capacity = std::string::npos;
};

struct FormattedAmount {
  std::string text;

  // Where amounts are aligned: at the decimal mark, or else behind the last digit.
  int decimal_position = 0;
};

// Forms of page kind 6 show nothing for 0.
FormattedAmount FormatAmount(const FormatContext& context, int64_t value,
                             const AmountFormat& format = {});

}  // namespace quillforge
