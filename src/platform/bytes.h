// Raw bytes, and the two casts between them and 8-bit text.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillforge {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The text in front of the first zero byte; all of it when there is none.
constexpr std::string_view UpToZero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace quillforge
