#include "platform/pdf/structure_tree.h"

#include <algorithm>
#include <initializer_list>

namespace quillforge::pdf {
namespace {

using enum Tag;

// Readers walk the tree by recursion. Beyond this depth a new item becomes a sibling.
constexpr int kMaxDepth = 48;

// In the order of Tag.
constexpr std::string_view kTagNames[] = {
    "Document", "Sect",  "P",     "H1", "H2", "H3", "L",    "LI",   "Lbl",    "LBody",
    "Table",    "THead", "TBody", "TR", "TH", "TD", "Span", "Link", "Figure", "Artifact"};
static_assert(std::size(kTagNames) == static_cast<size_t>(kArtifact) + 1);

bool IsAmong(Tag tag, std::initializer_list<Tag> tags) {
  return std::ranges::find(tags, tag) != tags.end();
}

// For a parent that takes only certain children: the one that can hold whatever it does not take.
std::optional<Tag> UsualChild(Tag parent) {
  if (IsAmong(parent, {kTable, kTHead, kTBody})) return kTR;
  if (parent == kTR) return kTD;
  if (parent == kL) return kLI;
  if (parent == kLI) return kLBody;
  return std::nullopt;
}

// For a tag that cannot stand alone: the table or list that it is a part of.
std::optional<Tag> Whole(Tag part) {
  if (IsAmong(part, {kTHead, kTBody, kTR, kTH, kTD})) return kTable;
  if (IsAmong(part, {kLI, kLBody})) return kL;
  return std::nullopt;
}

bool Takes(Tag parent, Tag child) {
  const std::optional<Tag> usual = UsualChild(parent);
  if (!usual) return !Whole(child);
  return child == *usual || (parent == kTable && IsAmong(child, {kTHead, kTBody})) ||
         (parent == kTR && child == kTH) || (parent == kL && child == kL) ||
         (parent == kLI && child == kLbl);
}

}  // namespace

std::string_view TagName(Tag tag) { return kTagNames[static_cast<size_t>(tag)]; }

std::optional<Tag> FindTag(std::string_view name) {
  const auto* const found = std::ranges::find(kTagNames, name);
  if (found == std::end(kTagNames)) return std::nullopt;
  return static_cast<Tag>(found - kTagNames);
}

Attributes& Element::EditAttributes() {
  if (!attributes) attributes = std::make_unique<Attributes>();
  return *attributes;
}

StructureTree::StructureTree(Element document) { elements_.push_back(std::move(document)); }

int StructureTree::Begin(Element element) {
  const Item& around = items_[current_];
  Item item{current_, around.element, around.artifact || element.tag == kArtifact};
  if (!item.artifact) {
    while (elements_[item.element].depth >= kMaxDepth)
      item.element = elements_[item.element].parent;
    const int home = HomeFor(element.tag, item.element);
    item.element = Append(std::move(element), home);
  }
  items_.push_back(item);
  return current_ = static_cast<int>(items_.size() - 1);
}

std::optional<Tag> StructureTree::AddContent(int page, int content_id) {
  const Item& item = items_[current_];
  if (item.artifact || current_ == kRoot) return std::nullopt;

  // Bare content may stand wherever a span may, but a section only groups other elements.
  const int home = elements_[item.element].tag == kSect ? Supply(kP, item.element)
                                                        : HomeFor(kSpan, item.element);
  elements_[home].kids.push_back({Kid::Kind::kContent, content_id, page});
  return elements_[home].tag;
}

void StructureTree::AddAnnotation(int page, int annotation) {
  int home = items_[current_].element;
  if (elements_[home].tag != kLink) {
    home = Append({.tag = kLink, .supplied = true}, HomeFor(kLink, home));
  }
  elements_[home].kids.push_back({Kid::Kind::kAnnotation, annotation, page});
}

// The element that takes a `tag` begun in `parent`. A row begun in a cell that was never ended is
// the next row of that table, so the way up is tried before anything is supplied.
int StructureTree::HomeFor(Tag tag, int parent) {
  if (const std::optional<Tag> whole = Whole(tag)) {
    for (int above = parent; above != kRoot; above = elements_[above].parent) {
      if (Takes(elements_[above].tag, tag)) return above;
      if (elements_[above].tag == *whole) break;
    }
  }
  while (!Takes(elements_[parent].tag, tag)) {
    const std::optional<Tag> usual = UsualChild(elements_[parent].tag);
    parent = Supply(usual ? *usual : *Whole(tag), parent);
  }
  return parent;
}

// Neighbours that need the same wrapping share it.
int StructureTree::Supply(Tag tag, int parent) {
  const std::vector<Kid>& kids = elements_[parent].kids;
  if (!kids.empty() && kids.back().kind == Kid::Kind::kElement) {
    const Element& last = elements_[kids.back().number];
    if (last.supplied && last.tag == tag) return kids.back().number;
  }
  return Append({.tag = tag, .supplied = true}, parent);
}

int StructureTree::Append(Element element, int parent) {
  const auto number = static_cast<int>(elements_.size());
  element.parent = parent;
  element.depth = elements_[parent].depth + 1;
  elements_.push_back(std::move(element));
  elements_[parent].kids.push_back({Kid::Kind::kElement, number});
  return number;
}

}  // namespace quillforge::pdf
