#include "platform/os/files.h"

#include <dirent.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/ascii.h"
#include "platform/os/local_file.h"
#include "platform/os/random.h"

namespace quillforge {
namespace {

struct CloseFolder {
  void operator()(DIR* folder) const { closedir(folder); }
};

// Does not depend on the length of the file's own name, which may be the longest allowed.
std::string UnusedNameBeside(std::string_view path) {
  const Bytes noise = SecureRandomBytes(8);
  return fmt::format("{}.{:02x}.part", FolderOf(path), fmt::join(noise, ""));
}

}  // namespace

bool PathExists(std::string_view path) { return access(std::string(path).c_str(), F_OK) == 0; }

std::optional<std::string> FindFileIgnoringCase(std::string_view path) {
  if (PathExists(path)) return std::string(path);
  if (errno != ENOENT) return std::nullopt;

  const std::string folder(FolderOf(path));
  const std::string_view name = path.substr(folder.size());
  const std::unique_ptr<DIR, CloseFolder> entries(opendir((folder + ".").c_str()));
  std::optional<std::string> found;
  while (const dirent* entry = entries ? readdir(entries.get()) : nullptr) {
    if (!EqualsIgnoringCase(entry->d_name, name)) continue;
    // Among several the lowest wins, whatever order the folder lists them in.
    const std::string candidate = folder + entry->d_name;
    if (!found || candidate < *found) found = candidate;
  }
  if (!found) errno = ENOENT;
  return found;
}

std::optional<std::string> CanonicalPath(std::string_view path) {
  char resolved[PATH_MAX];
  if (realpath(std::string(path).c_str(), resolved) == nullptr) return std::nullopt;
  return resolved;
}

std::optional<Bytes> ReadRegularFile(std::string_view path, size_t limit) {
  const auto file = LocalFile::Open(path, LocalFile::Mode::kRead);
  const auto size = file ? file->Size() : std::nullopt;
  if (!size) return std::nullopt;
  if (static_cast<size_t>(*size) > limit) {
    errno = EFBIG;
    return std::nullopt;
  }
  Bytes content(*size);
  const auto count = file->ReadAt(0, content);
  if (!count) return std::nullopt;
  content.resize(*count);
  return content;
}

std::string FileToReplace(std::string_view path) {
  return CanonicalPath(path).value_or(std::string(path));
}

bool ReplaceFile(std::string_view path, ByteView content) {
  const std::string target = FileToReplace(path);
  struct stat old;
  const bool replacing = stat(target.c_str(), &old) == 0;
  // A rename asks only the folder, and would take the place of a device or a protected file.
  if (replacing && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)) {
    errno = EACCES;
    return false;
  }

  const std::string draft = UnusedNameBeside(target);
  auto file = LocalFile::Open(draft, LocalFile::Mode::kCreateNew);
  if (!file) return false;
  // Some file systems have no permissions to keep, so a refusal is no failure.
  if (replacing) file->SetPermissions(old.st_mode & ACCESSPERMS);
  if (file->WriteAt(0, content) && file->Flush() && rename(draft.c_str(), target.c_str()) == 0) {
    return true;
  }
  const int error = errno;
  unlink(draft.c_str());
  errno = error;
  return false;
}

}  // namespace quillforge
