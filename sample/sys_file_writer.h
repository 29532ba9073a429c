// Builds a sectioned system file in memory.

#pragma once

#include <map>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge::sample {

// `sections` holds the content of each section by its number, 0 to 999.
Bytes BuildSysFile(std::string_view magic, int version, const std::map<int, Bytes>& sections);

}  // namespace quillforge::sample
