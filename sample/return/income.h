// The figures of the second page, for the forms that repeat them.

#pragma once

#include <cstdint>

#include "foundation/tax_types.h"

namespace quillforge::sample {

// The field's number is the first three digits of its line number. A line without an amount stays
// empty.
struct IncomeLine {
  int field;
  Bilingual label;  // in UTF-8
  int64_t cents = 0;
};

// Throws when the page has no such field.
const IncomeLine& IncomeLineOf(int field);

}  // namespace quillforge::sample
