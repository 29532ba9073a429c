// Reads the field-info item of an XML form (its code and 'H' in the forms file): the height and
// the fields of each of its sections.
//
// CFormFieldsRdr owns the item. Section readers point into it, and stay valid while it lives and
// is not moved. A damaged item reads as one that lacks the damaged pieces.

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/forms/definition_item.h"
#include "foundation/forms/field_rec.h"
#include "platform/bytes.h"

namespace quillforge {

// The range of the values that a field accepts.
struct ValueLimit {
  double minimum = 0;
  double maximum = 0;

  friend bool operator==(const ValueLimit&, const ValueLimit&) = default;
};

class CFormFieldsRdr;

class CFieldSectRdr {
 public:
  SectionType type() const { return place_.type; }
  int table_id() const { return place_.table_id; }

  // The section's height in thousandths of an inch; 0 when the form lacks the section.
  int GetSectWord() const { return height_; }

  // The first field with this number. The first search of a section indexes it.
  std::optional<FieldRec> FindField(int number) const;

  // All fields, in the order of the file.
  std::vector<FieldRec> Fields() const;

  // The same one by one. The caller keeps `position` between the calls.
  std::optional<FieldRec> FirstField(size_t& position) const { return NextField(position = 0); }
  std::optional<FieldRec> NextField(size_t& position) const;

  // A walk that ends at the first field that is not a header field.
  std::optional<FieldRec> FirstHeaderField(size_t& position) const {
    return NextHeaderField(position = 0);
  }
  std::optional<FieldRec> NextHeaderField(size_t& position) const;

  ValueLimit GetLimits(const FieldRec& field) const;

 private:
  friend class CFormFieldsRdr;

  CFieldSectRdr(const CFormFieldsRdr& owner, const SectionPlace& place);

  ByteView Record(size_t index) const {
    return records_.subspan(index * record_size_, record_size_);
  }

  const CFormFieldsRdr* owner_;
  SectionPlace place_;
  int height_ = 0;
  ByteView records_;
  size_t record_size_ = 0;
  size_t count_ = 0;
};

class CFormFieldsRdr {
 public:
  explicit CFormFieldsRdr(Bytes item);

  const FormDesc& GetFormDesc() const { return parsed_.desc; }

  // Null when no table has this id.
  const TableInstanceRec* FindInstance(int table_id) const {
    return parsed_.sections.FindInstance(table_id);
  }

  // Finds the section as SectionDirectory::Find does. One that the form lacks opens, and is empty.
  std::optional<CFieldSectRdr> OpenFieldSect(SectionType type, int table_id) const {
    return Open(parsed_.sections.Find(type, table_id));
  }

  // Walk all sections, the page's first. The caller keeps `position` between the calls.
  std::optional<CFieldSectRdr> FirstFieldSect(int& position) const {
    return NextFieldSect(position = 1);
  }
  std::optional<CFieldSectRdr> NextFieldSect(int& position) const {
    return Open(parsed_.sections.Next(position));
  }

  // Walk the ids of the tables; 0 at the end.
  int FirstInstanceId(size_t& position) const { return NextInstanceId(position = 0); }
  int NextInstanceId(size_t& position) const;

  // A field that names an entry which the item lacks accepts what is not negative.
  ValueLimit GetLimits(const FieldRec& field) const;

 private:
  friend class CFieldSectRdr;

  // Each field number of a section with the position of its first record, by number.
  using FieldIndex = std::vector<std::pair<int32_t, size_t>>;

  std::optional<CFieldSectRdr> Open(const std::optional<SectionPlace>& place) const;
  const FieldIndex& IndexOf(const CFieldSectRdr& section) const;

  Bytes item_;
  DefinitionItem parsed_;
  // A form may have hundreds of fields, each looked up by number.
  mutable std::map<std::pair<uint32_t, uint32_t>, FieldIndex> indexes_;  // by offset and length
};

}  // namespace quillforge
