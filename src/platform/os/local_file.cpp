#include "platform/os/local_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/os/descriptor.h"
#include "platform/os/files.h"

namespace quillforge {

std::optional<LocalFile> LocalFile::Open(std::string_view path, Mode mode) {
  int flags = mode == Mode::kRead ? O_RDONLY : O_RDWR;
  if (mode == Mode::kCreateNew) flags |= O_CREAT | O_EXCL;
  const int descriptor = os_internal::OpenRegular(std::string(path), flags, 0666);
  if (descriptor < 0) return std::nullopt;
  return LocalFile(descriptor);
}

std::optional<LocalFile> LocalFile::CreateTemporary(std::string_view prefix) {
  std::string name = TemporaryFolder().append(prefix).append("XXXXXX");
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  unlink(name.c_str());
  return LocalFile(descriptor);
}

LocalFile::~LocalFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<int64_t> LocalFile::Size() const {
  struct stat status;
  if (fstat(descriptor_, &status) != 0) return std::nullopt;
  return status.st_size;
}

std::optional<size_t> LocalFile::ReadAt(int64_t offset, std::span<uint8_t> buffer) const {
  return os_internal::TransferAll(buffer.size(), [&](size_t done) {
    return pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done);
  });
}

bool LocalFile::WriteAt(int64_t offset, ByteView bytes) {
  const auto written = os_internal::TransferAll(bytes.size(), [&](size_t done) {
    return pwrite(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
  });
  return written == bytes.size();
}

bool LocalFile::Truncate(int64_t size) { return ftruncate(descriptor_, size) == 0; }

bool LocalFile::SetPermissions(unsigned permissions) {
  return fchmod(descriptor_, permissions) == 0;
}

bool LocalFile::Flush() { return fdatasync(descriptor_) == 0; }

bool LocalFile::TryLock() { return flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }

bool LocalFile::IsAt(std::string_view path) const {
  struct stat ours;
  struct stat named;
  return fstat(descriptor_, &ours) == 0 && stat(std::string(path).c_str(), &named) == 0 &&
         ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
}

std::string TemporaryFolder() {
  const char* chosen = secure_getenv("TMPDIR");
  std::string folder = chosen != nullptr && *chosen != '\0' ? chosen : "/tmp";
  if (!folder.ends_with(kPathSeparator)) folder += kPathSeparator;
  return folder;
}

}  // namespace quillforge
