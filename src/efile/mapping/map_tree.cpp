#include "efile/mapping/map_tree.h"

#include <algorithm>
#include <span>

namespace quillforge {
namespace {

constexpr size_t kMaxColumns = 1000;

// Bounds the recursion of everything that walks the tree.
constexpr int kMaxDepth = 100;

// Item 0 of a page is a base that makes no node.
constexpr size_t kPageSetItem = 1;

bool MakesNode(MapItemKind kind) {
  using enum MapItemKind;
  constexpr MapItemKind kNodeKinds[] = {kField,       kTable,     kRow,   kFieldSet,   kPage,
                                        kClientValue, kFixedText, kEmpty, kSystemValue};
  return std::ranges::find(kNodeKinds, kind) != std::end(kNodeKinds);
}

bool BuildChildren(PQ_Map_Base& parent, std::span<const MapItem>& rest, int depth);

// Takes the next item with all that is below it. The items below one that makes no node stay in
// `rest`, and so go to the same parent.
bool TakeChild(PQ_Map_Base& parent, std::span<const MapItem>& rest, int depth) {
  MapItem item = rest.front();
  rest = rest.subspan(1);
  if (!MakesNode(item.kind)) return true;
  if (item.kind == MapItemKind::kRow || item.kind == MapItemKind::kFieldSet) item.id = 0;
  return depth < kMaxDepth &&
         BuildChildren(parent.children.emplace_back(PQ_Map_Base{item}), rest, depth + 1);
}

bool BuildChildren(PQ_Map_Base& parent, std::span<const MapItem>& rest, int depth) {
  while (!rest.empty() && rest.front().level > parent.item.level) {
    if (!TakeChild(parent, rest, depth)) return false;
  }
  return true;
}

}  // namespace

std::vector<int32_t> PQ_Map_Base::GetFieldIds() const {
  std::vector<int32_t> ids;
  const auto add = [&ids](const MapItem& column) {
    if (column.kind == MapItemKind::kField && ids.size() < kMaxColumns) ids.push_back(column.id);
  };
  for (const PQ_Map_Base& child : children) {
    add(child.item);
    if (child.item.kind != MapItemKind::kFieldSet) continue;
    for (const PQ_Map_Base& member : child.children) add(member.item);
  }
  return ids;
}

std::optional<PQ_Map_PageSet> BuildMapTree(const PQMapPage& page) {
  if (page.items.size() <= kPageSetItem) return PQ_Map_PageSet();
  PQ_Map_PageSet tree = {.root = {page.items[kPageSetItem]}};
  PQ_Map_Base& root = tree.root;
  tree.has_page_set_item = root.item.kind == MapItemKind::kPageSet;
  root.item.kind = MapItemKind::kPageSet;
  root.item.id = 0;

  // The first child alone may stand at the root's own level.
  std::span<const MapItem> rest = std::span(page.items).subspan(kPageSetItem + 1);
  if (!rest.empty() && rest.front().level == root.item.level && !TakeChild(root, rest, 0)) {
    return std::nullopt;
  }
  if (!BuildChildren(root, rest, 0)) return std::nullopt;
  return tree;
}

}  // namespace quillforge
