/*
 * Looks a form's item up by key; the first request reads it through the given return and parses it
 * into a reader, and later ones get that same reader.
 */
#include "pages/form_cache.h"

#include <utility>

#include "pages/return_view.h"

namespace quillforge {

template <typename Reader>
const Reader* FormCache::Find(Readers<Reader>& readers, std::string_view key, ReturnView& source) {
  auto known = readers.find(key);
  if (known == readers.end()) {
    std::optional<Bytes> item = source.GetFormRecord(key);
    known = readers.try_emplace(std::string(key)).first;
    // Built inside the map's node, which later insertions don't move, so the pointer returned
    // below stays good.
    if (item) known->second.emplace(std::move(*item));
  }
  return known->second ? &*known->second : nullptr;
}

const CFormRdr* FormCache::Layout(std::string_view key, ReturnView& source) {
  return Find(layouts_, key, source);
}

const CFormFieldsRdr* FormCache::FieldInfo(std::string_view key, ReturnView& source) {
  return Find(field_infos_, key, source);
}

}  // namespace quillforge
