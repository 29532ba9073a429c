// The resource library's texts and its one entry point.

#include "resources/library/resources.h"

#include <algorithm>

#include "foundation/images/resource_entry.h"

namespace quillforge {
namespace {

// The names of the print destinations.
constexpr Resource kStrings[] = {
    {14, "Review copy"},
    {1107, "Client copy"},
    {58193, "Federal\ngovernment"},
    {58194, "Quebec\ngovernment"},
    {58195, "Federal\nelectronic filing"},
    {58196, "Alberta\ngovernment"},
    {58197, "Quebec\nelectronic filing"},
    {58198, "Other\nrecipients"},
    {58199, "Office copy"},
    {58200, "Archive copy"},
    {58202, "Signature copy"},
    {58203, "Preparer copy"},
};

// An id that is not in the table gives an empty result instead of an error, so callers can tell a
// miss by it.
ResourceData Find(std::span<const Resource> resources, int id) {
  const auto found = std::ranges::find(resources, id, &Resource::id);
  if (found == resources.end()) return {};
  return {found->bytes.data(), found->bytes.size()};
}

}  // namespace

// Strings and bitmaps are searched separately, so an id needs to be unique only within its kind.
// Every kind other than kString goes to the bitmaps.
ResourceData QuillforgeFindResource(ResourceKind kind, int id) {
  return kind == ResourceKind::kString ? Find(kStrings, id) : Find(Bitmaps(), id);
}

}  // namespace quillforge
