// The accessibility records of a form: the role that each of its fields plays in the structure of
// a tagged document.
//
// A record is a line of tokens such as "EI:12", "SQ:3" and "HT:H1", in UTF-8. A flag is set by the
// value "T" and no other.

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillforge {

inline constexpr std::string_view kAccessTokenSeparator = "\xC2\xA1";

// The comments begin with the keys of the tokens.
struct AccessFieldInfo {
  uint16_t reading_order = 0;  // EI: the number by which the page composer names the field
  int16_t slot = 0;            // SQ: fields with the same slot share a paragraph or list item
  int16_t id = 0;              // ID: the same in the English and the French form
  std::string text;            // TX: what the field says, in Windows-1252

  int heading_level = 0;    // HT: "H1", "H2" or "H3"
  bool french = false;      // AL: "F"
  bool list_start = false;  // SL
  bool list_label = false;  // LL
  bool list_value = false;  // LV

  int16_t row = -1;           // RI
  int16_t column = -1;        // CI
  bool table_start = false;   // TS
  bool table_end = false;     // TE
  bool table_header = false;  // TH
  bool row_header = false;    // RH
  bool split_table = false;   // ST: the cells of a row arrive in several passes

  bool link = false;            // HL: the text is a web address
  bool line_number = false;     // LN
  bool government_use = false;  // GA
  bool page_footer = false;     // PF: a run equal to `text` is read at the end of the page
  bool page_number = false;     // DF "T": so is a run that reads as a page number
  bool silent = false;          // DF "F": the runs are not read aloud

  friend bool operator==(const AccessFieldInfo&, const AccessFieldInfo&) = default;
};

// Tokens with an unknown key, without a value or with a bad number are ignored; of two with the
// same key the later counts.
AccessFieldInfo ParseAccessRecord(std::string_view line);

// The records of one form in one language.
class FormRecords {
 public:
  FormRecords() = default;
  // Lines that do not begin with "EI:" are ignored.
  explicit FormRecords(std::string_view text);

  const std::vector<AccessFieldInfo>& records() const { return records_; }
  bool has_tables() const { return has_tables_; }

  // The position of the first record of a field.
  std::optional<size_t> Find(uint16_t reading_order) const;

 private:
  std::vector<AccessFieldInfo> records_;
  std::unordered_map<uint16_t, size_t> positions_;
  bool has_tables_ = false;
};

// The reading order of each field that has an ID, by that ID. Both keep their 32 bits here.
std::map<int, int> ReadingOrderById(std::string_view text);

}  // namespace quillforge
