// Sectioned system files, such as the e-file maps: a header with a magic, a version and the offsets
// of up to 1,000 sections, and then the sections. A section has no length: its reader knows it.
//
// Threads may share neither a reader nor a writer.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/file.h"
#include "platform/bytes.h"

namespace quillforge {

inline constexpr int kSysFileSections = 1000;
inline constexpr int kSysFileHeaderSize = 4016;

struct SysFileError {
  enum class Code : int {
    kNotCreated = 1801,
    kSectionStillOpen = 1802,
    kBadSectionNumber = 1803,
    kSectionWrittenTwice = 1804,
    kEndWithinHeader = 1805,
    kNoOpenSection = 1806,
    kNotOpened = 1807,
    kWrongMagic = 1808,  // or a short header
    kWrongVersion = 1809,
    kSectionMissing = 1810,
  };

  Code code;
  int object = 0;
  int type = 0;
  std::string_view name;
};

class SysFileIn {
 public:
  struct IndexedItem {
    Bytes bytes;
    bool whole = false;
  };

  SysFileIn() = default;
  SysFileIn(SysFileIn&&) = default;
  SysFileIn& operator=(SysFileIn&&) = default;
  virtual ~SysFileIn() = default;

  // The version is tested only when the range starts at 1 or more and is not empty.
  bool Open(std::string_view path, std::string_view magic, int lowest_version, int highest_version);
  int GetVersion() const { return version_; }

  // Moves to the start of a section, and allows reading until EndRead.
  bool SelectSection(int section);
  void EndRead() { reading_ = false; }

  // Both fail until a section has been asked for.
  bool SeekInSection(int64_t offset);
  bool Skip(int64_t distance);

  // Whether the whole buffer was filled. What was not read is zero.
  bool Read(std::span<uint8_t> buffer);

  // Exactly `count` bytes, or nothing. The count may come straight from the file.
  std::optional<Bytes> Read(size_t count);

  // The second 16-bit value of a section; 0 when it cannot be read.
  uint16_t ReadSectionWord(int section);

  // An item, cut to `limit` bytes, of the data section that `index_section` describes.
  IndexedItem ReadIndexedItem(int index_section, int item, size_t limit = SIZE_MAX);

 protected:
  // Hears of every failed open and selection. The reader itself stays silent.
  virtual void OnError(const SysFileError& /*error*/) {}

 private:
  std::optional<uint32_t> ReadNumber(size_t width);
  bool SeekToIndexedItem(int index_section, int item);

  File file_;
  std::string name_;
  int version_ = 0;
  std::array<int32_t, kSysFileSections> offsets_ = {};
  std::optional<int> section_;
  bool reading_ = false;
};

// Reports its errors through ReportSysFileError, and goes on.
class SysFileOut {
 public:
  enum class Mode { kCreate, kUpdate };

  // An updated file keeps its own magic and version.
  SysFileOut(std::string_view path, std::string_view magic, int version, Mode mode = Mode::kCreate);

  // Writes the header: only now do the new sections become part of the file.
  ~SysFileOut();

  // Each section is written once, at the end of the file.
  bool BeginSection(int section);
  bool WriteSection(ByteView bytes);
  void EndSection() { writing_ = false; }

 private:
  // Returns false, for the caller to pass on.
  bool Report(SysFileError::Code code, int section) const;

  File file_;
  std::string name_;
  Bytes header_;
  bool writing_ = false;
};

// Writes a framed message to standard output.
void ReportSysFileError(const SysFileError& error);

// The ways in which system files are opened; File::open_error tells why one failed. `mode` combines
// kOpenReadWrite and a sharing mode, and for SysOpenFileFlags also kOpenCreate.
File SysCreateFile(std::string_view path);
File SysOpenFile(std::string_view path, int mode);
File SysOpenFileFlags(std::string_view path, int mode);
inline int SysCloseFile(File& file) { return file.Close(); }

struct SysTransfer {
  int error = 0;  // an errno value
  int count = 0;
};

SysTransfer SysReadFile(File& file, std::span<uint8_t> buffer);
SysTransfer SysWriteFile(File& file, ByteView bytes);

}  // namespace quillforge
