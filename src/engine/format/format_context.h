// What the wording of a value depends on: the return, its forms file and the form being laid out.

#pragma once

#include <cstdint>

#include "foundation/forms/form_desc.h"
#include "foundation/tax_types.h"

namespace quillforge {

// Cheap to make, and meant to be made for each value: it only refers to the descriptor.
struct FormatContext {
  const FormDesc& form;
  Language language = Language::kEnglish;  // of the form
  TaxType tax_type = TaxType::kT1;
  int tax_year = 0;
  int forms_year = 0;
  uint32_t forms_version = 0;        // of the forms file, as the form state holds it
  bool globals_form = false;         // the form only saves values for later forms
  bool title_in_stored_map = false;  // the form's texts are in the stored character map
  bool text_is_windows = false;      // the return's texts are not

  // Whether a text for this form must be in the stored character map.
  bool WantsStoredMap() const { return globals_form ? !text_is_windows : title_in_stored_map; }
};

}  // namespace quillforge
