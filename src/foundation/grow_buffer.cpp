#include "foundation/grow_buffer.h"

#include <algorithm>

namespace quillforge {

bool GrowBuffer::Replace(size_t offset, size_t old_length, ByteView bytes) {
  if (offset > size() || old_length > size() - offset) return false;
  if (bytes.size() > old_length) {
    const size_t added = bytes.size() - old_length;
    if (size() + added >= capacity_) capacity_ = GrownCapacity(added);
  }
  // The string finds its own room, which keeps `bytes` valid when they are part of the data.
  data_.replace(offset, old_length, AsText(bytes));
  return true;
}

void GrowBuffer::Grow(size_t need) {
  data_.reserve(GrownCapacity(need));
  capacity_ = GrownCapacity(need);
}

void GrowBuffer::Free() {
  std::string().swap(data_);
  capacity_ = 0;
}

size_t GrowBuffer::GrownCapacity(size_t need) const {
  return std::max({size() + need, capacity_ + grow_step_, minimum_size_});
}

}  // namespace quillforge
