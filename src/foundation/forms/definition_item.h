// The frame that the two definition items of an XML form share. Both the layout item and the
// field-info item hold a header, the form descriptor and a directory of their sections.
//
// Whatever an offset, a count or a length places beyond its item counts as missing.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/forms/form_desc.h"
#include "foundation/forms/section_type.h"
#include "platform/bytes.h"

namespace quillforge {

// Where a section lies in its item. A length of 0 means that the form has no such section.
struct SectionRef {
  uint32_t offset = 0;
  uint32_t length = 0;
};

// One table of a form.
struct TableInstanceRec {
  static constexpr uint32_t kStoredSize = 52;

  int id = 0;
  int table_columns = 0;  // replaces the form's own count when above 0
  SectionRef head;
  SectionRef continued_head;
  SectionRef line;
  SectionRef foot;
  SectionRef continued_foot;
};

// A section that the directory has found.
struct SectionPlace {
  SectionRef ref;
  SectionType type = SectionType::kFullPage;
  int table_id = 0;  // 0 for the sections of the page
};

// The sections of the page and of each table. Classic table forms have the same directory.
class SectionDirectory {
 public:
  static constexpr uint32_t kBlockSize = 36;

  SectionDirectory() = default;

  // `block` is the section block, and `instances` starts with the first table's record.
  SectionDirectory(ByteView block, ByteView instances,
                   uint32_t instance_stride = TableInstanceRec::kStoredSize);

  const std::vector<TableInstanceRec>& instances() const { return instances_; }

  // The first table with this id, or null.
  const TableInstanceRec* FindInstance(int table_id) const;

  // A table id of 0, or one that no table has, selects the first table; the page's sections ignore
  // it. Nothing for a type that names no section, and for a table section of a form without tables.
  std::optional<SectionPlace> Find(SectionType type, int table_id) const;

  // The sections in order: the page's four, then five for each table. Positions count from 1.
  std::optional<SectionPlace> Next(int& position) const;

 private:
  std::array<SectionRef, 4> page_sections_;
  std::vector<TableInstanceRec> instances_;
};

// The lengths that an item gives for its pieces. A layout item has only the first three.
struct ItemHeader {
  uint32_t header_length = 0;
  uint32_t descriptor_length = 0;
  uint32_t section_block_length = 0;
  uint32_t instance_stride = TableInstanceRec::kStoredSize;
  uint32_t section_header_length = 0;
  uint32_t record_size = 0;
  uint32_t limit_stride = 0;
  uint32_t limit_count = 0;
};

struct DefinitionItem {
  ItemHeader header;
  FormDesc desc;
  SectionDirectory sections;
};

DefinitionItem ParseLayoutItem(ByteView item);
DefinitionItem ParseFieldInfoItem(ByteView item);

}  // namespace quillforge
