/*
 * Forks, runs the work in the child and brings its bytes back through a pipe. The exit status
 * tells a complete answer from a failed one, so an empty answer still counts as an answer.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace quillforge::test {
namespace {

// One `write` may take only part of the bytes, so the rest is offered again.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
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

std::optional<std::string> InChildProcess(const std::function<std::optional<std::string>()>& work) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  // What waits in the buffers would otherwise be written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const std::optional<std::string> answer = work();
    // The child ends without running the parent's exit handlers.
    _exit(answer && WriteAll(pipe_ends[1], *answer) ? 0 : 1);
  }
  // While the parent holds its own writing end, ReadAll would never see the end of the pipe.
  close(pipe_ends[1]);
  // Reading comes before waiting: a child with more bytes than the pipe holds would block, and
  // neither side would finish.
  const std::string answer = child > 0 ? ReadAll(pipe_ends[0]) : "";
  close(pipe_ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

}  // namespace quillforge::test
