// The operations that change a container file.

#include <algorithm>
#include <cerrno>

#include "foundation/byte_writer.h"
#include "foundation/returndata/container_file.h"
#include "foundation/returndata/retry.h"
#include "foundation/returndata/section_map.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"

namespace quillforge {
namespace {

// A new directory has this many entries, and a full one grows by as many.
constexpr size_t kEntriesPerStep = 20;

constexpr int kLastDeletedByDeleteAll = 32767;
constexpr char kFlagAfterDeletion = '1';

// Whether the call that has just failed could create its file, but not fill it.
bool FailedWhileWriting() {
  return errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EIO;
}

}  // namespace

bool CZQFile::Create(const OpenOptions& options) {
  ContainerDirectory directory = {.header = ContainerHeader(signature_, options.tax_year),
                                  .entries = std::vector<ContainerEntry>(kEntriesPerStep)};
  directory.header.NoteChange(CurrentTime());
  directory.header.set_subtype(subtype_);
  if (!ReplaceFile(path_, *directory.Encode())) return Fail(ContainerError::kWriteFailed);
  open_ = true;
  return !options.with_version || Write(kVersionSection, ByteWriter().FixedText("001", 8).bytes());
}

std::optional<CZQFile::Access> CZQFile::AccessToWrite(int number) {
  if (!open_ || (number >= 1 && number <= kMaxContainerNumber)) return AccessDirectory();
  Fail(ContainerError::kNoSuchSection);
  return std::nullopt;
}

bool CZQFile::WriteBytes(Access& access, int64_t offset, ByteView bytes) {
  return Retry([&] { return access.file.WriteAt(offset, bytes) && access.file.Flush(); }) ||
         Fail(ContainerError::kWriteFailed);
}

bool CZQFile::Write(int number, ByteView bytes) {
  std::optional<Access> access = AccessToWrite(number);
  return access && WriteSection(*access, number, bytes);
}

bool CZQFile::Append(int number, ByteView bytes) {
  std::optional<Access> access = AccessToWrite(number);
  if (!access) return false;
  const ContainerEntry* entry = access->directory.Find(number);
  std::optional<Bytes> joined = entry ? ReadBytes(*access, entry->offset, entry->length) : Bytes();
  if (!joined) return false;
  joined->insert(joined->end(), bytes.begin(), bytes.end());
  return WriteSection(*access, number, *joined);
}

bool CZQFile::WriteSection(Access& access, int number, ByteView bytes) {
  ContainerDirectory& directory = access.directory;
  ContainerEntry written = {.number = number, .length = std::ssize(bytes), .time = CurrentTime()};
  directory.header.NoteChange(written.time);
  if (!subtype_.empty()) directory.header.set_subtype(subtype_);

  ContainerEntry* entry = directory.Find(number);
  // A damaged directory may list the number again; reads take the first, so the others go.
  for (ContainerEntry& other : directory.entries) {
    if (other.number == number && &other != entry) other.number = ContainerEntry::kFree;
  }
  if (entry && entry->length >= written.length) {
    written.offset = entry->offset;
  } else {
    if (entry) entry->number = ContainerEntry::kFree;
    const std::optional<ContainerGap> gap = directory.FindGap(written.length);
    if (!gap) return Rebuild(access, directory.entries.size() + kEntriesPerStep, written, bytes);
    entry = &directory.entries[gap->entry];
    written.offset = gap->offset;
  }
  *entry = written;
  const std::optional<Bytes> front = directory.Encode();
  if (!front) return Fail(ContainerError::kWriteFailed);
  return WriteBytes(access, written.offset, bytes) && WriteBytes(access, 0, *front);
}

bool CZQFile::Rebuild(const Access& access, size_t entry_count, ContainerEntry added,
                      ByteView added_bytes) {
  ContainerDirectory packed = {.header = access.directory.header,
                               .entries = std::vector<ContainerEntry>(entry_count)};
  ByteWriter file;
  file.PadTo(packed.size());
  auto next_entry = packed.entries.begin();
  const auto add = [&](ContainerEntry entry, ByteView bytes) {
    entry.offset = static_cast<int64_t>(file.size());
    *next_entry++ = entry;
    file.Append(bytes);
  };
  for (const ContainerEntry& entry : access.directory.entries) {
    if (!entry.is_live()) continue;
    if (file.size() > kMaxContainerNumber) return Fail(ContainerError::kWriteFailed);
    const std::optional<Bytes> bytes = ReadBytes(access, entry.offset, entry.length);
    if (!bytes) return false;
    add(entry, *bytes);
  }
  if (added.is_live()) add(added, added_bytes);

  const std::optional<Bytes> front = packed.Encode();
  if (!front) return Fail(ContainerError::kWriteFailed);
  Bytes content = file.Release();
  std::ranges::copy(*front, content.begin());
  if (ReplaceFile(path_, content)) return true;
  return Fail(FailedWhileWriting() ? ContainerError::kWriteFailed
                                   : ContainerError::kNoTemporaryFile);
}

bool CZQFile::Compact() {
  std::optional<Access> access = AccessDirectory();
  if (!access) return false;
  access->directory.header.set_change_time(CurrentTime());
  return Rebuild(*access, access->directory.entries.size());
}

bool CZQFile::Delete(const std::function<void(ContainerDirectory&)>& free_entries) {
  std::optional<Access> access = AccessDirectory();
  if (!access) return false;
  free_entries(access->directory);
  access->directory.header.NoteChange(CurrentTime());
  access->directory.header.set_flag(kFlagAfterDeletion);
  const std::optional<Bytes> front = access->directory.Encode();
  return front ? WriteBytes(*access, 0, *front) : Fail(ContainerError::kWriteFailed);
}

bool CZQFile::DeleteList(std::span<const int> numbers) {
  if (open_ && numbers.empty()) return true;
  return Delete([&](ContainerDirectory& directory) {
    for (const int number : numbers) {
      if (ContainerEntry* entry = directory.Find(number)) entry->number = ContainerEntry::kFree;
    }
  });
}

bool CZQFile::DeleteRange(int first, int last) {
  return Delete([&](ContainerDirectory& directory) {
    for (ContainerEntry& entry : directory.entries) {
      if (entry.number >= first && entry.number <= last) entry.number = ContainerEntry::kFree;
    }
  });
}

bool CZQFile::DeleteAll() { return DeleteRange(1, kLastDeletedByDeleteAll); }

bool CZQFile::ChangeHeader(const std::function<void(ContainerHeader&)>& change) {
  std::optional<Access> access = AccessHeader();
  if (!access) return false;
  change(access->directory.header);
  return WriteBytes(*access, 0, access->directory.header.bytes());
}

bool CZQFile::SetUpdateCount(int count) {
  if (count < 0 || count > kMaxContainerNumber) return Fail(ContainerError::kWriteFailed);
  return ChangeHeader([count](ContainerHeader& header) { header.set_update_count(count); });
}

bool CZQFile::SetHeaderField(char flag) {
  return ChangeHeader([flag](ContainerHeader& header) { header.set_flag(flag); });
}

}  // namespace quillforge
