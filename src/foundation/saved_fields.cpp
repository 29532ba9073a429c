/*
 * Keeps one value for each code: a later Put replaces the earlier one whole, and Get shortens only
 * its own copy, so the stored bytes stay complete.
 */
#include "foundation/saved_fields.h"

#include <algorithm>

namespace quillforge {

void cSaveFld::Put(int code, int type, ByteView value) {
  newest_[code] = {.type = type, .value = Bytes(value.begin(), value.end())};
}

std::optional<SavedField> cSaveFld::Get(int code, size_t limit) const {
  const auto found = newest_.find(code);
  if (found == newest_.end()) return std::nullopt;
  SavedField field = found->second;
  field.value.resize(std::min(field.value.size(), limit));
  return field;
}

}  // namespace quillforge
