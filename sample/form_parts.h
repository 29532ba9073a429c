// What the writers of XML forms and of grid forms share: the descriptor and the sections.

#pragma once

#include <deque>
#include <string_view>

#include "foundation/byte_writer.h"
#include "foundation/forms/form_desc.h"
#include "foundation/forms/section_type.h"
#include "platform/bytes.h"

namespace quillforge::sample {

// An upright federal form of page kind 1, drawn at full size, whose amounts follow the language.
// Without a French title it has the English one in both languages.
FormDesc PlainFormDesc(std::string_view english_title, std::string_view french_title = {});

Bytes FormDescBytes(const FormDesc& desc);

// A section that is left as it starts is one that the form does not have.
template <typename Section>
struct Table {
  int id = 0;
  int columns = 0;  // the strips side by side; 0 keeps the form's count
  Section head;
  Section continued_head;
  Section line;
  Section foot;
  Section continued_foot;
};

template <typename Section>
struct Sections {
  // The reference stays valid when more tables are added.
  Table<Section>& AddTable(int id, int columns = 0) {
    tables.push_back({.id = id, .columns = columns});
    return tables.back();
  }

  Section head;
  Section continued_head;
  Section foot;
  Section continued_foot;
  std::deque<Table<Section>> tables;
};

// Appends the directory of the sections to `item`, and behind it the sections as `encode` gives
// them. `encode` is called as (section, type, the table's place from 1 or else 0).
template <typename Section, typename Encode>
void AppendSections(ByteWriter& item, const Sections<Section>& sections, Encode encode,
                    size_t instance_stride = 52) {
  const size_t directory_end = item.size() + 36 + sections.tables.size() * instance_stride;
  ByteWriter contents;
  int place = 0;
  const auto add = [&](const Section& section, SectionType type) {
    const Bytes bytes = encode(section, type, place);
    item.U32(bytes.empty() ? 0 : directory_end + contents.size()).U32(bytes.size());
    contents.Append(bytes);
  };

  add(sections.head, SectionType::kPageHead);
  add(sections.continued_head, SectionType::kContinuedPageHead);
  add(sections.foot, SectionType::kPageFoot);
  add(sections.continued_foot, SectionType::kContinuedPageFoot);
  item.U16(sections.tables.size()).Zeros(2);
  for (const Table<Section>& table : sections.tables) {
    const size_t record_end = item.size() + instance_stride;
    ++place;
    item.I32(table.id).I32(table.columns).Zeros(4);
    add(table.head, SectionType::kTableHead);
    add(table.continued_head, SectionType::kContinuedTableHead);
    add(table.line, SectionType::kTableLine);
    add(table.foot, SectionType::kTableFoot);
    add(table.continued_foot, SectionType::kContinuedTableFoot);
    item.PadTo(record_end);
  }
  item.Append(contents.bytes());
}

}  // namespace quillforge::sample
