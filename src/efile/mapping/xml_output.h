// The XML elements that one page of a map gives, and how they are laid out as text.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "efile/mapping/map_tree.h"

namespace quillforge {

// The map's node must outlive the element.
struct PQ2XmlOut {
  const PQ_Map_Base* map;
  std::string tag;  // with or without its angle brackets; when empty, only the children appear
  std::optional<std::string> value;
  std::vector<PQ2XmlOut> children;

  // Whether this element or one below it has a value.
  bool HasValue() const;

  // Appends the element, unless it is empty and its item does not require it.
  void Write(std::string& out) const;

  // With `own_lines` the tags stand on lines of their own, around what the element holds.
  void WriteStartTag(std::string& out, bool own_lines) const;
  void WriteEndTag(std::string& out, bool own_lines) const;
};

// "</A>" for "A x=1" and for "<A x=1>"; several tags are closed in the order in which they stand.
std::string MakeEndTag(std::string_view tag);

}  // namespace quillforge
