/*
 * Mounts a tmpfs over a temporary folder inside a child process, so that a test can see what its
 * code does on a full disk. The child enters a mount namespace, makes its mount tree private and
 * mounts the disk, in that order, and only then runs the work. WhyNoSmallDisk() tries the same
 * steps once and keeps the outcome for later calls.
 */
#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace quillforge::test {
namespace {

// Keeps a wrong folder from filling a real disk.
constexpr size_t kMostFilled = size_t{64} << 20;

// The text has to go out in one write, since the kernel takes an id map only once; a partial write
// counts as failure.
bool WriteSystemFile(const char* path, const std::string& text) {
  const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
  const bool written =
      descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
  if (descriptor >= 0) close(descriptor);
  return written;
}

// Reads errno, so nothing that could change it may come between the failed step and this call.
std::string Failure(std::string_view step) {
  return fmt::format("{}: {}", step, std::strerror(errno));
}

// Root may take a mount namespace of its own; anybody else first takes a user namespace, in which
// they keep their ids.
std::optional<std::string> EnterMountNamespace() {
  if (unshare(CLONE_NEWNS) == 0) return std::nullopt;
  // Read before unshare, because in a new user namespace without a map both ids show as the
  // overflow id.
  const uid_t user = geteuid();
  const gid_t group = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Failure("no mount namespace");
  // Without privileges, gid_map can be written only after setgroups is denied. For user 1000 the
  // map is "1000 1000 1", that one id onto itself.
  if (!WriteSystemFile("/proc/self/setgroups", "deny") ||
      !WriteSystemFile("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) ||
      !WriteSystemFile("/proc/self/gid_map", fmt::format("{0} {0} 1", group))) {
    return Failure("no ids in a user namespace");
  }
  return std::nullopt;
}

// Nothing when the disk is mounted; otherwise what failed. A private tree keeps the new mount
// from showing in the parent's namespace.
std::optional<std::string> MountSmallDisk(const std::string& folder, size_t size) {
  if (auto failure = EnterMountNamespace()) return failure;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return Failure("no private mount tree");
  }
  if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
            fmt::format("size={},mode=700", size).c_str()) != 0) {
    return Failure("no tmpfs");
  }
  return std::nullopt;
}

}  // namespace

const std::optional<std::string>& WhyNoSmallDisk() {
  static const std::optional<std::string> kReason = []() -> std::optional<std::string> {
    const TempFolder folder;
    // Success comes back as an empty string, because a missing result already means that the child
    // did not end normally.
    const std::optional<std::string> failure =
        InChildProcess([&] { return MountSmallDisk(folder.path(), 4096).value_or(""); });
    if (!failure) return "no small disk can be mounted here: the trial did not end normally";
    if (failure->empty()) return std::nullopt;
    return "no small disk can be mounted here (" + *failure + ")";
  }();
  return kReason;
}

std::optional<std::string> OnSmallDisk(size_t size,
                                       const std::function<std::string(const std::string&)>& work) {
  // Belongs to the parent, which outlives the child's mount and sees only the plain folder beneath
  // it.
  const TempFolder folder;
  return InChildProcess([&]() -> std::optional<std::string> {
    if (const auto failure = MountSmallDisk(folder.path(), size)) {
      std::fprintf(stderr, "mounting a small disk: %s\n", failure->c_str());
      return std::nullopt;
    }
    return work(folder.path());
  });
}

// The name is appended directly, so the folder must end with its separator. The file stays, and
// with it the disk stays full.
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
  // Stopping at the limit of 64 MiB leaves written positive and so gives false. errno is read
  // before close, which may change it.
  const bool full = written < 0 && errno == ENOSPC;
  close(descriptor);
  return full;
}

}  // namespace quillforge::test
