/*
 * Checks the host's pointers and hands results over in two steps. Prepare does the work that can
 * fail, and Deliver merely passes on ownership of the finished block.
 */
#include "engine/exports/host_arguments.h"

#include <algorithm>
#include <new>
#include <utility>

namespace quillforge {

std::string_view RequiredText(const char* text) {
  if (text == nullptr) throw std::invalid_argument("null text");
  return text;
}

HostResult::HostResult(void** block, int32_t* length) : block_(block), length_(length) {
  // Cleared before the check, so the length reads 0 even when the block pointer is null.
  if (length != nullptr) *length = 0;
  if (block == nullptr || length == nullptr) throw std::invalid_argument("null result pointer");
}

void HostResult::Prepare(ByteView content) {
  if (content.empty()) return;
  if (!std::in_range<int32_t>(content.size())) throw std::length_error("result too large");
  // Ten bytes of content take eleven here, but the reported length stays 10.
  auto* copy = static_cast<uint8_t*>(std::malloc(content.size() + 1));
  if (copy == nullptr) throw std::bad_alloc();
  prepared_.reset(copy);
  prepared_length_ = static_cast<int32_t>(content.size());
  *std::ranges::copy(content, copy).out = 0;
}

void HostResult::Deliver() noexcept {
  if (!prepared_) return;
  *block_ = prepared_.release();
  *length_ = prepared_length_;
}

}  // namespace quillforge
