// Pictures that exist only in memory, and the names by which a page places them.
//
//   const MemoryImage symbol(std::move(bmp_file));
//   page.DrawImage({.name = symbol.name(), .source = ImageSource::kFileOrMemory, ...});
//
// The number in a name is an id in a process-wide table, never an address, so a name that comes
// from outside can do no harm. No lock guards the table.

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

class CBitmap;

inline constexpr std::string_view kMemoryFilePrefix = "_MEM_";
inline constexpr std::string_view kLiveBitmapPrefix = "_CDC_";

// Keeps one picture in the table for as long as it lives. It can be moved.
class MemoryImage {
 public:
  // Takes over the bytes of a BMP file, and names them "_MEM_" and a number.
  explicit MemoryImage(Bytes file);
  // Names a bitmap, which must outlive this object, "_CDC_" and a number.
  explicit MemoryImage(const CBitmap& bitmap);
  explicit MemoryImage(CBitmap&&) = delete;

  MemoryImage(MemoryImage&&) noexcept;
  MemoryImage& operator=(MemoryImage&&) noexcept;
  ~MemoryImage();

  std::string name() const;

  // Whether the name has one of the two prefixes, whatever follows it.
  static bool IsName(std::string_view name);
  // Empty or null unless a living object has that name.
  static ByteView FindFile(std::string_view name);
  static const CBitmap* FindBitmap(std::string_view name);

 private:
  struct Entry;

  std::unique_ptr<Entry> entry_;
};

}  // namespace quillforge
