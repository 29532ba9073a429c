// CDib is a device-independent bitmap: the content of a BMP file with the 40-byte header.
//
// It is a value that owns its colour table and rows. Whatever is loaded is checked first: a bitmap
// whose size, colour table or rows do not fit its bytes is refused, and leaves the object empty.

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/images/dib_rows.h"
#include "platform/bytes.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/palette.h"

namespace quillforge {

class ByteReader;
class CDC;
class File;

class CDib {
 public:
  enum class Transfer { kLoad, kStore };

  CDib() = default;
  // With a black colour table, and no rows until BuildSection. Empty for an impossible format.
  CDib(Size size, int bit_count);

  // One index into `colours` for each pixel, from the top row down, stored with as few bits as the
  // 1 to 256 colours need. Empty when the arguments do not go together.
  static CDib FromIndexes(Size size, CPalette colours, ByteView indexes);

  // --- Loading ---

  // The bytes of a BMP file.
  bool SetFileBytes(ByteView file);
  // A header with its colour table and rows right behind it.
  bool SetPackedDib(ByteView packed);
  // Always 8 bits and 256 entries: the bitmap's own colours, or the nearest halftones if it has
  // more.
  bool SetFromBitmap(const CBitmap& bitmap, DibCompression compression = DibCompression::kNone);
  // A regular file of the local file system.
  bool ReadMappedFile(std::string_view path);
  // From the file's position, which is left behind the bitmap.
  bool LoadFromFile(File& file);
  // The same, but uncompressed only, and the result is a section.
  bool LoadIntoSection(File& file);
  void Clear() { *this = CDib(); }

  // --- Saving; each fails without rows ---

  Bytes FileBytes() const;
  bool WriteMappedFile(std::string_view path) const;
  // At the file's position, as one record among others: the field for the file's size is 0.
  bool SaveToFile(File& file) const;
  void Serialize(File& file, Transfer transfer);

  // --- The picture ---

  // (0, 0) when empty.
  Size GetSize() const { return layout_.size; }
  const DibLayout& layout() const { return layout_; }
  ByteView rows() const { return rows_; }
  // The colour table, or the halftones that stand in for it.
  const CPalette& palette() const { return halftones_ ? *halftones_ : colours_; }
  // From the top row down; none without rows. An index beyond the colour table is black.
  std::vector<ColorRef> Pixels() const;
  std::optional<CBitmap> MakeDeviceBitmap() const;
  // Stretched over `to`.
  bool Draw(CDC& device, const Rect& to) const;

  // --- Changes ---

  void SetResolution(int dots_per_inch);
  // Only for a bitmap without a colour table.
  bool SetHalftonePalette();
  // Gives zeroed rows to a bitmap that has a header only. A section's rows keep their form.
  bool BuildSection();
  // To or from run-length code; only for 4 and 8 bits, and not for a section.
  bool ChangeCompression(bool compress);

 private:
  std::optional<size_t> ReadHeader(ByteReader& reader);
  std::optional<size_t> ReadPacked(ByteView packed, size_t rows_offset);
  std::optional<size_t> ReadFile(ByteView file);
  bool KeepIf(bool loaded);

  DibLayout layout_;
  Size pixels_per_metre_;
  CPalette colours_;
  std::optional<CPalette> halftones_;
  Bytes rows_;
  bool is_section_ = false;
};

}  // namespace quillforge
