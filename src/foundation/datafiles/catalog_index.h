// The index at the end of a drill-down catalogue, and the trailer that says where it starts.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file.h"

namespace quillforge {

// A catalogue may hold sets of any other type.
enum class CatalogItemType : int32_t { kDrillDown = 1, kCalc = 2, kCodeTable = 3 };

inline constexpr size_t kCatalogHeaderSize = 60;
inline constexpr size_t kCatalogIdLength = 4;

struct CatalogItem {
  CatalogItemType type{};
  std::string id;  // up to kCatalogIdLength characters
  int32_t offset = 0;
  int32_t length = 0;
};

class CatalogIndex {
 public:
  // Both work at the file's position.
  bool ReadIndex(File& file);
  bool WriteIndex(File& file) const;

  // The offset of the index; nothing for a file without a trailer.
  static std::optional<int32_t> ReadTrailer(File& file);
  // Writes at the end of a file that holds more than its header.
  static bool WriteTrailer(File& file, int32_t index_offset);

  // Identifiers are equal whatever their letter case. Null when there is no such item.
  const CatalogItem* FindItem(CatalogItemType type, std::string_view id) const;

  // Replaces the item of the same type and identifier, if there is one.
  void PutItem(CatalogItem item);
  void AppendItem(CatalogItem item);

 private:
  std::vector<CatalogItem> items_;
  uint8_t flag_ = 0;  // as it was read, until an item is added
};

}  // namespace quillforge
