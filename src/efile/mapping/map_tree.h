// The items of a map page as the tree that their levels describe. Its texts point into the page,
// which must outlive it.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "efile/mapping/map_file.h"
#include "efile/mapping/map_item.h"

namespace quillforge {

struct PQ_Map_Base {
  MapItem item;
  std::vector<PQ_Map_Base> children;

  // A container matches nothing in the print queue; it is there for its children.
  bool IsContainer() const { return item.id == 0; }

  // The columns of a row: its own fields and those of its field sets.
  std::vector<int32_t> GetFieldIds() const;
};

struct PQ_Map_PageSet {
  PQ_Map_Base root;
  bool has_page_set_item = false;  // without it, the item in its place serves as the root
};

// Nothing when the items nest deeper than a sound map does.
std::optional<PQ_Map_PageSet> BuildMapTree(const PQMapPage& page);

}  // namespace quillforge
