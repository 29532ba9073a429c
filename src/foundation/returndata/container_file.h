// A file that holds the numbered sections of a client's return data (see section_map.h).
//
// Each operation opens and locks the file for its own length, so that several users take turns. One
// that fails leaves its reason in GetLastError, and never a directory that points at unwritten
// bytes. Section 0 stands for the header: it can be read, but neither written nor deleted. Threads
// may not share an object.

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/returndata/container_format.h"
#include "platform/bytes.h"
#include "platform/os/local_file.h"

namespace quillforge {

enum class ContainerError : int32_t {
  kNone = 0,
  kNotOpen = 0x500002,
  kWriteFailed = 0x500006,  // also when a number would not fit its field
  kNoSuchSection = 0x500008,
  kCannotOpen = 0x500009,
  kReadFailed = 0x50000a,  // also for a directory that reaches outside the file
  kShortHeader = 0x50000b,
  kWrongSignature = 0x50000c,
  kNoTemporaryFile = 0x50000e,
  kDirectoryTooLarge = 0x50000f,
};

// Opens an existing file for update and locks it, in up to three tries half a second apart.
std::optional<LocalFile> OpenFileWithRetry(std::string_view path);

class CZQFile {
 public:
  struct OpenOptions {
    int tax_year = 0;
    bool create = false;        // a file that is missing or empty
    bool with_version = false;  // give a new file its version section
  };

  struct UpdateStamp {
    int count = 0;
    int64_t time = 0;
  };

  struct Space {
    int64_t free_bytes = 0;
    int64_t file_size = 0;
  };

  void SetSignature(std::string_view signature) { signature_ = signature; }
  void SetSubtype(std::string_view subtype) { subtype_ = subtype; }
  void SetOption(uint8_t option) { option_ = option; }
  uint8_t GetOption() const { return option_; }
  const std::string& GetPath() const { return path_; }

  // A success does not clear it.
  ContainerError GetLastError() const { return last_error_; }

  // An existing file is accepted unread: each later operation checks its header.
  bool Open(std::string_view path, const OpenOptions& options);

  // Sections.
  std::optional<std::vector<bool>> CheckSections(std::span<const int> numbers);
  bool Exists(int number) { return GetSize(number).has_value(); }
  std::optional<size_t> GetSize(int number);
  std::optional<Bytes> Read(int number, size_t max_size = SIZE_MAX);
  bool Write(int number, ByteView bytes);
  bool Append(int number, ByteView bytes);
  bool DeleteList(std::span<const int> numbers);
  bool DeleteRange(int first, int last);
  bool DeleteAll();

  // The directory. ReadDirectory wants a capacity above the number of entries.
  std::optional<ContainerDirectory> ReadDirectory(size_t capacity = SIZE_MAX);
  std::optional<Space> GetSpace();
  bool Compact();

  // The header.
  std::optional<std::string> GetSubtype();
  std::optional<UpdateStamp> GetUpdateStamp();
  std::optional<char> GetHeaderFlag();
  bool SetUpdateCount(int count);
  bool SetHeaderField(char flag);

  // Raw access. Until CloseHandle the file stays locked, also against this object's other
  // operations. Reading at the end of the file is a failure.
  bool OpenHandle(bool compact_first);
  void CloseHandle() { held_.reset(); }
  bool Rewind();
  std::optional<Bytes> RawRead(size_t count);
  bool RawWrite(ByteView bytes);

 private:
  // The locked file and what has been read of it.
  struct Access {
    LocalFile file;
    ContainerDirectory directory;
  };

  bool Fail(ContainerError error);
  bool Create(const OpenOptions& options);
  bool HasHandle();

  std::optional<Access> AccessHeader();
  std::optional<Access> AccessDirectory();
  std::optional<Access> AccessToWrite(int number);
  std::optional<ContainerEntry> FindSection(Access& access, int number);
  std::optional<Bytes> ReadBytes(const Access& access, int64_t offset, size_t count);

  bool WriteBytes(Access& access, int64_t offset, ByteView bytes);
  bool WriteSection(Access& access, int number, ByteView bytes);
  bool ChangeHeader(const std::function<void(ContainerHeader&)>& change);
  bool Delete(const std::function<void(ContainerDirectory&)>& free_entries);

  // Replaces the file by one with `entry_count` entries and no gaps. A live `added` goes last.
  bool Rebuild(const Access& access, size_t entry_count, ContainerEntry added = {},
               ByteView added_bytes = {});

  std::string path_;
  std::string signature_ = "ZARMO";
  std::string subtype_;
  uint8_t option_ = 0;
  bool open_ = false;
  ContainerError last_error_ = ContainerError::kNone;
  std::optional<LocalFile> held_;
  int64_t held_position_ = 0;
};

}  // namespace quillforge
