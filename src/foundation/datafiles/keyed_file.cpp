#include "foundation/datafiles/keyed_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/byte_reader.h"

namespace quillforge {
namespace {

constexpr size_t kIndexPlaceOffset = 8;
constexpr size_t kEntrySize = 12;

std::vector<IndexEntry> ParseIndex(ByteView bytes) {
  std::vector<IndexEntry> index(bytes.size() / kEntrySize);
  ByteReader reader(bytes);
  for (IndexEntry& entry : index) {
    for (char& byte : entry.key_bytes) byte = reader.Char();
    entry.offset = reader.U32();
    entry.length = reader.U32();
  }
  return index;
}

}  // namespace

int CompareKeyBytes(std::string_view key, const IndexEntry& entry, size_t length) {
  decltype(entry.key_bytes) padded = {};
  key.copy(padded.data(), padded.size());
  return std::memcmp(padded.data(), entry.key_bytes.data(), std::min(length, padded.size()));
}

std::optional<KeyedFile> KeyedFile::Load(File file, size_t header_size, KeyComparison compare) {
  std::optional<Bytes> header = file.ReadAt(0, header_size);
  if (!header) return std::nullopt;
  ByteReader place = ByteReader(*header).At(kIndexPlaceOffset);
  const int64_t index_offset = place.U32();
  const size_t index_size = place.U32();
  const std::optional<Bytes> index = file.ReadAt(index_offset, index_size);
  if (!index || index_offset > file.Size()) return std::nullopt;

  KeyedFile loaded;
  loaded.file_ = std::move(file);
  loaded.header_ = std::move(*header);
  loaded.index_ = ParseIndex(*index);
  loaded.compare_ = compare;
  return loaded;
}

const IndexEntry* KeyedFile::Find(std::string_view key) const {
  const auto entry = std::ranges::partition_point(
      index_, [&](const IndexEntry& candidate) { return compare_(key, candidate) > 0; });
  return entry != index_.end() && compare_(key, *entry) == 0 ? &*entry : nullptr;
}

Bytes KeyedFile::Read(std::string_view key, size_t limit) const {
  const IndexEntry* entry = Find(key);
  if (entry == nullptr || limit == 0) return {};
  return file_.ReadAt(entry->offset, std::min<size_t>(entry->length, limit)).value_or(Bytes());
}

}  // namespace quillforge
