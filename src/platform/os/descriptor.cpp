#include "platform/os/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillforge::os_internal {

int OpenRegular(const std::string& path, int flags, unsigned permission) {
  // O_NONBLOCK keeps the open of a pipe from waiting, and means nothing to a regular file.
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, permission);
  if (descriptor < 0) return -1;
  struct stat status;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
  close(descriptor);
  errno = EACCES;
  return -1;
}

}  // namespace quillforge::os_internal
