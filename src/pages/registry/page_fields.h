// What the field registry holds of a field. Positions are in thousandths of an inch, y downwards.

#pragma once

#include <map>
#include <string>

#include "foundation/forms/field_type.h"
#include "foundation/forms/section_type.h"
#include "platform/geometry.h"

namespace quillforge {

// The section in which a field was drawn.
struct FieldPlace {
  SectionType section = SectionType::kFullPage;
  int table_id = 0;
  int table_count = 0;  // tells the occurrences of one table in a form apart
  int loop_row = 0;     // 0 outside a table's lines

  friend auto operator<=>(const FieldPlace&, const FieldPlace&) = default;
};

// One field as it stands on one page.
struct PageFieldRec {
  int number = 0;
  FieldType type = kNoFieldType;
  FieldPlace place;
  int sequence = 1;  // counts the field in its section and table through the form's pages
  Point anchor;      // within its section
  Rect rect;         // within its section; all 0 until a macro has drawn the field
  Point offset;      // of the section on the page

  Point position() const { return {Shifted(anchor.x, offset.x), Shifted(anchor.y, offset.y)}; }
  Rect page_rect() const {
    return {Shifted(rect.left, offset.x), Shifted(rect.top, offset.y),
            Shifted(rect.right, offset.x), Shifted(rect.bottom, offset.y)};
  }

 private:
  static int Shifted(int value, int by) { return Saturate(int64_t{value} + by); }
};

// By field number; the records of one number are in the order in which they were drawn.
using PageFieldList = std::multimap<int, PageFieldRec>;

// From top to bottom, then from left to right.
struct ReadingOrderLess {
  bool operator()(const PageFieldRec* a, const PageFieldRec* b) const {
    const Point p = a->position();
    const Point q = b->position();
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  }
};

// The records that have a rectangle. Where several share a position, the entry holds the first of
// them and the field number of the last.
using ReadingOrderMap = std::map<const PageFieldRec*, int, ReadingOrderLess>;

// Names a field without pointing at it, so that it may outlive the field's page.
struct FormFieldInfo_t {
  std::string page_key;
  int number = 0;
  FieldPlace place;
  int sequence = 0;

  friend bool operator==(const FormFieldInfo_t&, const FormFieldInfo_t&) = default;
};

using FieldCursor = FormFieldInfo_t;

}  // namespace quillforge
