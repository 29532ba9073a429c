#include "foundation/datafiles/forms_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/byte_reader.h"
#include "foundation/diagnostics.h"
#include "foundation/forms/definition_item.h"
#include "foundation/forms/form_code.h"
#include "foundation/settings.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kHeaderSize = 116;
constexpr size_t kVersionOffset = 4;
constexpr size_t kKeyLength = 4;
constexpr size_t kTitleLength = 36;
constexpr char kTokenKeyLetter = 'W';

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
  DebugTrace(name + '\n');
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
  constexpr size_t kLongestItem = 300'000;

  key = key.substr(0, kKeyLength);
  const Bytes start = Read(key, kKeyLength + kTitleLength);
  if (start.empty()) return {};
  // A character-grid form begins with its key and its title; a laid-out form has neither there.
  if (StartsWithIgnoringCase(AsText(start), key)) {
    return std::string(UpToZero(AsText(Clip(start, kKeyLength, kTitleLength))));
  }

  const std::string field_info_key = std::string(key.substr(0, kFormCodeLength)) + kFieldInfoLetter;
  const FormDesc desc = ParseFieldInfoItem(Read(field_info_key, kLongestItem)).desc;
  return desc.Title(key.ends_with(LetterOf(Language::kFrench)) ? Language::kFrench
                                                               : Language::kEnglish);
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
