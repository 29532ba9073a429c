#include "foundation/byte_writer.h"

namespace quillforge {

ByteWriter& ByteWriter::Append(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::FixedText(std::string_view text, size_t width, char padding) {
  const size_t end = size() + width;
  Text(text);
  bytes_.resize(end, static_cast<uint8_t>(padding));
  return *this;
}

ByteWriter& ByteWriter::PadTo(size_t offset) {
  if (offset > size()) bytes_.resize(offset);
  return *this;
}

ByteWriter& ByteWriter::Unsigned(uint64_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(value >> 8 * i));
  return *this;
}

}  // namespace quillforge
