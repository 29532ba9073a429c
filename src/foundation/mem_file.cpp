#include "foundation/mem_file.h"

#include <algorithm>
#include <climits>
#include <new>

#include "foundation/diagnostics.h"

namespace quillforge {
namespace {

bool TryReserve(Bytes& bytes, size_t size) {
  try {
    bytes.reserve(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

int cMemFile::Open(int size) {
  grow_step_ = size;
  if (is_open()) return capacity_;
  if (size < 0 || !TryReserve(bytes_, size)) {
    DebugTrace("Could not open cMemFile");
    return 0;
  }
  state_ = State::kOpen;
  capacity_ = size;
  return capacity_;
}

void cMemFile::Close() {
  bytes_ = Bytes();
  state_ = State::kClosed;
  capacity_ = 0;
  position_ = 0;
}

void cMemFile::Reset() {
  bytes_.clear();
  position_ = 0;
}

int cMemFile::Read(std::span<uint8_t> buffer, int position) {
  if (!is_open()) {
    DebugTrace("Read from cmemFile not yet open");
    return -1;
  }
  const std::optional<int> offset = OffsetOf(position);
  if (!offset) return -1;
  if (*offset >= size() || buffer.empty()) return 0;
  const int count = static_cast<int>(std::min<size_t>(buffer.size(), size() - *offset));
  std::copy_n(bytes_.begin() + *offset, count, buffer.begin());
  position_ = *offset + count;
  return count;
}

int cMemFile::Write(ByteView bytes, int position) {
  const std::optional<int> offset = OffsetOf(position);
  if (!offset) return -1;
  if (state_ == State::kClosed) Open(kDefaultStep);
  if (!is_open()) return -1;

  const int64_t end = *offset + std::ssize(bytes);
  if (!GrowTo(end)) {
    DebugTrace("Could not realloc in cMemFile");
    Close();
    state_ = State::kFailed;
    return -1;
  }
  if (end > size()) bytes_.resize(end);
  std::ranges::copy(bytes, bytes_.begin() + *offset);
  position_ = static_cast<int>(end);
  return static_cast<int>(bytes.size());
}

int cMemFile::Seek(int position) {
  const std::optional<int> offset = OffsetOf(position);
  if (!offset) return -1;
  position_ = std::min(*offset, size());
  return position_;
}

int cMemFile::SetMark(int position) {
  if (position < kCurrent) return -1;
  if (!mark_) mark_ = position == -1 ? position_ : position;
  return *mark_;
}

int cMemFile::GotoMark() { return mark_ ? Seek(*mark_) : position_; }

std::optional<int> cMemFile::OffsetOf(int position) const {
  if (position == kCurrent) return position_;
  if (position == kEnd) return size();
  if (position < 0) return std::nullopt;
  return position;
}

bool cMemFile::GrowTo(int64_t end) {
  if (end <= capacity_) return true;
  const int64_t step = std::max(grow_step_, 1);
  const int64_t capacity = capacity_ + (end - capacity_ + step - 1) / step * step;
  if (capacity > INT_MAX) return false;
  // The memory runs ahead of the steps, or a long job would copy its pages over and over.
  const size_t needed = capacity;
  const bool has_room = needed <= bytes_.capacity() ||
                        TryReserve(bytes_, std::max(needed, 2 * bytes_.capacity())) ||
                        TryReserve(bytes_, needed);
  if (has_room) capacity_ = static_cast<int>(capacity);
  return has_room;
}

}  // namespace quillforge
