// Opening and reading a container file, and raw access to it.

#include "foundation/returndata/container_file.h"

#include <algorithm>
#include <utility>

#include "foundation/file_switch.h"
#include "foundation/returndata/retry.h"
#include "platform/os/files.h"

namespace quillforge {

std::optional<LocalFile> OpenFileWithRetry(std::string_view path) {
  std::optional<LocalFile> file;
  Retry([&] {
    file = LocalFile::Open(path, LocalFile::Mode::kUpdate);
    // Whoever held the lock before us may have renamed a rebuilt file over this one.
    if (file && !(file->TryLock() && file->IsAt(path))) file.reset();
    return file.has_value();
  });
  return file;
}

bool CZQFile::Fail(ContainerError error) {
  last_error_ = error;
  return false;
}

bool CZQFile::Open(std::string_view path, const OpenOptions& options) {
  path_ = FindFileIgnoringCase(path).value_or(std::string(path));
  open_ = false;
  if (FileExists(path_)) {
    const std::optional<LocalFile> file = OpenFileWithRetry(path_);
    if (!file) return false;
    open_ = file->Size() != 0;
    if (open_) return true;
  }
  return options.create ? Create(options) : Fail(ContainerError::kNotOpen);
}

std::optional<CZQFile::Access> CZQFile::AccessHeader() {
  const auto fail = [this](ContainerError error) {
    Fail(error);
    return std::nullopt;
  };
  if (!open_) return fail(ContainerError::kNotOpen);
  std::optional<LocalFile> file = OpenFileWithRetry(path_);
  if (!file) return fail(ContainerError::kCannotOpen);

  ContainerHeader header;
  const std::optional<size_t> count = file->ReadAt(0, header.bytes());
  const std::optional<int64_t> size = file->Size();
  if (!count || !size) return fail(ContainerError::kReadFailed);
  if (*count < kContainerHeaderSize) return fail(ContainerError::kShortHeader);
  if (!header.HasSignature(signature_)) return fail(ContainerError::kWrongSignature);
  return Access{std::move(*file), {.header = header, .file_size = *size}};
}

std::optional<CZQFile::Access> CZQFile::AccessDirectory() {
  std::optional<Access> access = AccessHeader();
  if (!access) return std::nullopt;
  if (const int count = access->directory.header.entry_count(); count >= 0) {
    const auto entries = ReadBytes(*access, kContainerHeaderSize, count * kContainerEntrySize);
    if (entries && access->directory.DecodeEntries(*entries)) return access;
  }
  Fail(ContainerError::kReadFailed);
  return std::nullopt;
}

std::optional<ContainerEntry> CZQFile::FindSection(Access& access, int number) {
  if (number == 0) return ContainerEntry{.number = 0, .length = kContainerHeaderSize};
  if (const ContainerEntry* entry = access.directory.Find(number)) return *entry;
  Fail(ContainerError::kNoSuchSection);
  return std::nullopt;
}

std::optional<Bytes> CZQFile::ReadBytes(const Access& access, int64_t offset, size_t count) {
  Bytes bytes(count);
  if (access.file.ReadAt(offset, bytes) == count) return bytes;
  Fail(ContainerError::kReadFailed);
  return std::nullopt;
}

std::optional<std::vector<bool>> CZQFile::CheckSections(std::span<const int> numbers) {
  std::optional<Access> access = AccessDirectory();
  if (!access) return std::nullopt;
  std::vector<bool> present;
  for (const int number : numbers) present.push_back(number == 0 || access->directory.Find(number));
  return present;
}

std::optional<size_t> CZQFile::GetSize(int number) {
  std::optional<Access> access = number == 0 ? AccessHeader() : AccessDirectory();
  const auto entry = access ? FindSection(*access, number) : std::nullopt;
  if (!entry) return std::nullopt;
  return entry->length;
}

std::optional<Bytes> CZQFile::Read(int number, size_t max_size) {
  std::optional<Access> access = number == 0 ? AccessHeader() : AccessDirectory();
  const auto entry = access ? FindSection(*access, number) : std::nullopt;
  if (!entry) return std::nullopt;
  return ReadBytes(*access, entry->offset, std::min<size_t>(entry->length, max_size));
}

std::optional<ContainerDirectory> CZQFile::ReadDirectory(size_t capacity) {
  std::optional<Access> access = AccessDirectory();
  if (!access) return std::nullopt;
  if (access->directory.entries.size() < capacity) return std::move(access->directory);
  Fail(ContainerError::kDirectoryTooLarge);
  return std::nullopt;
}

std::optional<CZQFile::Space> CZQFile::GetSpace() {
  const std::optional<ContainerDirectory> directory = ReadDirectory();
  if (!directory) return std::nullopt;
  int64_t used = directory->size();
  for (const ContainerEntry& entry : directory->entries) {
    if (entry.is_live()) used += entry.length;
  }
  return Space{.free_bytes = directory->file_size - used, .file_size = directory->file_size};
}

std::optional<std::string> CZQFile::GetSubtype() {
  const std::optional<Access> access = AccessHeader();
  if (!access) return std::nullopt;
  return std::string(access->directory.header.subtype());
}

std::optional<CZQFile::UpdateStamp> CZQFile::GetUpdateStamp() {
  const std::optional<Access> access = AccessHeader();
  if (!access) return std::nullopt;
  const ContainerHeader& header = access->directory.header;
  return UpdateStamp{.count = header.update_count(), .time = header.change_time()};
}

std::optional<char> CZQFile::GetHeaderFlag() {
  const std::optional<Access> access = AccessHeader();
  if (!access) return std::nullopt;
  return access->directory.header.flag();
}

bool CZQFile::OpenHandle(bool compact_first) {
  if (!open_) return Fail(ContainerError::kNotOpen);
  if (held_) return Fail(ContainerError::kCannotOpen);
  if (compact_first && !Compact()) return false;
  held_ = OpenFileWithRetry(path_);
  held_position_ = 0;
  return HasHandle();
}

bool CZQFile::HasHandle() {
  if (!open_) return Fail(ContainerError::kNotOpen);
  return held_ || Fail(ContainerError::kCannotOpen);
}

bool CZQFile::Rewind() {
  held_position_ = 0;
  return HasHandle();
}

std::optional<Bytes> CZQFile::RawRead(size_t count) {
  if (!HasHandle()) return std::nullopt;
  Bytes bytes(std::min<size_t>(count, held_->Size().value_or(0)));
  bytes.resize(held_->ReadAt(held_position_, bytes).value_or(0));
  held_position_ += std::ssize(bytes);
  if (!bytes.empty()) return bytes;
  Fail(ContainerError::kReadFailed);
  return std::nullopt;
}

bool CZQFile::RawWrite(ByteView bytes) {
  if (!HasHandle()) return false;
  if (!held_->WriteAt(held_position_, bytes) || !held_->Flush()) {
    return Fail(ContainerError::kWriteFailed);
  }
  held_position_ += std::ssize(bytes);
  return true;
}

}  // namespace quillforge
