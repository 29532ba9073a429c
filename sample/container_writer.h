// Builds a container file of return data in memory.

#pragma once

#include <cstddef>
#include <map>

#include "platform/bytes.h"

namespace quillforge::sample {

// `sections` holds the content of each section by its number (see CSectionMap). They are packed
// behind a directory that has `free_entries` entries to spare.
Bytes BuildContainerFile(int tax_year, const std::map<int, Bytes>& sections,
                         size_t free_entries = 4);

}  // namespace quillforge::sample
