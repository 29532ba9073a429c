// The border between a host's C arguments and the library's own types. Whatever is wrong with an
// argument is thrown as std::invalid_argument, and Guarded turns it into the export's status.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "foundation/diagnostics.h"
#include "platform/bytes.h"

namespace quillforge {

// The status that `body` answers, or `failure` when it throws.
template <typename Body>
int32_t Guarded(int32_t failure, Body body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    DebugTrace(error.what());
  } catch (...) {
    DebugTrace("unknown exception");
  }
  return failure;
}

constexpr bool Flag(int32_t argument) { return (argument & 0xFF) != 0; }

template <typename Element>
std::span<const Element> HostArray(const Element* elements, int32_t count) {
  if (count < 0) throw std::invalid_argument("negative length");
  if (count > 0 && elements == nullptr) throw std::invalid_argument("null buffer");
  return {elements, static_cast<size_t>(count)};
}

inline ByteView HostBytes(const void* bytes, int32_t length) {
  return HostArray(static_cast<const uint8_t*>(bytes), length);
}

inline std::string_view OptionalText(const char* text) { return text == nullptr ? "" : text; }
std::string_view RequiredText(const char* text);

// One result of a call. Its length reads 0 from the start, and the host sees the block only at
// Deliver, which cannot fail: a call with two results hands over both or neither.
class HostResult {
 public:
  HostResult(void** block, int32_t* length);

  // A zero byte follows the copy. Empty content makes no block.
  void Prepare(ByteView content);
  void Deliver() noexcept;

 private:
  struct Free {
    void operator()(void* block) const { std::free(block); }
  };

  void** block_;
  int32_t* length_;
  std::unique_ptr<void, Free> prepared_;
  int32_t prepared_length_ = 0;
};

}  // namespace quillforge
