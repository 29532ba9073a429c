#include "platform/os/client_library.h"

namespace quillforge {

int Marnu_sopen(std::string_view path, int flags, int share, int permission) {
  return RuntimeOpen(path, flags, share, permission);
}

int Marnu_read(int handle, std::span<uint8_t> buffer) { return RuntimeRead(handle, buffer); }

int Marnu_write(int handle, ByteView bytes) { return RuntimeWrite(handle, bytes); }

int Marnu_lseek(int handle, int offset, SeekOrigin origin) {
  return RuntimeSeek(handle, offset, origin);
}

int Marnu_close(int handle) { return RuntimeClose(handle); }

}  // namespace quillforge
