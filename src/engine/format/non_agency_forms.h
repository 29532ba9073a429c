// The forms whose code starts with an agency's letter, though they are made for the client or the
// preparer: worksheets, summaries, slips and statements.

#pragma once

#include <string_view>

namespace quillforge {

// Only the first three characters count, and their case matters.
bool IsNonAgencyForm(std::string_view form_code);

}  // namespace quillforge
