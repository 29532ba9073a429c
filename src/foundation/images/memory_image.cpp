#include "foundation/images/memory_image.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "platform/ascii.h"

namespace quillforge {

struct MemoryImage::Entry {
  Entry(Bytes owned, const CBitmap* lent) : file(std::move(owned)), bitmap(lent) {
    table.emplace(id, this);
  }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() { table.erase(id); }

  static const Entry* Find(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return nullptr;
    const auto found = table.find(LeadingInt64(name.substr(prefix.size())).value_or(0));
    return found == table.end() ? nullptr : found->second;
  }

  static inline std::map<int64_t, const Entry*> table;
  // No id is given twice, so a stale name never finds a later picture.
  static inline int64_t last_id = 0;

  const int64_t id = ++last_id;
  const Bytes file;
  const CBitmap* const bitmap;
};

MemoryImage::MemoryImage(Bytes file) : entry_(std::make_unique<Entry>(std::move(file), nullptr)) {}
MemoryImage::MemoryImage(const CBitmap& bitmap)
    : entry_(std::make_unique<Entry>(Bytes(), &bitmap)) {}
MemoryImage::MemoryImage(MemoryImage&&) noexcept = default;
MemoryImage& MemoryImage::operator=(MemoryImage&&) noexcept = default;
MemoryImage::~MemoryImage() = default;

std::string MemoryImage::name() const {
  return fmt::format("{}{}", entry_->bitmap ? kLiveBitmapPrefix : kMemoryFilePrefix, entry_->id);
}

bool MemoryImage::IsName(std::string_view name) {
  return name.starts_with(kMemoryFilePrefix) || name.starts_with(kLiveBitmapPrefix);
}

ByteView MemoryImage::FindFile(std::string_view name) {
  const Entry* entry = Entry::Find(name, kMemoryFilePrefix);
  return entry ? ByteView(entry->file) : ByteView();
}

const CBitmap* MemoryImage::FindBitmap(std::string_view name) {
  const Entry* entry = Entry::Find(name, kLiveBitmapPrefix);
  return entry ? entry->bitmap : nullptr;
}

}  // namespace quillforge
