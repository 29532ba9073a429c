// One item of a map: what it takes from the return, and the element that it becomes.

#pragma once

#include <cstdint>
#include <string_view>

namespace quillforge {

// A map file may hold any other number; such an item makes no element.
enum class MapItemKind : int32_t {
  kNone = 0,
  kField = 1,          // id: the field number
  kTable = 14,         // id: the table number, or 0 for each row of the enclosing table
  kRow = 100,          // regroups the enclosing table by its own fields; once for each row
  kFieldSet = 101,     // only groups its children
  kPageSet = 102,      // the root of a map page
  kClientValue = 103,  // id: the client keyword
  kFixedText = 104,    // id: where the text lies in the file
  kEmpty = 105,
  kSystemValue = 107,  // id: the value's number
  kPage = 228,         // id: the page code's three characters and a zero byte
};

// The id that matches every field, table or page. The tag then ends in the code that was matched.
inline constexpr int32_t kAnyMapId = -999;

// An item has one option; the numbers are not bits.
namespace map_option {
inline constexpr int32_t kZeroWhenEmpty = 1;
inline constexpr int32_t kFromSummaryPage = 2;
inline constexpr int32_t kNoSeparators = 4;
inline constexpr int32_t kSeparateCents = 8;
inline constexpr int32_t kNoEndTag = 16;
inline constexpr int32_t kLettersAndDigits = 21;
inline constexpr int32_t kBackslashInDate = 22;
inline constexpr int32_t kBlankInDate = 23;
inline constexpr int32_t kNumberBase = 9000;  // plus a length or a count of decimals
}  // namespace map_option

struct MapItem {
  MapItemKind kind = MapItemKind::kNone;
  int32_t id = 0;
  int32_t level = 0;  // an item belongs to the nearest one before it with a smaller level
  uint32_t format = 0;
  int16_t min_occurrences = 0;
  int16_t max_occurrences = 0;  // of client values; 0 for no limit
  int32_t option = 0;
  // The texts belong to the page of the map.
  std::string_view tag;
  std::string_view fixed_text;  // of a kFixedText item
};

}  // namespace quillforge
