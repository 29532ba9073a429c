#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "tests/support/files.h"

namespace quillforge::test {
namespace {

// Keeps a wrong folder from filling a real disk.
constexpr size_t kMostFilled = size_t{64} << 20;

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteSystemFile(const char* path, const std::string& text) {
  const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
  const bool written = descriptor >= 0 && WriteAll(descriptor, text);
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

[[noreturn]] void RunChild(int answer, size_t size, const std::string& folder,
                           const std::function<std::string(const std::string&)>& work) {
  if (!MountSmallDisk(folder, size)) {
    std::perror("mounting a small disk");
    _exit(1);
  }
  _exit(WriteAll(answer, work(folder)) ? 0 : 1);
}

std::string ReadAll(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
    if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
    if (count < 0 && errno != EINTR) break;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> OnSmallDisk(size_t size,
                                       const std::function<std::string(const std::string&)>& work) {
  const TempFolder folder;
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    RunChild(pipe_ends[1], size, folder.path(), work);
  }
  close(pipe_ends[1]);
  const std::string answer = child > 0 ? ReadAll(pipe_ends[0]) : "";
  close(pipe_ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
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
