/*
 * Owns at most one handle of the file switch, with -1 for none, and builds the sized reads from
 * Size, Seek and Read.
 */
#include "foundation/file.h"

#include <cerrno>
#include <utility>

namespace quillforge {
namespace {

// A longer count is held against the file's size before any memory is set aside for it.
constexpr size_t kUncheckedCount = size_t{64} * 1024;

int Fail(int error) {
  errno = error;
  return -1;
}

}  // namespace

File::File(std::string_view path, int flags, int share, int permission) {
  // FileOpen fills in ENOENT only where errno is 0, so a value left by an earlier call would be
  // taken for the reason of this failure.
  errno = 0;
  handle_ = FileOpen(path, flags, share, permission);
  if (!is_open()) open_error_ = errno;
}

// The source is left with -1, so its destructor does not close the handle that moved.
File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), open_error_(other.open_error_) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, -1);
    open_error_ = other.open_error_;
  }
  return *this;
}

int File::Read(std::span<uint8_t> buffer) {
  return is_open() ? FileRead(handle_, buffer) : Fail(EBADF);
}

int File::Write(ByteView bytes) { return is_open() ? FileWrite(handle_, bytes) : Fail(EBADF); }

int File::Seek(int64_t offset, SeekOrigin origin) {
  if (!is_open()) return Fail(EBADF);
  // The switch takes an int; without this test an offset of 4294967296 would be cut to 0.
  if (!std::in_range<int>(offset)) return Fail(EINVAL);
  return FileSeek(handle_, static_cast<int>(offset), origin);
}

// The handle is given up before the close, so a second Close or the destructor does not close it
// again.
int File::Close() { return is_open() ? FileClose(std::exchange(handle_, -1)) : -1; }

int File::Size() {
  const int position = Seek(0, SeekOrigin::kCurrent);
  const int size = Seek(0, SeekOrigin::kEnd);
  return Seek(position) < 0 ? -1 : size;
}

std::optional<Bytes> File::ReadExactly(size_t count) {
  // A failed Size is -1, below any count that gets this far, so it ends the read too.
  if (count > kUncheckedCount && std::cmp_greater(count, Size())) return std::nullopt;
  Bytes bytes(count);
  if (std::cmp_not_equal(Read(bytes), count)) return std::nullopt;
  return bytes;
}

std::optional<Bytes> File::ReadAt(int64_t offset, size_t count) {
  return Seek(offset) < 0 ? std::nullopt : ReadExactly(count);
}

std::optional<Bytes> File::ReadAll() {
  const int size = Size();
  return size < 0 ? std::nullopt : ReadAt(0, size);
}

bool File::WriteAll(ByteView bytes) { return std::cmp_equal(Write(bytes), bytes.size()); }

}  // namespace quillforge
