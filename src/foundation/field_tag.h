// The texts printed in the fields of a page, kept so that the viewer's index can find them again.
//
// The list is one text. A record is a run of tags, each a caret, a letter and a text, such as
// "^a12^c150.00^j6^d3^k1^e2^z". A caret within a value is written as the tag "^i", which the rest
// of the value follows; so every caret in the list starts a tag, and no value can forge one.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/forms/section_type.h"

namespace quillforge {

class FieldTag {
 public:
  static constexpr int kDefaultFormat = 224;

  struct Record {
    int field_id = 0;
    int format = kDefaultFormat;  // the field's type code
    std::string text;
    SectionType section = SectionType::kFullPage;
    int table = 0;
    int table_instance = 0;
    int loop_row = 0;
    bool flag = false;
    int g_value = 0;

    friend bool operator==(const Record&, const Record&) = default;
  };

  // A strict query also compares the section and, in a table's loop, the row. A loose one takes
  // any section but the continued head and foot of a table.
  struct Query {
    int field_id = 0;
    SectionType section = SectionType::kFullPage;
    int table = 0;
    int loop_row = 0;
    bool loose = false;
  };

  struct Tag {
    char letter = 0;
    std::string_view text;  // part of the list
  };

  const std::string& list() const { return list_; }

  // False, with nothing written, for a field id below 1 or an empty text.
  bool Append(const Record& record);

  // Adds all records of another list behind these.
  void AppendList(const FieldTag& other) { list_ += other.list_; }

  void Reset() { list_.clear(); }

  std::vector<Record> Records() const;

  // Both read from `position`, which starts at 0, and leave it behind what they return.
  std::optional<Tag> NextTag(size_t& position) const;
  std::optional<Record> Find(size_t& position, const Query& query) const;

 private:
  Record ReadRecord(size_t& position) const;

  std::string list_;
};

}  // namespace quillforge
