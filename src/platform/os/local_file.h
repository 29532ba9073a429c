// An open regular file of the local file system, read and written by offset. It is closed with the
// object. After a failure errno tells why.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bytes.h"

namespace quillforge {

class LocalFile {
 public:
  enum class Mode {
    kRead,
    kUpdate,
    kCreateNew,  // fails when the name is taken
  };

  // Opens a file by its exact name.
  static std::optional<LocalFile> Open(std::string_view path, Mode mode);

  // A new file in the temporary folder that only its owner could read. It loses its name at once,
  // so nothing stays behind however the process ends.
  static std::optional<LocalFile> CreateTemporary(std::string_view prefix);

  LocalFile(LocalFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  LocalFile& operator=(LocalFile&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~LocalFile();

  std::optional<int64_t> Size() const;

  // The number of bytes read: fewer than asked for only at the end of the file.
  std::optional<size_t> ReadAt(int64_t offset, std::span<uint8_t> buffer) const;
  bool WriteAt(int64_t offset, ByteView bytes);
  bool Truncate(int64_t size);

  // The mode bits of the file system, such as 0640.
  bool SetPermissions(unsigned permissions);

  // Returns when what was written is on the disk.
  bool Flush();

  // Takes the file's advisory lock until it is closed; false when somebody else holds it.
  bool TryLock();

  // Whether `path` still names this very file.
  bool IsAt(std::string_view path) const;

 private:
  explicit LocalFile(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

// The folder of temporary files, with its separator.
std::string TemporaryFolder();

}  // namespace quillforge
