#include "foundation/returndata/container_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "platform/ascii.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

struct Field {
  size_t offset;
  size_t size;
};

constexpr Field kSignature = {0, 6};
constexpr Field kYear = {6, 3};
constexpr Field kUpdateCount = {88, 8};
constexpr Field kChangeTime = {96, 12};
constexpr size_t kFlag = 108;
constexpr Field kSubtype = {109, 3};
constexpr Field kAlwaysZero = {132, 4};
constexpr Field kAlwaysOne = {136, 4};
constexpr Field kEntryCount = {140, 4};

constexpr Field kEntryNumber = {0, 8};
constexpr Field kEntryOffset = {8, 8};
constexpr Field kEntryLength = {16, 16};
constexpr Field kEntryTime = {32, 12};
constexpr Field kEntryZero = {44, 4};

std::string_view TextIn(ByteView record, Field field) {
  return UpToZero(AsText(record.subspan(field.offset, field.size)));
}

int64_t NumberIn(ByteView record, Field field) {
  return LeadingInt64(TextIn(record, field)).value_or(0);
}

void PutText(std::span<uint8_t> record, Field field, std::string_view text) {
  const std::span<uint8_t> place = record.subspan(field.offset, field.size);
  std::ranges::fill(place, 0);
  std::ranges::copy(AsBytes(text.substr(0, field.size)), place.begin());
}

// False, and nothing is written, when the digits and their terminator do not fit.
bool PutNumber(std::span<uint8_t> record, Field field, int64_t number) {
  const std::string digits = fmt::to_string(number);
  if (digits.size() >= field.size) return false;
  PutText(record, field, digits);
  return true;
}

bool EncodeEntry(const ContainerEntry& entry, std::span<uint8_t> record) {
  PutNumber(record, kEntryZero, 0);
  if (!PutNumber(record, kEntryNumber, entry.number)) return false;
  const bool never_used = !entry.is_live() && entry.offset == 0;
  return never_used || (PutNumber(record, kEntryOffset, entry.offset) &&
                        PutNumber(record, kEntryLength, entry.length) &&
                        PutNumber(record, kEntryTime, entry.time));
}

std::string_view StoredSignature(std::string_view signature) {
  return signature.substr(0, kSignature.size - 1);
}

}  // namespace

ContainerHeader::ContainerHeader(std::string_view signature, int tax_year) {
  PutText(bytes_, kSignature, StoredSignature(signature));
  PutText(bytes_, kYear, fmt::format("{:02}", std::max(tax_year, 0) % 100));
  PutNumber(bytes_, kAlwaysZero, 0);
  PutNumber(bytes_, kAlwaysOne, 1);
}

bool ContainerHeader::HasSignature(std::string_view signature) const {
  return TextIn(bytes_, kSignature) == StoredSignature(signature);
}

int ContainerHeader::update_count() const { return Saturate(NumberIn(bytes_, kUpdateCount)); }
int64_t ContainerHeader::change_time() const { return NumberIn(bytes_, kChangeTime); }
char ContainerHeader::flag() const { return static_cast<char>(bytes_[kFlag]); }
std::string_view ContainerHeader::subtype() const { return TextIn(bytes_, kSubtype); }
int ContainerHeader::entry_count() const { return Saturate(NumberIn(bytes_, kEntryCount)); }

void ContainerHeader::set_update_count(int count) { PutNumber(bytes_, kUpdateCount, count); }
void ContainerHeader::set_change_time(int64_t time) { PutNumber(bytes_, kChangeTime, time); }
void ContainerHeader::set_flag(char flag) { bytes_[kFlag] = static_cast<uint8_t>(flag); }
void ContainerHeader::set_subtype(std::string_view subtype) { PutText(bytes_, kSubtype, subtype); }
void ContainerHeader::set_entry_count(size_t count) { PutNumber(bytes_, kEntryCount, count); }

void ContainerHeader::NoteChange(int64_t time) {
  set_update_count(update_count() % kMaxContainerNumber + 1);
  set_change_time(time);
}

ContainerEntry* ContainerDirectory::Find(int number) {
  const auto entry = std::ranges::find(entries, number, &ContainerEntry::number);
  return entry != entries.end() && entry->is_live() ? &*entry : nullptr;
}

std::optional<ContainerGap> ContainerDirectory::FindGap(int64_t length) const {
  std::optional<ContainerGap> found;
  std::optional<ContainerGap> open;
  int64_t end = size();
  for (size_t i = 0; i < entries.size(); ++i) {
    const ContainerEntry& entry = entries[i];
    if (!entry.is_live()) {
      if (!open) open = {.entry = i, .offset = end};
      continue;
    }
    if (entry.offset < end) return std::nullopt;
    if (!found && entry.offset - end >= length) found = open;
    open.reset();
    end = entry.offset + entry.length;
  }
  return found ? found : open;
}

bool ContainerDirectory::DecodeEntries(ByteView bytes) {
  entries.clear();
  for (; bytes.size() >= kContainerEntrySize; bytes = bytes.subspan(kContainerEntrySize)) {
    entries.push_back({.number = Saturate(NumberIn(bytes, kEntryNumber)),
                       .offset = NumberIn(bytes, kEntryOffset),
                       .length = NumberIn(bytes, kEntryLength),
                       .time = NumberIn(bytes, kEntryTime)});
  }
  return std::ranges::all_of(entries, [this](const ContainerEntry& entry) {
    return !entry.is_live() || (entry.offset >= size() && entry.length >= 0 &&
                                entry.length <= file_size - entry.offset);
  });
}

std::optional<Bytes> ContainerDirectory::Encode() const {
  if (entries.size() > kMaxContainerEntries) return std::nullopt;
  ContainerHeader counted = header;
  counted.set_entry_count(entries.size());
  Bytes bytes(size());
  std::ranges::copy(counted.bytes(), bytes.begin());
  std::span<uint8_t> rest = std::span(bytes).subspan(kContainerHeaderSize);
  for (const ContainerEntry& entry : entries) {
    if (!EncodeEntry(entry, rest)) return std::nullopt;
    rest = rest.subspan(kContainerEntrySize);
  }
  return bytes;
}

}  // namespace quillforge
