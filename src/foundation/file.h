// A file opened through the file switch, and closed with the object.
//
// Every operation on a file that is not open fails. Offsets and counts may come straight from a
// data file: one that is out of range is a failure, never a huge allocation.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/file_switch.h"
#include "platform/bytes.h"

namespace quillforge {

class File {
 public:
  File() = default;
  explicit File(std::string_view path, int flags = kOpenBinary, int share = kShareReadWrite,
                int permission = 0);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File() { Close(); }

  bool is_open() const { return handle_ >= 0; }

  // The errno value with which the open failed, else 0.
  int open_error() const { return open_error_; }

  // These four answer what the switch answers.
  int Read(std::span<uint8_t> buffer);
  int Write(ByteView bytes);
  int Seek(int64_t offset, SeekOrigin origin = SeekOrigin::kStart);
  int Close();

  // The length of the file, or -1. The position stays.
  int Size();

  // Exactly `count` bytes, from the position or from `offset`; else nothing.
  std::optional<Bytes> ReadExactly(size_t count);
  std::optional<Bytes> ReadAt(int64_t offset, size_t count);

  std::optional<Bytes> ReadAll();

  // Whether all of the bytes were written.
  bool WriteAll(ByteView bytes);

 private:
  int handle_ = -1;
  int open_error_ = 0;
};

}  // namespace quillforge
