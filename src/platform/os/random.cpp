#include "platform/os/random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

#include "platform/os/descriptor.h"

namespace quillforge {

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  const auto filled = os_internal::TransferAll(
      count, [&](size_t done) { return getrandom(bytes.data() + done, count - done, 0); });
  if (filled != count) throw std::system_error(errno, std::generic_category(), "getrandom");
  return bytes;
}

}  // namespace quillforge
