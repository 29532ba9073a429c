// Gives a value of the return the form that its map item asks for: a date, an amount, a text of
// limited length, and so on.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "efile/mapping/map_item.h"

namespace quillforge {

// Free text; when it is long, it stands on a line of its own.
inline constexpr uint32_t kLongTextFormat = 2;

// XML character data for the stored `text`, or nothing when the element has no value. An empty
// value is still a value.
std::optional<std::string> PQ2XmlOut_FormatValue(std::string_view text, const MapItem& item);

}  // namespace quillforge
