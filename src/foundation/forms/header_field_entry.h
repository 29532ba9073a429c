// The list of a page's fields and sections, from which the design overlay draws its frames.

#pragma once

#include <cstddef>
#include <type_traits>

namespace quillforge {

inline constexpr size_t kMaxHeaderFields = 900;  // on one page

// Positions and sizes are in grid cells on a classic form, else in thousandths of an inch.
struct HeaderFieldEntry {
  int kind = 0;    // the number of a SectionType (1 to 9), or a FieldType
  int number = 0;  // the table's number, or the field's
  int row = 0;
  int column = 0;
  int width = 0;
  int height_or_picture = 0;  // a section's height, or a field's picture number

  friend bool operator==(const HeaderFieldEntry&, const HeaderFieldEntry&) = default;
};

// Lists go to the temporary forms file and back as plain bytes.
static_assert(std::is_trivially_copyable_v<HeaderFieldEntry>);

}  // namespace quillforge
