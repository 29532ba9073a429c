// Viewers drop the blanks at both ends of a text, so those are written as non-breaking ones.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

// Puts a character reference in place of each leading and trailing blank.
std::string ProtectOuterBlanks(std::string_view text);

// The XML writer escapes those references like any other text. This undoes it in a finished page.
std::string UnescapeProtectedBlanks(std::string_view page);

}  // namespace quillforge
