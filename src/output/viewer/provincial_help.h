// The help site's names for the provincial T1 forms, their sections and their provinces.

#pragma once

#include <optional>
#include <string_view>

namespace quillforge {

// What the names of the form's help pages start with, such as "ON_428".
std::optional<std::string_view> FindProvincialPrefix(std::string_view form_code);

// The rest of the page's name, for a line that has no page of its own.
std::optional<std::string_view> FindHelpAnchor(std::string_view form_code, int line);

// The site's spelling of a form descriptor's province. Quebec has a site of its own.
std::optional<std::string_view> FindHelpProvince(std::string_view province_code);

}  // namespace quillforge
