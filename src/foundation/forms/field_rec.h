// Where a field lies on its form and what it takes: one record for each protocol.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/forms/field_type.h"
#include "foundation/forms/form_desc.h"
#include "foundation/forms/section_type.h"
#include "foundation/forms/text_style.h"
#include "platform/bytes.h"

namespace quillforge {

// A field of an XML form. Positions are in thousandths of an inch, from its section's origin.
struct FieldRec {
  static constexpr size_t kStoredSize = 24;

  int number = 0;
  int x = 0;
  int y = 0;
  FieldType type = kNoFieldType;
  int length = 0;  // in characters, 0 for no limit; with kDecimal, where the decimal mark stands
  int width = 0;   // 0 leaves it to the layout
  int style = 0;   // the separator style of an amount, or the picture number of a text or date
  int negative_style = 0;
  int limit_entry = 0;  // selects the field's ValueLimit
  bool whole_dollars = false;
  Justification justification = Justification::kNone;
  int colour = 0;             // 0 to 31
  bool header_field = false;  // takes its value from the saved fields
  ItemFont font;
  int access_index = 0;  // of the field's accessibility record; 0 for none

  friend bool operator==(const FieldRec&, const FieldRec&) = default;
};

// A field of a classic form. Positions are in cells of the character grid.
struct GridFieldRec {
  static constexpr size_t kStoredSize = 36;

  int number = 0;
  int row = 0;
  int column = 0;
  int width = 0;
  FieldType type = kNoFieldType;
  SectionType section = SectionType::kFullPage;
  int picture = 0;     // the picture number, or the most lines that a text may have
  int table_link = 0;  // the table's place in the form's directory, from 1; 0 outside tables
  bool header_field = false;

  friend bool operator==(const GridFieldRec&, const GridFieldRec&) = default;
};

// What a stored record lacks reads as zero.
FieldRec ReadFieldRec(ByteView stored);
GridFieldRec ReadGridFieldRec(ByteView stored);

// The font code in which the field's value is drawn.
std::string DataFieldFontCode(const FieldRec& field, const FormDesc& form);

}  // namespace quillforge
