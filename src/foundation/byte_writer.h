// Builds little-endian records: the counterpart of ByteReader. Calls chain.

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/bytes.h"

namespace quillforge {

class ByteWriter {
 public:
  size_t size() const { return bytes_.size(); }
  const Bytes& bytes() const { return bytes_; }
  Bytes Release() { return std::exchange(bytes_, {}); }

  ByteWriter& U8(uint8_t value) { return Unsigned(value, 1); }
  ByteWriter& U16(uint16_t value) { return Unsigned(value, 2); }
  ByteWriter& U32(uint32_t value) { return Unsigned(value, 4); }
  ByteWriter& U64(uint64_t value) { return Unsigned(value, 8); }
  ByteWriter& Char(char value) { return U8(static_cast<uint8_t>(value)); }
  ByteWriter& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
  ByteWriter& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
  ByteWriter& I64(int64_t value) { return U64(static_cast<uint64_t>(value)); }
  ByteWriter& F64(double value) { return U64(std::bit_cast<uint64_t>(value)); }

  ByteWriter& Append(ByteView bytes);
  ByteWriter& Text(std::string_view text) { return Append(AsBytes(text)); }
  ByteWriter& ZeroEndedText(std::string_view text) { return Text(text).U8(0); }

  // A field of exactly `width` bytes: the text, cut or padded.
  ByteWriter& FixedText(std::string_view text, size_t width, char padding = '\0');

  ByteWriter& Zeros(size_t count) { return PadTo(size() + count); }

  // Appends zeros until `offset` bytes are written.
  ByteWriter& PadTo(size_t offset);

 private:
  ByteWriter& Unsigned(uint64_t value, size_t width);

  Bytes bytes_;
};

}  // namespace quillforge
