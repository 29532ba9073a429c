// The texts by which the field registry knows pages: "T11 0 1" is the form's code, the page within
// the form from 0, and the form's instance.

#pragma once

#include <string>
#include <string_view>

#include "foundation/forms/page_entry.h"

namespace quillforge {

std::string PageKey(std::string_view form_code, int page_in_form, int instance);

inline std::string PageKeyOf(const PageEntry& page) {
  return PageKey(page.form_code, page.page_in_form, page.instance);
}

// The parts of a key. A number that is missing is 0, but -1 in an empty key.
std::string GetFormIDFromKey(std::string_view key);
int GetFormPageFromKey(std::string_view key);
int GetInstanceFromKey(std::string_view key);

// The key without its page, such as "T11 1"; empty for an empty key.
std::string GetFormInstanceKey(std::string_view key);

}  // namespace quillforge
