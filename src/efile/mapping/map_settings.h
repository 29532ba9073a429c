// The named values that a map file holds beside its maps.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "efile/mapping/map_error.h"

namespace quillforge {

// Opens the file for this one value. The name's letter case is ignored; a value of more than
// `max_length` characters counts as absent.
MapValue PQ2Xml_LookupMapValue(const std::string& map_path, std::string_view name,
                               size_t max_length);

}  // namespace quillforge
