// What the forms file and the form map share: items found through a sorted index.
//
// Bytes 8 to 15 of the header give the offset and the size of the index. An entry of 12 bytes holds
// a key, and the offset and the length of its item. The index is kept in memory, the items are not.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/file.h"
#include "platform/bytes.h"

namespace quillforge {

struct IndexEntry {
  std::array<char, 4> key_bytes = {};
  uint32_t offset = 0;
  uint32_t length = 0;

  std::string_view key() const { return {key_bytes.data(), key_bytes.size()}; }
};

// Below, at or above 0 as `key` sorts before, with or behind the entry.
using KeyComparison = int (*)(std::string_view key, const IndexEntry& entry);

// Compares `length` unsigned bytes. A shorter key is padded with zero bytes.
int CompareKeyBytes(std::string_view key, const IndexEntry& entry, size_t length);

class KeyedFile {
 public:
  static constexpr int kOpenFlags = kOpenBinary | kOpenRandomAccess;

  // Nothing unless the header and the index lie whole within the file.
  static std::optional<KeyedFile> Load(File file, size_t header_size, KeyComparison compare);

  ByteView header() const { return header_; }
  std::span<const IndexEntry> index() const { return index_; }

  const IndexEntry* Find(std::string_view key) const;

  // The item, cut to `limit` bytes. Empty when it is absent, or the file ends before those do.
  Bytes Read(std::string_view key, size_t limit) const;

 private:
  KeyedFile() = default;

  mutable File file_;  // every read seeks first, so its position is no part of our state
  Bytes header_;
  std::vector<IndexEntry> index_;
  KeyComparison compare_ = nullptr;
};

}  // namespace quillforge
