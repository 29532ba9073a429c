// The forms whose code starts with an agency's letter, though they are made for the client or the
// preparer: worksheets, summaries, slips and statements.

#pragma once

#include <string_view>

namespace quillforge {

// Stands in for the first letter of a form that goes to no agency.
inline constexpr char kNonAgencyLetter = 'N';

// In both, only the first three characters count, and their case matters. The short list is the
// one that decides a page's tint and its place in the outline and in the viewer.
bool IsNonAgencyForm(std::string_view form_code);
bool IsNonAgencyFormShortList(std::string_view form_code);

// The form's first letter, or kNonAgencyLetter for one on the short list.
char AgencyLetter(std::string_view form_code);

}  // namespace quillforge
