/*
 * Turns the text of accessibility records into structs. The text is split into lines and each line
 * into tokens of a key and a value; Apply then stores a token in the member that its key stands
 * for, mostly through two tables of member pointers. FormRecords keeps the records in the order of
 * the text and indexes them by reading order. ReadingOrderById goes through the same lines but
 * reads two keys only, into plain ints.
 */
#include "output/pdf/access_field_info.h"

#include <utility>

#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

struct Token {
  std::string_view key;
  std::string_view value;
};

struct NumberKey {
  std::string_view key;
  int16_t AccessFieldInfo::*member;
};

constexpr NumberKey kNumberKeys[] = {
    {"SQ", &AccessFieldInfo::slot},
    {"ID", &AccessFieldInfo::id},
    {"RI", &AccessFieldInfo::row},
    {"CI", &AccessFieldInfo::column},
};

struct FlagKey {
  std::string_view key;
  bool AccessFieldInfo::*member;
  std::string_view set_by = "T";
};

// "DF" stands here twice because one key steers two members: "DF:T" sets page_number and clears
// silent, "DF:F" does the reverse. The loop in Apply must therefore not stop at the first match.
constexpr FlagKey kFlagKeys[] = {
    {"AL", &AccessFieldInfo::french, "F"},  {"SL", &AccessFieldInfo::list_start},
    {"LL", &AccessFieldInfo::list_label},   {"LV", &AccessFieldInfo::list_value},
    {"TS", &AccessFieldInfo::table_start},  {"TE", &AccessFieldInfo::table_end},
    {"TH", &AccessFieldInfo::table_header}, {"RH", &AccessFieldInfo::row_header},
    {"ST", &AccessFieldInfo::split_table},  {"HL", &AccessFieldInfo::link},
    {"LN", &AccessFieldInfo::line_number},  {"GA", &AccessFieldInfo::government_use},
    {"PF", &AccessFieldInfo::page_footer},  {"DF", &AccessFieldInfo::page_number},
    {"DF", &AccessFieldInfo::silent, "F"},
};

std::vector<std::string_view> RecordLines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, "\n");
  // The size test drops a line that is a bare "EI:" with nothing after it.
  std::erase_if(lines,
                [](std::string_view line) { return line.size() < 4 || !line.starts_with("EI:"); });
  return lines;
}

std::vector<Token> TokensOf(std::string_view line) {
  std::vector<Token> tokens;
  for (const std::string_view piece : Split(line, kAccessTokenSeparator)) {
    // Two characters of key, one separator that is not checked, then the value: "HT:H1" gives "HT"
    // and "H1". The size test keeps both substr calls in range and drops a token with an empty
    // value, such as "TX:".
    if (piece.size() > 3) tokens.push_back({.key = piece.substr(0, 2), .value = piece.substr(3)});
  }
  return tokens;
}

// A number that needs more than 32 bits is none; a narrower member keeps the low bits.
template <typename Integer>
void ReadNumber(std::string_view value, Integer& member) {
  const std::optional<int64_t> number = LeadingInt64(value);
  // For an int16_t member 70000 is stored as 4464, whereas a number beyond 32 bits leaves the
  // member as it was.
  if (number && std::in_range<int32_t>(*number)) member = static_cast<Integer>(*number);
}

int HeadingLevel(std::string_view value) {
  return value == "H1" ? 1 : value == "H2" ? 2 : value == "H3" ? 3 : 0;
}

void Apply(const Token& token, AccessFieldInfo& record) {
  if (token.key == "EI") ReadNumber(token.value, record.reading_order);
  if (token.key == "HT") record.heading_level = HeadingLevel(token.value);
  if (token.key == "TX") {
    record.text = Utf8ToWindows1252(token.value);
    // Lines are split at the line feed alone, so a text at the end of a CRLF line still carries
    // its carriage return.
    std::erase(record.text, '\r');
  }
  for (const auto& [key, member] : kNumberKeys) {
    if (token.key == key) ReadNumber(token.value, record.*member);
  }
  for (const auto& [key, member, set_by] : kFlagKeys) {
    // A value other than set_by clears the flag, so a later token can undo an earlier one.
    if (token.key == key) record.*member = token.value == set_by;
  }
}

}  // namespace

AccessFieldInfo ParseAccessRecord(std::string_view line) {
  AccessFieldInfo record;
  for (const Token& token : TokensOf(line)) Apply(token, record);
  return record;
}

FormRecords::FormRecords(std::string_view text) {
  for (const std::string_view line : RecordLines(text)) {
    const AccessFieldInfo& record = records_.emplace_back(ParseAccessRecord(line));
    // The first record with a reading order keeps its place in the index; a later duplicate stays
    // in records_, but Find does not lead to it. Positions are stored, not pointers, because
    // records_ moves its elements when it grows.
    positions_.try_emplace(record.reading_order, records_.size() - 1);
    has_tables_ = has_tables_ || record.table_start || record.table_header;
  }
}

std::optional<size_t> FormRecords::Find(uint16_t reading_order) const {
  const auto found = positions_.find(reading_order);
  if (found == positions_.end()) return std::nullopt;
  return found->second;
}

std::map<int, int> ReadingOrderById(std::string_view text) {
  std::map<int, int> by_id;
  for (const std::string_view line : RecordLines(text)) {
    int id = 0;
    int reading_order = 0;
    for (const Token& token : TokensOf(line)) {
      if (token.key == "ID") ReadNumber(token.value, id);
      if (token.key == "EI") ReadNumber(token.value, reading_order);
    }
    // A line without an ID, or with ID 0, is left out. When an ID occurs twice the later line
    // counts, unlike in FormRecords::Find.
    if (id != 0) by_id[id] = reading_order;
  }
  return by_id;
}

}  // namespace quillforge
