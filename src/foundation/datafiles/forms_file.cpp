#include "foundation/datafiles/forms_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/byte_reader.h"
#include "foundation/forms/form_code.h"
#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/os/console.h"

namespace quillforge {
namespace {

constexpr size_t kHeaderSize = 116;
constexpr size_t kVersionOffset = 4;
constexpr size_t kKeyLength = 4;
constexpr size_t kTitleLength = 36;
constexpr char kTokenKeyLetter = 'W';

// At most `length` bytes from `offset` on: fewer when the bytes end first.
ByteView Within(ByteView bytes, size_t offset, size_t length) {
  const ByteView rest = ByteReader(bytes).At(offset).rest();
  return rest.first(std::min(length, rest.size()));
}

std::string TitleAt(ByteView bytes, size_t offset) {
  return std::string(UpToZero(AsText(Within(bytes, offset, kTitleLength))));
}

// The form descriptor of a field-info item follows the header and the table of value limits.
ByteView DescriptorOf(ByteView field_info) {
  constexpr size_t kHeaderLengthAt = 8;
  constexpr size_t kDescriptorLengthAt = 28;
  constexpr size_t kLimitStrideAt = 48;
  constexpr size_t kLimitCountAt = 52;

  const size_t header_length = ByteReader(field_info).At(kHeaderLengthAt).U32();
  const ByteReader header(Within(field_info, 0, header_length));
  const size_t limits = size_t{header.At(kLimitStrideAt).U32()} * header.At(kLimitCountAt).U32();
  return Within(field_info, header_length + limits, header.At(kDescriptorLengthAt).U32());
}

}  // namespace

std::string FormsFilePath(TaxType type, int year) {
  return fmt::format("{}ZQ{}WFO{:02}", GetResourcePath(), NumberOf(type), year % 100);
}

int CompareFormsKey(std::string_view key, const IndexEntry& entry) {
  return CompareKeyBytes(key, entry, kKeyLength);
}

int CFormsFile::Open(TaxType type, int year, char language_letter, std::string_view path) {
  std::string name = path.empty() ? FormsFilePath(type, year) : std::string(path);
  if (IsOneOf(language_letter, "EF")) name += {'.', language_letter};
  WriteStandardOutput(name + '\n');
  file_ = KeyedFile::Load(File(name, KeyedFile::kOpenFlags), kHeaderSize, CompareFormsKey);
  return static_cast<int>(GetVersion());
}

uint32_t CFormsFile::GetVersion() const {
  return file_ ? ByteReader(file_->header()).At(kVersionOffset).U32() : 0;
}

Bytes CFormsFile::Read(std::string_view key, size_t limit) const {
  return file_ ? file_->Read(key, limit) : Bytes();
}

size_t CFormsFile::GetLength(std::string_view key) const {
  const IndexEntry* entry = file_ ? file_->Find(key) : nullptr;
  return entry != nullptr ? entry->length : 0;
}

std::string CFormsFile::GetFormTitle(std::string_view key) const {
  constexpr size_t kEnglishTitleAt = 72;
  constexpr size_t kFrenchTitleAt = 108;
  constexpr size_t kLongestItem = 300'000;

  key = key.substr(0, kKeyLength);
  const Bytes start = Read(key, kKeyLength + kTitleLength);
  if (start.empty()) return {};
  // A character-grid form begins with its key and its title; a laid-out form has neither there.
  if (StartsWithIgnoringCase(AsText(start), key)) return TitleAt(start, kKeyLength);

  const std::string field_info_key = std::string(key.substr(0, kFormCodeLength)) + kFieldInfoLetter;
  const Bytes field_info = Read(field_info_key, kLongestItem);
  const bool french = key.ends_with(LetterOf(Language::kFrench));
  return TitleAt(DescriptorOf(field_info), french ? kFrenchTitleAt : kEnglishTitleAt);
}

const IndexEntry* CFormsFile::GetFirstEntry(size_t& position) const {
  position = 0;
  return GetNextEntry(position);
}

const IndexEntry* CFormsFile::GetNextEntry(size_t& position) const {
  const size_t index = position++;
  return file_ && index < file_->index().size() ? &file_->index()[index] : nullptr;
}

int CFormsFile::CountForms(char letter) const {
  if (!file_) return 0;
  return static_cast<int>(std::ranges::count_if(file_->index(), [letter](const IndexEntry& entry) {
    return entry.key().front() != kTokenKeyLetter && entry.key().back() != letter;
  }));
}

}  // namespace quillforge
