// A file held in memory, with a position, an end and one mark.
//
// A position is an offset, kCurrent or kEnd; anything lower is refused with -1. Reads and seeks
// stay within the end. A write may start beyond it, and the bytes it skips read as zero.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

class cMemFile {
 public:
  static constexpr int kCurrent = -2;
  static constexpr int kEnd = -1;

  // Opens itself at the first write.
  cMemFile() = default;
  explicit cMemFile(int size) { Open(size); }

  // Makes `size` the grow step, and opens a closed file with that much room. Returns the capacity:
  // 0 when there is no memory.
  int Open(int size);

  // The grow step and the mark stay.
  void Close();

  // Empties the file. Its memory and the mark stay.
  void Reset();

  bool is_open() const { return state_ == State::kOpen; }
  int capacity() const { return capacity_; }
  int size() const { return static_cast<int>(bytes_.size()); }

  // All up to the end; valid until the file next changes.
  ByteView contents() const { return bytes_; }

  // The number of bytes read, or -1 when the file is not open. Reading nothing moves nothing.
  int Read(std::span<uint8_t> buffer, int position = kCurrent);

  // The number of bytes written, or -1. When the file cannot grow its content is lost, and every
  // write fails until it is opened or closed: a file with a hole must not pass for a whole one.
  int Write(ByteView bytes, int position = kCurrent);
  int Write(std::string_view text, int position = kCurrent) {
    return Write(AsBytes(text), position);
  }

  int Seek(int position);
  int Tell() const { return position_; }

  // Returns the mark. Only the first one counts, for the life of the object; here -1 stands for the
  // current position.
  int SetMark(int position = -1);

  // Seeks to the mark, if there is one, and returns the position.
  int GotoMark();

 private:
  enum class State { kClosed, kOpen, kFailed };
  static constexpr int kDefaultStep = 8192;

  std::optional<int> OffsetOf(int position) const;
  bool GrowTo(int64_t end);

  Bytes bytes_;
  State state_ = State::kClosed;
  int grow_step_ = kDefaultStep;
  int capacity_ = 0;
  int position_ = 0;
  std::optional<int> mark_;
};

}  // namespace quillforge
