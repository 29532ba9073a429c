// The size of a form's page, and the unit that forms measure in.

#pragma once

#include "foundation/settings.h"
#include "platform/geometry.h"

namespace quillforge {

// T1 forms fill the whole letter sheet from 2024 on.
inline bool FormsFillTheSheet() { return g_iTaxYear > 2023 && g_iTaxType == TaxType::kT1; }

// Form units are thousandths of an inch.
inline constexpr int kFormUnitsPerInch = 1000;
inline constexpr int kPointsPerInch = 72;

// Truncated towards zero.
constexpr int WholePoints(int form_units) {
  return form_units * kPointsPerInch / kFormUnitsPerInch;
}

// In form units.
inline Size GetPageSize() { return FormsFillTheSheet() ? Size{8500, 11000} : Size{8000, 10500}; }

}  // namespace quillforge
