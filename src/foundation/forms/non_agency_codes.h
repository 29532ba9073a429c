// The forms that bear an agency's family letter although no agency receives them.

#pragma once

#include <algorithm>
#include <string_view>

namespace quillforge {

// Only the first three characters of the code count.
constexpr bool IsNonAgencyFormShortList(std::string_view code) {
  constexpr std::string_view kCodes[] = {"A77", "A54", "S16", "S31", "S45", "SA3", "S62"};
  return std::ranges::find(kCodes, code.substr(0, 3)) != std::end(kCodes);
}

}  // namespace quillforge
