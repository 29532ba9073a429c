#include "foundation/datafiles/catalog_index.h"

#include <algorithm>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kIndexTag = "CAT_HDR";
constexpr int kIndexHeaderSize = 24;
constexpr int kItemSize = 20;

constexpr std::string_view kTrailerTag = "<CATLOGPOS>";
constexpr int kTrailerSize = 16;

CatalogItem ReadItem(ByteReader& reader) {
  CatalogItem item;
  item.type = CatalogItemType{reader.I32()};
  reader.Skip(2);
  item.id = reader.FixedText(kCatalogIdLength);
  reader.Skip(2);
  item.offset = reader.I32();
  item.length = reader.I32();
  return item;
}

}  // namespace

bool CatalogIndex::ReadIndex(File& file) {
  items_.clear();
  const Bytes stored_header = file.ReadExactly(kIndexHeaderSize).value_or(Bytes());
  ByteReader header(stored_header);
  header.Skip(4);  // its own size
  if (header.FixedText(kIndexTag.size() + 1) != kIndexTag) return false;
  const size_t count = header.U32();
  header.Skip(4);  // the size of an item
  flag_ = header.U8();

  const std::optional<Bytes> stored_items = file.ReadExactly(count * kItemSize);
  if (!stored_items) return false;
  for (ByteReader reader(*stored_items); !reader.at_end();) items_.push_back(ReadItem(reader));
  return true;
}

bool CatalogIndex::WriteIndex(File& file) const {
  ByteWriter index;
  index.I32(kIndexHeaderSize).ZeroEndedText(kIndexTag).U32(items_.size()).I32(kItemSize).U8(flag_);
  index.PadTo(kIndexHeaderSize);
  for (const CatalogItem& item : items_) {
    index.I32(static_cast<int32_t>(item.type)).Zeros(2).FixedText(item.id, kCatalogIdLength);
    index.Zeros(2).I32(item.offset).I32(item.length);
  }
  return file.WriteAll(index.bytes());
}

std::optional<int32_t> CatalogIndex::ReadTrailer(File& file) {
  const int size = file.Size();
  if (size <= kIndexHeaderSize + kTrailerSize) return std::nullopt;
  const Bytes stored = file.ReadAt(size - kTrailerSize, kTrailerSize).value_or(Bytes());
  if (!AsText(stored).starts_with(kTrailerTag)) return std::nullopt;
  return ByteReader(stored).At(kTrailerTag.size() + 1).I32();
}

bool CatalogIndex::WriteTrailer(File& file, int32_t index_offset) {
  return std::cmp_greater(file.Seek(0, SeekOrigin::kEnd), kCatalogHeaderSize) &&
         file.WriteAll(ByteWriter().ZeroEndedText(kTrailerTag).I32(index_offset).bytes());
}

const CatalogItem* CatalogIndex::FindItem(CatalogItemType type, std::string_view id) const {
  const auto found = std::ranges::find_if(items_, [&](const CatalogItem& item) {
    return item.type == type && EqualsIgnoringCase(item.id, id.substr(0, kCatalogIdLength));
  });
  return found == items_.end() ? nullptr : &*found;
}

void CatalogIndex::PutItem(CatalogItem item) {
  if (const CatalogItem* earlier = FindItem(item.type, item.id)) {
    items_[earlier - items_.data()] = std::move(item);
  } else {
    AppendItem(std::move(item));
  }
}

void CatalogIndex::AppendItem(CatalogItem item) {
  items_.push_back(std::move(item));
  flag_ = 0;
}

}  // namespace quillforge
