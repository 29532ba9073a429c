/*
 * Writes records of printed fields into one tagged text and reads them back. Append leaves out
 * numbers and flags that equal a Record's defaults, and ReadRecord starts from those defaults, so
 * the two must agree. Records and Find both read through ReadRecord, which takes tags from NextTag
 * and moves the caller's position behind the record.
 */
#include "foundation/field_tag.h"

#include <fmt/compile.h>

#include <algorithm>
#include <iterator>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr char kCaret = '^';

enum TagLetter : char {
  kFieldId = 'a',
  kFormat = 'b',
  kText = 'c',
  kTable = 'd',
  kLoopRow = 'e',
  kFlag = 'f',
  kGValue = 'g',
  kCaretAndText = 'i',
  kSection = 'j',
  kTableInstance = 'k',
  kEnd = 'z',
};

void AppendTag(std::string& list, char letter, const auto& value) {
  fmt::format_to(std::back_inserter(list), FMT_COMPILE("{}{}{}"), kCaret, letter, value);
}

bool Matches(const FieldTag::Record& record, const FieldTag::Query& query) {
  if (record.table != query.table) return false;
  if (query.loose) {
    // Depends on the numeric order of SectionType, where the continued head and foot come after
    // kTableFoot.
    return record.section >= SectionType::kFullPage && record.section <= SectionType::kTableFoot;
  }
  return record.section == query.section &&
         (record.section != SectionType::kTableLine || record.loop_row == query.loop_row);
}

}  // namespace

bool FieldTag::Append(const Record& record) {
  if (record.field_id <= 0 || record.text.empty()) return false;
  AppendTag(list_, kFieldId, record.field_id);
  if (record.format != kDefaultFormat) AppendTag(list_, kFormat, record.format);
  // Opens the text tag with no value; the characters follow one by one so that carets can be
  // escaped.
  AppendTag(list_, kText, "");
  for (const char character : record.text) {
    list_ += character;
    // The caret just added becomes the start of a tag of its own: "a^b" is stored as "^ca^ib", and
    // ReadRecord joins it again.
    if (character == kCaret) list_ += static_cast<char>(kCaretAndText);
  }
  if (record.section != SectionType::kFullPage) {
    AppendTag(list_, kSection, static_cast<int>(record.section));
  }
  if (record.table != 0) AppendTag(list_, kTable, record.table);
  if (record.table_instance != 0) AppendTag(list_, kTableInstance, record.table_instance);
  if (record.loop_row != 0) AppendTag(list_, kLoopRow, record.loop_row);
  if (record.flag) AppendTag(list_, kFlag, "");
  if (record.g_value != 0) AppendTag(list_, kGValue, record.g_value);
  AppendTag(list_, kEnd, "");
  return true;
}

std::vector<FieldTag::Record> FieldTag::Records() const {
  std::vector<Record> records;
  // The loop ends because Append closes each record with the end tag, and ReadRecord leaves the
  // position behind it.
  for (size_t position = 0; position < list_.size();) records.push_back(ReadRecord(position));
  return records;
}

std::optional<FieldTag::Tag> FieldTag::NextTag(size_t& position) const {
  const std::string_view list = list_;
  const size_t caret = list.find(kCaret, position);
  if (caret == list.npos) return std::nullopt;
  const size_t text = caret + 2;
  // Without a further caret, find gives npos, the largest size_t, and min turns it into the end of
  // the list. From 0 in "^a12^c5^z" the tag is 'a' with "12", and the position becomes 4.
  position = std::min(list.find(kCaret, text), list.size());
  return Tag{.letter = list[caret + 1], .text = list.substr(text, position - text)};
}

std::optional<FieldTag::Record> FieldTag::Find(size_t& position, const Query& query) const {
  // Only the records of this field are taken apart.
  std::string opening;
  AppendTag(opening, kFieldId, query.field_id);
  // The closing caret keeps a search for field 1 from stopping at "^a12^".
  opening += kCaret;
  while ((position = list_.find(opening, position)) != list_.npos) {
    Record record = ReadRecord(position);
    if (Matches(record, query)) return record;
  }
  // Replaces npos, so that another call with this position finds nothing.
  position = list_.size();
  return std::nullopt;
}

FieldTag::Record FieldTag::ReadRecord(size_t& position) const {
  Record record;
  // NextTag has already moved past the end tag when its letter is tested, so the next read starts
  // at the following record.
  for (auto tag = NextTag(position); tag && tag->letter != kEnd; tag = NextTag(position)) {
    const int number = LeadingInt(tag->text).value_or(0);
    // clang-format off
    switch (tag->letter) {
      case kFieldId:       record.field_id = number; break;
      case kFormat:        record.format = number; break;
      case kText:          record.text = tag->text; break;
      case kCaretAndText:  record.text.append(1, kCaret).append(tag->text); break;
      case kSection:       record.section = SectionType{number}; break;
      case kTable:         record.table = number; break;
      case kTableInstance: record.table_instance = number; break;
      case kLoopRow:       record.loop_row = number; break;
      case kFlag:          record.flag = true; break;
      case kGValue:        record.g_value = number; break;
    }
    // clang-format on
  }
  return record;
}

}  // namespace quillforge
