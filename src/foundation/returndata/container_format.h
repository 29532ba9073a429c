// The layout of a container file: a header of 144 bytes, a directory of 48-byte entries, and the
// sections' bytes. Every number is zero-ended decimal text.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace quillforge {

inline constexpr size_t kContainerHeaderSize = 144;
inline constexpr size_t kContainerEntrySize = 48;

// The most that the fields of eight and of four bytes hold.
inline constexpr int kMaxContainerNumber = 9'999'999;
inline constexpr size_t kMaxContainerEntries = 999;

// Keeps the bytes that it does not know.
class ContainerHeader {
 public:
  ContainerHeader() = default;
  ContainerHeader(std::string_view signature, int tax_year);

  std::array<uint8_t, kContainerHeaderSize>& bytes() { return bytes_; }
  ByteView bytes() const { return bytes_; }

  // The field has room for the first five characters of a signature.
  bool HasSignature(std::string_view signature) const;

  int update_count() const;
  int64_t change_time() const;
  char flag() const;
  std::string_view subtype() const;
  int entry_count() const;

  void set_update_count(int count);
  void set_change_time(int64_t time);
  void set_flag(char flag);
  void set_subtype(std::string_view subtype);
  void set_entry_count(size_t count);

  // Raises the update count, which starts over when its field is full.
  void NoteChange(int64_t time);

 private:
  std::array<uint8_t, kContainerHeaderSize> bytes_ = {};
};

struct ContainerEntry {
  static constexpr int kFree = -1;

  int number = kFree;
  int64_t offset = 0;
  int64_t length = 0;
  int64_t time = 0;

  bool is_live() const { return number >= 1; }
};

// A place for a new section, and the directory entry that is to describe it.
struct ContainerGap {
  size_t entry = 0;
  int64_t offset = 0;
};

// All that stands in front of the sections.
struct ContainerDirectory {
  ContainerHeader header;
  std::vector<ContainerEntry> entries;
  int64_t file_size = 0;

  // Where the sections may begin.
  int64_t size() const { return kContainerHeaderSize + entries.size() * kContainerEntrySize; }

  // The first live entry with this number, or null.
  ContainerEntry* Find(int number);

  // Live entries stand in the order of their offsets, so a gap is of use only where a free entry
  // stands between its neighbours. Nothing when there is no such gap, or the order does not hold.
  std::optional<ContainerGap> FindGap(int64_t length) const;

  // Takes the entries from `bytes`. False when a live one does not lie within the file.
  bool DecodeEntries(ByteView bytes);

  // Header and entries. Nothing when a number does not fit its field.
  std::optional<Bytes> Encode() const;
};

}  // namespace quillforge
