// What the file code of this folder shares about descriptors. Not for use outside it.

#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>

namespace quillforge::os_internal {

// A descriptor that child processes do not inherit, or -1. Anything but a regular file is refused
// without waiting for it.
int OpenRegular(const std::string& path, int flags, unsigned permission = 0);

// Calls `transfer(done)` until `count` bytes have moved or it answers 0. Interruptions by the
// host's signals and partial transfers are no failures.
template <typename Transfer>
std::optional<size_t> TransferAll(size_t count, Transfer transfer) {
  size_t done = 0;
  while (done < count) {
    const auto moved = transfer(done);
    if (moved == 0) break;
    if (moved > 0) {
      done += static_cast<size_t>(moved);
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return done;
}

}  // namespace quillforge::os_internal
