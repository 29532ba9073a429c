// CDib: the BMP file format.
//
//   file header    "BM", u32 size of the file, u32 0, u32 offset of the rows
//   header         u32 40, i32 width, i32 height (negative: top row first), u16 planes,
//                  u16 bits per pixel, u32 compression, u32 size of the rows (or 0),
//                  2 x i32 pixels per metre, u32 colours used (0: all), u32 colours important
//   masks          3 x u32, with bit fields only
//   colour table   blue, green, red, 0 for each colour
//   rows

#include <algorithm>
#include <cstdlib>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/file.h"
#include "foundation/images/dib.h"
#include "platform/os/files.h"

namespace quillforge {
namespace {

constexpr std::string_view kSignature = "BM";
constexpr size_t kFileSizeOffset = 2;
constexpr size_t kRowsOffsetOffset = 10;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kHeaderSize = 40;
constexpr size_t kColourSize = 4;

// More than the largest valid picture takes.
constexpr size_t kLargestFile = size_t{160} << 20;

}  // namespace

// Reads up to the end of the colour table, and answers the size that the header gives the rows.
std::optional<size_t> CDib::ReadHeader(ByteReader& reader) {
  if (reader.U32() != kHeaderSize) return std::nullopt;
  const int width = reader.I32();
  const int64_t height = reader.I32();
  reader.Skip(sizeof(uint16_t));
  layout_ = {.size = {width, Saturate(std::abs(height))},
             .bit_count = reader.U16(),
             .compression = DibCompression{reader.U32()},
             .top_down = height < 0};
  const size_t stated_size = reader.U32();
  pixels_per_metre_ = {reader.I32(), reader.I32()};
  size_t colour_count = reader.U32();
  reader.Skip(sizeof(uint32_t));
  if (layout_.compression == DibCompression::kBitFields) {
    layout_.masks = {reader.U32(), reader.U32(), reader.U32()};
  }
  if (!layout_.IsValid()) return std::nullopt;

  if (colour_count == 0 && layout_.indexed()) colour_count = size_t{1} << layout_.bit_count;
  const ByteView table = reader.Take(colour_count * kColourSize);
  for (size_t i = 0; i < table.size(); i += kColourSize) {
    colours_.entries.push_back(Rgb(table[i + 2], table[i + 1], table[i]));
  }
  return reader.ok() ? std::optional(stated_size) : std::nullopt;
}

// The rows never start before the end of the colour table. Answers where they end.
std::optional<size_t> CDib::ReadPacked(ByteView packed, size_t rows_offset) {
  Clear();
  ByteReader reader(packed);
  const std::optional<size_t> stated_size = ReadHeader(reader);
  if (!stated_size) return std::nullopt;
  if (rows_offset > reader.position()) reader.Seek(rows_offset);

  // The header's size of the rows holds as far as the bytes go. Only a picture whose rows are not
  // all there is refused: plain rows are counted, and run-length code must decode to its end.
  const bool runs = layout_.run_length();
  const size_t needed = runs ? 0 : layout_.image_bytes();
  const size_t wanted =
      runs && *stated_size == 0 ? reader.remaining() : std::max(*stated_size, needed);
  const ByteView rows = reader.Take(std::min(wanted, reader.remaining()));
  if (!reader.ok() || rows.size() < needed || (runs && !UnpackIndexes(layout_, rows))) {
    return std::nullopt;
  }
  rows_.assign(rows.begin(), rows.end());
  return reader.position();
}

// Answers how many bytes the bitmap takes.
std::optional<size_t> CDib::ReadFile(ByteView file) {
  if (file.size() < kFileHeaderSize || !AsText(file).starts_with(kSignature)) return std::nullopt;
  const size_t rows_offset = ByteReader(file).At(kRowsOffsetOffset).U32();
  const std::optional<size_t> end = ReadPacked(
      file.subspan(kFileHeaderSize), std::max(rows_offset, kFileHeaderSize) - kFileHeaderSize);
  return end ? std::optional(kFileHeaderSize + *end) : std::nullopt;
}

bool CDib::KeepIf(bool loaded) {
  if (!loaded) Clear();
  return loaded;
}

bool CDib::SetFileBytes(ByteView file) { return KeepIf(ReadFile(file).has_value()); }

bool CDib::SetPackedDib(ByteView packed) { return KeepIf(ReadPacked(packed, 0).has_value()); }

bool CDib::ReadMappedFile(std::string_view path) {
  return SetFileBytes(ReadRegularFile(path, kLargestFile).value_or(Bytes()));
}

bool CDib::LoadFromFile(File& file) {
  const int64_t start = file.Seek(0, SeekOrigin::kCurrent);
  const auto length = std::clamp<int64_t>(file.Size() - start, 0, kLargestFile);
  const std::optional<size_t> used = ReadFile(file.ReadExactly(length).value_or(Bytes()));
  return KeepIf(used && file.Seek(start + static_cast<int64_t>(*used)) >= 0);
}

bool CDib::LoadIntoSection(File& file) {
  is_section_ = KeepIf(LoadFromFile(file) && layout_.compression == DibCompression::kNone);
  return is_section_;
}

Bytes CDib::FileBytes() const {
  if (rows_.empty()) return {};
  ByteWriter header;
  header.U32(kHeaderSize)
      .I32(layout_.size.width)
      .I32(layout_.top_down ? -layout_.size.height : layout_.size.height)
      .U16(1)
      .U16(layout_.bit_count)
      .U32(static_cast<uint32_t>(layout_.compression))
      .U32(rows_.size())
      .I32(pixels_per_metre_.width)
      .I32(pixels_per_metre_.height)
      .U32(colours_.entries.size())
      .U32(colours_.entries.size());
  if (layout_.compression == DibCompression::kBitFields) {
    for (const uint32_t mask : layout_.masks) header.U32(mask);
  }
  for (const ColorRef colour : colours_.entries) {
    header.U8(BlueOf(colour)).U8(GreenOf(colour)).U8(RedOf(colour)).U8(0);
  }

  const size_t rows_offset = kFileHeaderSize + header.size();
  ByteWriter file;
  file.Text(kSignature).U32(rows_offset + rows_.size()).U32(0).U32(rows_offset);
  return file.Append(header.bytes()).Append(rows_).Release();
}

bool CDib::WriteMappedFile(std::string_view path) const {
  return !rows_.empty() && ReplaceFile(path, FileBytes());
}

bool CDib::SaveToFile(File& file) const {
  if (rows_.empty()) return false;
  Bytes record = FileBytes();
  std::fill_n(record.begin() + kFileSizeOffset, sizeof(uint32_t), 0);
  return file.WriteAll(record);
}

void CDib::Serialize(File& file, Transfer transfer) {
  if (transfer == Transfer::kStore) {
    SaveToFile(file);
  } else {
    LoadFromFile(file);
  }
}

}  // namespace quillforge
