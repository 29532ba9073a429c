// The size of a form's page.

#pragma once

#include "foundation/settings.h"
#include "platform/geometry.h"

namespace quillforge {

// T1 forms fill the whole letter sheet from 2024 on.
inline bool FormsFillTheSheet() { return g_iTaxYear > 2023 && g_iTaxType == TaxType::kT1; }

// In thousandths of an inch.
inline Size GetPageSize() { return FormsFillTheSheet() ? Size{8500, 11000} : Size{8000, 10500}; }

}  // namespace quillforge
