#include "foundation/datafiles/sys_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/diagnostics.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

using Code = SysFileError::Code;

constexpr size_t kMagicLength = 4;
constexpr size_t kOffsetsStart = 12;
constexpr size_t kOffsetSize = 4;
constexpr int kShareBits = 0x70;

// What an error is about, and its kind when that is no errno value.
constexpr int kFileObject = 1;
constexpr int kSectionObject = 64;
constexpr int kMagicType = 101;
constexpr int kSectionType = 102;
constexpr int kVersionType = 103;

bool IsSectionNumber(int section) { return section >= 0 && section < kSysFileSections; }

// The end of a path, by which messages name a file.
std::string ShortName(std::string_view path) {
  constexpr size_t kLongestWhole = 13;
  constexpr size_t kKept = 12;
  return std::string(path.size() <= kLongestWhole ? path : path.substr(path.size() - kKept));
}

SysTransfer TransferOf(int count) {
  return count < 0 ? SysTransfer{.error = errno} : SysTransfer{.count = count};
}

}  // namespace

bool SysFileIn::Open(std::string_view path, std::string_view magic, int lowest_version,
                     int highest_version) {
  *this = SysFileIn();
  name_ = ShortName(path);
  const auto fail = [&](Code code, int type) {
    OnError({code, kFileObject, type, path});
    return false;
  };

  File file = SysOpenFile(path, kShareReadWrite);
  if (!file.is_open()) return fail(Code::kNotOpened, file.open_error());
  const Bytes header = file.ReadExactly(kSysFileHeaderSize).value_or(Bytes());
  ByteReader reader(header);
  if (reader.FixedText(kMagicLength) != magic || !reader.ok()) {
    return fail(Code::kWrongMagic, kMagicType);
  }
  version_ = reader.I32();
  const bool has_range = lowest_version >= 1 && highest_version >= lowest_version;
  if (has_range && (version_ < lowest_version || version_ > highest_version)) {
    return fail(Code::kWrongVersion, kVersionType);
  }

  // A section that lies outside the file is as good as absent.
  const int size = file.Size();
  reader.Seek(kOffsetsStart);
  for (int32_t& offset : offsets_) {
    const int32_t stored = reader.I32();
    offset = stored > 0 && stored <= size ? stored : 0;
  }
  file_ = std::move(file);
  return true;
}

bool SysFileIn::SelectSection(int section) {
  section_ = IsSectionNumber(section) ? std::optional(section) : std::nullopt;
  reading_ = section_ && offsets_[section] != 0 && SeekInSection(0);
  if (!reading_) OnError({Code::kSectionMissing, kFileObject, kSectionType, name_});
  return reading_;
}

bool SysFileIn::SeekInSection(int64_t offset) {
  return section_ && file_.Seek(int64_t{offsets_[*section_]} + Saturate(offset)) >= 0;
}

bool SysFileIn::Skip(int64_t distance) {
  return section_ && file_.Seek(distance, SeekOrigin::kCurrent) >= 0;
}

bool SysFileIn::Read(std::span<uint8_t> buffer) {
  const size_t count = reading_ ? SysReadFile(file_, buffer).count : 0;
  std::ranges::fill(buffer.subspan(count), 0);
  return count == buffer.size();
}

std::optional<Bytes> SysFileIn::Read(size_t count) {
  if (count == 0) return Bytes();
  return reading_ ? file_.ReadExactly(count) : std::nullopt;
}

uint16_t SysFileIn::ReadSectionWord(int section) {
  const auto word = SelectSection(section) && Skip(2) ? ReadNumber(2) : std::nullopt;
  EndRead();
  return static_cast<uint16_t>(word.value_or(0));
}

SysFileIn::IndexedItem SysFileIn::ReadIndexedItem(int index_section, int item, size_t limit) {
  const auto length = SeekToIndexedItem(index_section, item) ? ReadNumber(2) : std::nullopt;
  std::optional<Bytes> bytes = length ? Read(std::min<size_t>(*length, limit)) : std::nullopt;
  EndRead();
  if (!bytes) return {};
  return {.bytes = std::move(*bytes), .whole = *length <= limit};
}

std::optional<uint32_t> SysFileIn::ReadNumber(size_t width) {
  std::array<uint8_t, sizeof(uint32_t)> bytes = {};
  if (!Read(std::span(bytes).first(width))) return std::nullopt;
  return ByteReader(bytes).U32();
}

// An index section holds the number of its data section, the number of the last item, and for each
// item its offset in the data section: 0 for none.
bool SysFileIn::SeekToIndexedItem(int index_section, int item) {
  if (!SelectSection(index_section)) return false;
  const auto data_section = ReadNumber(2);
  const auto last_item = ReadNumber(2);
  if (!data_section || !last_item || item < 0 || std::cmp_greater(item, *last_item)) return false;
  const uint32_t offset = Skip(item * kOffsetSize) ? ReadNumber(kOffsetSize).value_or(0) : 0;
  return offset != 0 && SelectSection(static_cast<int>(*data_section)) && SeekInSection(offset);
}

SysFileOut::SysFileOut(std::string_view path, std::string_view magic, int version, Mode mode)
    : name_(ShortName(path)) {
  if (mode == Mode::kUpdate) {
    file_ = SysOpenFile(path, kOpenReadWrite);
    header_ = file_.ReadExactly(kSysFileHeaderSize).value_or(Bytes());
    if (header_.empty()) file_.Close();
    return;
  }
  file_ = SysCreateFile(path);
  if (!file_.is_open()) {
    ReportSysFileError({Code::kNotCreated, kFileObject, file_.open_error(), path});
    return;
  }
  header_ =
      ByteWriter().FixedText(magic, kMagicLength).I32(version).PadTo(kSysFileHeaderSize).Release();
  // Should this fail, no section can begin: the file ends within its header.
  file_.WriteAll(header_);
}

SysFileOut::~SysFileOut() {
  if (file_.Seek(0) == 0) file_.WriteAll(header_);
}

bool SysFileOut::BeginSection(int section) {
  if (std::exchange(writing_, false)) Report(Code::kSectionStillOpen, section);
  if (!IsSectionNumber(section)) return Report(Code::kBadSectionNumber, section);
  const size_t slot = kOffsetsStart + section * kOffsetSize;
  if (ByteReader(header_).At(slot).I32() != 0) return Report(Code::kSectionWrittenTwice, section);
  const int end = file_.Seek(0, SeekOrigin::kEnd);
  if (end < 0) return false;
  if (end < kSysFileHeaderSize) return Report(Code::kEndWithinHeader, section);
  std::ranges::copy(ByteWriter().I32(end).bytes(), header_.begin() + slot);
  writing_ = true;
  return true;
}

bool SysFileOut::WriteSection(ByteView bytes) {
  if (!writing_) return Report(Code::kNoOpenSection, 0);
  return file_.Seek(0, SeekOrigin::kEnd) >= 0 && file_.WriteAll(bytes);
}

bool SysFileOut::Report(Code code, int section) const {
  ReportSysFileError({code, kSectionObject, section, name_});
  return false;
}

void ReportSysFileError(const SysFileError& error) {
  const std::string rule(41, '*');
  DebugTrace(fmt::format("\n{0}\n{0}\n*Got err {1}, ErrObject = {2}, ErrType ={3}, {4}\n{0}\n{0}\n",
                         rule, static_cast<int>(error.code), error.object, error.type, error.name));
}

File SysCreateFile(std::string_view path) {
  return File(path, kOpenBinary | kOpenReadWrite | kOpenCreate | kOpenTruncate, kShareReadWrite,
              kPermitRead | kPermitWrite);
}

File SysOpenFile(std::string_view path, int mode) {
  return SysOpenFileFlags(path, mode & ~kOpenCreate);
}

File SysOpenFileFlags(std::string_view path, int mode) {
  return File(path, kOpenBinary | (mode & (kOpenReadWrite | kOpenCreate)), mode & kShareBits);
}

SysTransfer SysReadFile(File& file, std::span<uint8_t> buffer) {
  return TransferOf(file.Read(buffer));
}

SysTransfer SysWriteFile(File& file, ByteView bytes) { return TransferOf(file.Write(bytes)); }

}  // namespace quillforge
