// A byte buffer that grows by steps. A zero byte always follows its data, even when the data fill
// the stated capacity.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

class GrowBuffer {
 public:
  GrowBuffer(size_t minimum_size, size_t grow_step)
      : minimum_size_(minimum_size), grow_step_(grow_step) {}

  std::string_view GetData() const { return data_; }
  size_t size() const { return data_.size(); }
  size_t capacity() const { return capacity_; }

  void Append(ByteView bytes) { Replace(size(), 0, bytes); }
  void AppendString(std::string_view text) { Append(AsBytes(text)); }

  // False, with nothing changed, when the replaced stretch does not lie within the data.
  bool Replace(size_t offset, size_t old_length, ByteView bytes);

  // Makes room for `need` more bytes, and at least for one more step.
  void Grow(size_t need);
  void Free();

 private:
  size_t GrownCapacity(size_t need) const;

  std::string data_;
  size_t capacity_ = 0;
  size_t minimum_size_;
  size_t grow_step_;
};

}  // namespace quillforge
