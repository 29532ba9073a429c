#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace quillforge::test {
namespace {

// Keeps a wrong folder from filling a real disk.
constexpr size_t kMostFilled = size_t{64} << 20;

bool WriteSystemFile(const char* path, const std::string& text) {
  const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
  const bool written =
      descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
  if (descriptor >= 0) close(descriptor);
  return written;
}

// Root may take a mount namespace of its own; anybody else first takes a user namespace, in which
// they keep their ids.
bool EnterMountNamespace() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  const uid_t user = geteuid();
  const gid_t group = getegid();
  return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         WriteSystemFile("/proc/self/setgroups", "deny") &&
         WriteSystemFile("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) &&
         WriteSystemFile("/proc/self/gid_map", fmt::format("{0} {0} 1", group));
}

// A private tree keeps the new mount from showing in the parent's namespace.
bool MountSmallDisk(const std::string& folder, size_t size) {
  return EnterMountNamespace() && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
               fmt::format("size={},mode=700", size).c_str()) == 0;
}

}  // namespace

std::optional<std::string> OnSmallDisk(size_t size,
                                       const std::function<std::string(const std::string&)>& work) {
  const TempFolder folder;
  return InChildProcess([&]() -> std::optional<std::string> {
    if (!MountSmallDisk(folder.path(), size)) {
      std::perror("mounting a small disk");
      return std::nullopt;
    }
    return work(folder.path());
  });
}

bool FillDisk(const std::string& folder, const std::string& name) {
  const int descriptor =
      open((folder + name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  const std::string block(4096, 'x');
  size_t filled = 0;
  ssize_t written = 0;
  while (filled < kMostFilled && (written = write(descriptor, block.data(), block.size())) > 0) {
    filled += static_cast<size_t>(written);
  }
  const bool full = written < 0 && errno == ENOSPC;
  close(descriptor);
  return full;
}

}  // namespace quillforge::test
