// Matches the tree of a map page against the tree of the queue's pages, and so decides which XML
// elements there are, with which tags and values.

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "efile/mapping/map_tree.h"
#include "efile/mapping/mapping_source.h"
#include "efile/mapping/xml_output.h"
#include "efile/queue/element_tree.h"

namespace quillforge {

// Serves one map. The source must outlive it.
class MapMatcher {
 public:
  explicit MapMatcher(const MappingSource& source) : source_(source) {}

  // An element without children, for the queue's node `match` or for none.
  PQ2XmlOut MakeElement(const PQ_Map_Base& map, const PrintQ_Base* match) const;

  // Gives the element the children that its map node finds within `scope`, which may be null.
  // Regroups the tables of which the map wants rows.
  void Build(PQ2XmlOut& element, PrintQ_Base* scope);

  // Nested repetitions multiply, so a damaged map could ask for more than any memory holds. Once
  // the elements are far beyond the size of a real return, no more are built.
  bool exhausted() const { return bytes_built_ > kMaxBytes; }

 private:
  static constexpr size_t kMaxBytes = size_t{128} << 20;

  void Add(PQ2XmlOut& parent, const PQ_Map_Base& map, const PrintQ_Base* match, PrintQ_Base* scope);
  void AddText(PQ2XmlOut& parent, const PQ_Map_Base& map, std::string text);
  void AddClientValues(PQ2XmlOut& parent, const PQ_Map_Base& map);
  void AddRows(PQ2XmlOut& parent, const PQ_Map_Base& map, PrintQ_Base* scope);
  void AddMatches(PQ2XmlOut& parent, const PQ_Map_Base& map, PrintQ_Base& scope);

  std::optional<std::string> ValueOf(const MapItem& item, const PrintQ_Base* match) const;
  std::string FieldText(const MapItem& item, const PrintQ_Base& field) const;
  std::optional<std::string> TextOfAbsentField(const MapItem& item) const;

  const MappingSource& source_;
  size_t bytes_built_ = 0;
};

}  // namespace quillforge
