// The markup in enumeration texts.
//
// The byte 0x98 stands for the year; a sign and a number behind it are added, and a '/' directly
// behind it only ends the mark. "~p" and "~/p" enclose a passage that is printed, "~e" and "~/e"
// one that is not; both come in either letter case.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

// The text as it is printed in `year`.
std::string ResolveEnumMarkup(std::string_view text, int year);

}  // namespace quillforge
