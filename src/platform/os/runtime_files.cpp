#include "platform/os/runtime_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <utility>

#include "platform/os/descriptor.h"
#include "platform/os/files.h"

namespace quillforge {
namespace {

static_assert(kAccessExists == F_OK && kAccessWrite == W_OK && kAccessRead == R_OK);
static_assert(static_cast<int>(SeekOrigin::kStart) == SEEK_SET &&
              static_cast<int>(SeekOrigin::kCurrent) == SEEK_CUR &&
              static_cast<int>(SeekOrigin::kEnd) == SEEK_END);

int NativeFlags(int flags) {
  constexpr std::pair<int, int> kNative[] = {{kOpenReadWrite, O_RDWR},
                                             {kOpenAppend, O_APPEND},
                                             {kOpenCreate, O_CREAT},
                                             {kOpenTruncate, O_TRUNC}};
  int native = O_RDONLY;
  for (const auto& [ours, theirs] : kNative) {
    if (flags & ours) native |= theirs;
  }
  return native;
}

std::string InstalledName(std::string_view path) {
  return FindFileIgnoringCase(path).value_or(std::string(path));
}

int Fail(int error) {
  errno = error;
  return -1;
}

template <typename Transfer>
int CountTransferred(size_t count, Transfer transfer) {
  if (count > INT_MAX) return Fail(EINVAL);
  const auto done = os_internal::TransferAll(count, transfer);
  return done ? static_cast<int>(*done) : -1;
}

}  // namespace

int RuntimeAccess(std::string_view path, int mode) {
  return access(InstalledName(path).c_str(), mode);
}

int RuntimeOpen(std::string_view path, int flags, int /*share*/, int permission) {
  // A file is never emptied under a name that is not exactly its own.
  const std::string name = flags & kOpenTruncate ? std::string(path) : InstalledName(path);
  return os_internal::OpenRegular(name, NativeFlags(flags),
                                  permission & kPermitWrite ? 0666 : 0444);
}

int RuntimeRead(int handle, std::span<uint8_t> buffer) {
  return CountTransferred(buffer.size(), [&](size_t done) {
    return read(handle, buffer.data() + done, buffer.size() - done);
  });
}

int RuntimeWrite(int handle, ByteView bytes) {
  return CountTransferred(bytes.size(), [&](size_t done) {
    return write(handle, bytes.data() + done, bytes.size() - done);
  });
}

int RuntimeSeek(int handle, int offset, SeekOrigin origin) {
  const off_t position = lseek(handle, offset, static_cast<int>(origin));
  return position > INT_MAX ? Fail(EOVERFLOW) : static_cast<int>(position);
}

int RuntimeClose(int handle) { return close(handle); }

}  // namespace quillforge
