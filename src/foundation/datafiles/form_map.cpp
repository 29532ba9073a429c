#include "foundation/datafiles/form_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/diagnostics.h"
#include "platform/ascii.h"
#include "platform/os/console.h"

namespace quillforge {
namespace {

constexpr size_t kCodeLength = 3;

constexpr size_t kMapHeaderSize = 28;
constexpr size_t kHeaderValueOffset = 24;
constexpr size_t kRecordSize = 112;
constexpr size_t kBaseCodeOffset = 4;
constexpr size_t kStatusPlaceOffset = 8;
constexpr size_t kListedOffset = 108;

constexpr int kAttributesHeaderSize = 12;
constexpr size_t kKeywordCountsOffset = 4;
constexpr int kKeywordSize = 20;

constexpr int kStatusWithoutMap = 1;
constexpr int kStatusNotPrinted = 0;

// One digit for each destination, by the form's type letter.
constexpr std::string_view kDefaultStatuses[] = {
    "0100011050001000",  // A
    "0000011050000200",  // B
    "1000000050001000",  // C
    "0000011050000200",  // D
    "0000011050001000",  // E
    "1000011050001000",  // F
    "0000011050000100",  // G
    "0000011050000010",  // H
    "0000011050000001",  // I
    "1000000050000000",  // J
    "0100000050001000",  // K
    "0000011051001000",  // L
    "5555555515555555",  // M
    "0000011050001000",  // N
    "0000011050001000",  // O
    "1000011050001000",  // P
    "0100011050001000",  // Q
    "0000011050001000",  // R
    "1000011050001000",  // S
    "0000000050000000",  // T
    "0100011050000000",  // U
    "1000000050001000",  // V
    "1100011150111111",  // W
    "0100011050000000",  // X
    "0100000050000000",  // Y
    "1100011150111111",  // Z, and whatever is no capital letter
};

std::string_view CodeIn(std::string_view text) { return UpToZero(text.substr(0, kCodeLength)); }

char TypeLetter(std::string_view code) { return code.empty() ? '\0' : code.front(); }

// The status blocks follow the keywords, of which the internal ones are not stored.
std::optional<int> FindStatusArea(File& attributes) {
  const std::optional<Bytes> header = attributes.ReadAt(0, kAttributesHeaderSize);
  if (!header) return std::nullopt;
  ByteReader counts = ByteReader(*header).At(kKeywordCountsOffset);
  const int keywords = counts.I16();
  const int internal_keywords = counts.I16();
  return kAttributesHeaderSize + (keywords - internal_keywords) * kKeywordSize;
}

bool Passes(const MapRecord& record, const CPrtMap::Including& including) {
  const char letter = TypeLetter(record.code);
  return (including.types_t_and_m || !IsOneOf(letter, "TM")) &&
         (including.type_v || letter != 'V') && (including.derived || record.base_code.empty()) &&
         (including.unlisted || record.listed) &&
         (including.special || !CPrtMap::IsSpecialType(record));
}

}  // namespace

std::string FormMapPath(TaxType type, int year) {
  return fmt::format("{}ZQ{}WFR{:02}", GetResourcePath(), NumberOf(type), year % 100);
}

std::string DestinationAttributesPath(TaxType type, int year) {
  return fmt::format("{}ZQ{}W7_{:02}.ZQ", GetResourcePath(), NumberOf(type), year % 100);
}

int ComparePrtMapKey(std::string_view key, const IndexEntry& entry) {
  return CompareKeyBytes(key, entry, kCodeLength);
}

bool CPrtMap::Open() {
  if (map_) return true;
  // The map describes the forms file, so it takes that file's year.
  const int year = GetLatestSystemFileYear(year_, type_);
  File map(FormMapPath(type_, year), KeyedFile::kOpenFlags);
  if (!map.is_open()) {
    DebugTrace("CPrtMap file cant open  %s", SystemErrorText(map.open_error()));
    return false;
  }
  File attributes(DestinationAttributesPath(type_, year), KeyedFile::kOpenFlags);
  const std::optional<int> status_area = FindStatusArea(attributes);
  if (!status_area) return false;
  map_ = KeyedFile::Load(std::move(map), kMapHeaderSize, ComparePrtMapKey);
  if (!map_) return false;
  attributes_ = std::move(attributes);
  status_area_ = *status_area;
  return true;
}

CPrtMap::BaseForm CPrtMap::GetBaseForm(std::string_view form_code) {
  if (!Open()) return {};
  const std::optional<MapRecord> record = ReadRecord(form_code);
  const bool derived = record && !record->base_code.empty();
  return {.code = derived ? record->base_code : std::string(CodeIn(form_code)),
          .has_record = record.has_value()};
}

int CPrtMap::GetDestinationStatus(int destination, std::string_view form_code) {
  if (!Open()) return kStatusWithoutMap;
  if (form_code.starts_with('_')) return kStatusNotPrinted;
  const std::string base = GetBaseForm(form_code).code;
  const std::optional<MapRecord> record = ReadRecord(base);
  const auto stored = record ? ReadDestinationStatus(record->status_offset) : std::nullopt;
  const auto statuses = stored.value_or(GetDefaultDestinationStatus(TypeLetter(base)));
  return statuses[destination >= 0 && destination < std::ssize(statuses) ? destination : 0];
}

std::optional<std::string> CPrtMap::GetDerivedForms(std::string_view base_code, size_t size) {
  constexpr size_t kRoomForCode = kCodeLength + sizeof ",";
  base_code = CodeIn(base_code);
  if (base_code.empty() || !Open()) return std::nullopt;
  BuildBaseFormTable();
  std::string list;
  for (const FormAndBase& pair : base_forms_) {
    if (pair.base == base_code && list.size() + kRoomForCode <= size) list += pair.form + ',';
  }
  return list;
}

uint32_t CPrtMap::GetHeaderValue() {
  return Open() ? ByteReader(map_->header()).At(kHeaderValueOffset).U32() : 0;
}

std::optional<MapRecord> CPrtMap::GetFirstForm(const Including& including) {
  next_form_ = 0;
  return GetNextForm(including);
}

std::optional<MapRecord> CPrtMap::GetNextForm(const Including& including) {
  if (!Open()) return std::nullopt;
  while (next_form_ < map_->index().size()) {
    std::optional<MapRecord> record = ReadRecord(map_->index()[next_form_++].key());
    if (record && Passes(*record, including)) return record;
  }
  return std::nullopt;
}

std::optional<MapRecord> CPrtMap::ReadRecord(std::string_view form_code) {
  if (!Open()) return std::nullopt;
  Bytes bytes = map_->Read(form_code, kRecordSize);
  if (bytes.empty()) return std::nullopt;
  bytes.resize(kRecordSize);  // what a short record leaves out is zero
  ByteReader record(bytes);
  return MapRecord{.code = std::string(record.FixedText(kCodeLength)),
                   .base_code = std::string(record.At(kBaseCodeOffset).FixedText(kCodeLength)),
                   .status_offset = record.At(kStatusPlaceOffset).U32(),
                   .listed = record.At(kListedOffset).U8() != 0};
}

std::optional<DestinationStatuses> CPrtMap::ReadDestinationStatus(uint32_t status_offset) {
  DestinationStatuses statuses;
  const bool whole = Open() && attributes_.Seek(int64_t{status_area_} + status_offset) >= 0 &&
                     attributes_.Read(statuses) == std::ssize(statuses);
  if (!whole) return std::nullopt;
  return statuses;
}

DestinationStatuses CPrtMap::GetDefaultDestinationStatus(char type_letter) {
  const char row = IsUpper(type_letter) ? type_letter : 'Z';
  DestinationStatuses statuses;
  std::ranges::transform(kDefaultStatuses[row - 'A'], statuses.begin(),
                         [](char digit) { return static_cast<uint8_t>(digit - '0'); });
  return statuses;
}

bool CPrtMap::IsSpecialType(const MapRecord& record) {
  return IsOneOf(TypeLetter(record.code), "AKQUXY");
}

void CPrtMap::BuildBaseFormTable() {
  if (!base_forms_.empty()) return;
  for (const IndexEntry& entry : map_->index()) {
    const std::optional<MapRecord> record = ReadRecord(entry.key());
    if (!record) continue;
    base_forms_.push_back({.form = record->code,
                           .base = record->base_code.empty() ? record->code : record->base_code});
  }
}

}  // namespace quillforge
