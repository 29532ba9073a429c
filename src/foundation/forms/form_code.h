// Form codes: three characters, of which the first names the form's family.

#pragma once

#include <cstddef>
#include <string_view>

#include "platform/ascii.h"

namespace quillforge {

inline constexpr size_t kFormCodeLength = 3;

// Follows a form's code in the key of its field-info item.
inline constexpr char kFieldInfoLetter = 'H';

// Zero for an empty code.
constexpr char FamilyLetter(std::string_view form_code) {
  return form_code.empty() ? '\0' : form_code.front();
}

// Whether the first three characters are one of `codes`, which have one blank between them.
constexpr bool IsFormAmong(std::string_view form_code, std::string_view codes) {
  for (size_t at = 0; at < codes.size(); at += kFormCodeLength + 1) {
    if (form_code.starts_with(codes.substr(at, kFormCodeLength))) return true;
  }
  return false;
}

// Whether a form code names the form `code`, whatever the letters' case.
inline bool IsFormCode(std::string_view form_code, std::string_view code) {
  return StartsWithIgnoringCase(form_code, code);
}

constexpr bool IsQuebecT2FormCode(std::string_view form_code) {
  return IsOneOf(FamilyLetter(form_code), "UXY");
}

}  // namespace quillforge
