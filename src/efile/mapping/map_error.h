// How work on a map file ends.

#pragma once

#include <optional>
#include <string>

namespace quillforge {

// The numbers appear in diagnostics.
enum class MapError : int {
  kNone = 0,
  kNoSuchMap = -1,  // or the map's last page lacks its page-set item
  kNoSuchMember = 97,
  kEmptyFamily = 98,
  kNoQueue = 99,
  kFileMissing = 2001,
  kFileDamaged = 2100,
};

// Whether a part of the return may be missing from the XML. A mapping list may name maps that its
// year does not have, so an absent map is no failure.
constexpr bool IsFailure(MapError error) {
  return error != MapError::kNone && error != MapError::kNoSuchMap;
}

// After a failure the text is incomplete and must not be filed.
struct XmlText {
  std::string text;
  MapError error = MapError::kNone;
};

// A setting of a map file. One that is merely absent is no error.
struct MapValue {
  std::optional<std::string> value;
  MapError error = MapError::kNone;
};

}  // namespace quillforge
