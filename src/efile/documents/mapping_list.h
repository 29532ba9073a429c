// A mapping list is the template of a document's body. "{NAME}" stands for the XML of that map, and
// a block "[...]" appears only when one of its maps gives something. A map writes "{OAB}" and
// "{CAB}" for angle brackets that are to pass unescaped.

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillforge {

struct ExpandedList {
  std::string text;
  std::string first_map;  // what the first map outside the blocks gave
};

using MapRunner = std::function<std::string(std::string_view name)>;

// An opening bracket or brace that is never closed is dropped.
ExpandedList ExpandMappingList(std::string_view list, const MapRunner& run_map);

}  // namespace quillforge
