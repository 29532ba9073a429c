// The one way in which bytes from a host or a data file are taken apart.
//
// Numbers are little-endian. A read that reaches past the end gives zeros or nothing, moves to the
// end and clears ok() for good, so a parser reads a whole record and asks once. The reader does not
// own its bytes.

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  bool at_end() const { return position_ == bytes_.size(); }
  size_t size() const { return bytes_.size(); }
  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }
  ByteView rest() const { return bytes_.subspan(position_); }

  void Skip(size_t count) { Take(count); }

  void Seek(size_t offset) {
    position_ = 0;
    Skip(offset);
  }

  // A reader of the same bytes that stands at `offset`.
  ByteReader At(size_t offset) const {
    ByteReader reader(bytes_);
    reader.Seek(offset);
    return reader;
  }

  uint8_t U8() { return Unsigned<uint8_t>(); }
  uint16_t U16() { return Unsigned<uint16_t>(); }
  uint32_t U32() { return Unsigned<uint32_t>(); }
  uint64_t U64() { return Unsigned<uint64_t>(); }
  char Char() { return static_cast<char>(U8()); }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return static_cast<int64_t>(U64()); }
  double F64() { return std::bit_cast<double>(U64()); }

  // The next `count` bytes, or none.
  ByteView Take(size_t count) {
    if (count > remaining()) {
      position_ = bytes_.size();
      ok_ = false;
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  // The text in a field of `width` bytes, up to its first zero byte.
  std::string_view FixedText(size_t width) { return UpToZero(AsText(Take(width))); }

  // The text up to the next zero byte, which is passed. Without one: the rest, and not ok().
  std::string_view ZeroEndedText() {
    const std::string_view text = UpToZero(AsText(rest()));
    Skip(text.size() + 1);
    return text;
  }

 private:
  template <typename Number>
  Number Unsigned() {
    const ByteView bytes = Take(sizeof(Number));
    Number value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= Number{bytes[i]} << 8 * i;
    return value;
  }

  ByteView bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

// The number in the `count` bits of `word` that start at bit `first`; bit 0 is the lowest.
constexpr int BitField(uint16_t word, int first, int count) {
  return (word >> first) & ((1 << count) - 1);
}

constexpr bool HasBit(uint16_t word, int bit) { return BitField(word, bit, 1) != 0; }

// As much of the `length` bytes at `offset` as lies inside `bytes`.
inline ByteView Clip(ByteView bytes, uint64_t offset, uint64_t length = UINT64_MAX) {
  if (offset >= bytes.size()) return {};
  return bytes.subspan(offset, std::min<uint64_t>(length, bytes.size() - offset));
}

// A record of a fixed size from one that may be stored shorter or longer: what is missing is zero.
template <size_t kSize>
std::array<uint8_t, kSize> ZeroPadded(ByteView bytes) {
  std::array<uint8_t, kSize> record = {};
  std::copy_n(bytes.begin(), std::min(kSize, bytes.size()), record.begin());
  return record;
}

}  // namespace quillforge
