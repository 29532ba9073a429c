// The size of a form's page.

#pragma once

#include "foundation/settings.h"
#include "platform/geometry.h"

namespace quillforge {

// In thousandths of an inch. T1 forms fill the whole letter sheet from 2024 on.
inline Size GetPageSize() {
  const bool whole_sheet = g_iTaxYear > 2023 && g_iTaxType == TaxType::kT1;
  return whole_sheet ? Size{8500, 11000} : Size{8000, 10500};
}

}  // namespace quillforge
