/*
 * Sends each file call to one of two tables of functions, chosen anew each time from
 * g_iProductCode. A handle carries no mark of the side that opened it, so the edition has to stay
 * the same from the open to the close.
 */
#include "foundation/file_switch.h"

#include <cerrno>
#include <utility>

#include "foundation/settings.h"
#include "platform/os/client_library.h"

namespace quillforge {
namespace {

// The functions stand in the order of the members of FileCalls.
constexpr FileCalls kRuntime = {RuntimeOpen, RuntimeRead, RuntimeWrite, RuntimeSeek, RuntimeClose};
FileCalls g_client_library = {Marnu_sopen, Marnu_read, Marnu_write, Marnu_lseek, Marnu_close};

bool IsOnline() { return EditionOf(g_iProductCode) == Edition::kOnline; }

const FileCalls& Side() { return IsOnline() ? g_client_library : kRuntime; }

}  // namespace

int FileAccess(std::string_view path, int mode) {
  if (!IsOnline()) return RuntimeAccess(path, mode);
  // The client library's table has no access call, so a trial open for reading stands in for it,
  // and the handle is closed at once.
  const int handle = g_client_library.open(path, kOpenReadOnly, kShareReadWrite, 0);
  if (handle < 0) return -1;
  g_client_library.close(handle);
  return 0;
}

int FileOpen(std::string_view path, int flags, int share, int permission) {
  const int handle = Side().open(path, flags, share, permission);
  // Callers put errno in their messages, and the client library need not set it.
  if (handle < 0 && errno == 0) errno = ENOENT;
  return handle;
}

int FileRead(int handle, std::span<uint8_t> buffer) { return Side().read(handle, buffer); }

int FileWrite(int handle, ByteView bytes) { return Side().write(handle, bytes); }

int FileSeek(int handle, int offset, SeekOrigin origin) {
  return Side().seek(handle, offset, origin);
}

int FileClose(int handle) { return Side().close(handle); }

// Handles opened through the former functions go to the new ones from here on, so swap while no
// client library file is open.
FileCalls SetClientLibrary(const FileCalls& calls) {
  return std::exchange(g_client_library, calls);
}

}  // namespace quillforge
