// Writes the definition of a classic form, a grid of characters with a table of fields: either one
// whole page, or the sections of a table form. Texts are in the stored character map. Calls chain.
//
//   GridForm form("G10", "Summary");
//   form.page.Text(2, 4, "Total income")
//            .Field({.number = 1, .row = 2, .column = 60, .width = 12, .type = FORMSCENTSCODE});
//   form.AddTo(forms_file);

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/forms/field_rec.h"
#include "sample/form_parts.h"
#include "sample/forms_file_writer.h"

namespace quillforge::sample {

// The grid's control bytes that the sample's classic forms use. Each takes a cell.
namespace grid_mark {
inline constexpr char kTitleFont = '\xF0';
inline constexpr char kHeadingFont = '\xDE';
inline constexpr char kFigureFont = '\x8F';
inline constexpr char kLabelFont = '\xF8';
inline constexpr char kBoldLabelFont = '\x9F';
inline constexpr char kSmallFont = '\xDD';
inline constexpr char kBold = '\xD7';
inline constexpr char kInverse = '\xF4';
inline constexpr char kEndRun = '\xD8';
inline constexpr char kEndRightAligned = '\x8E';
inline constexpr char kBeginUnderline = '\xA6';
inline constexpr char kEndUnderline = '\xA7';
inline constexpr char kArrow = '\x10';
inline constexpr char kBullet = '\xFE';
inline constexpr char kPageCount = '\xE0';
}  // namespace grid_mark

// Has as many rows as its texts and fields need, counted from 0.
class GridSection {
 public:
  // Makes it at least `count` rows high.
  GridSection& Rows(int count);

  GridSection& Text(int row, int column, std::string_view text);

  // The field's section type and table link are filled in when the form is written.
  GridSection& Field(const GridFieldRec& field);

  const std::string& cells() const { return cells_; }
  const std::vector<GridFieldRec>& fields() const { return fields_; }

 private:
  std::string cells_;
  std::vector<GridFieldRec> fields_;
};

using GridTable = Table<GridSection>;

// A form with a table, or with a table-column count, is a table form and has no `page`.
struct GridForm : Sections<GridSection> {
  GridForm(std::string_view form_code, std::string_view title);

  Bytes FormRecord(Language language) const;
  Bytes FieldTable() const;

  // Adds both records. The records of a form's two languages share one field table: the last.
  void AddTo(FormsFileWriter& file, Language language = Language::kEnglish) const;

  std::string code;
  FormDesc desc;
  GridSection page;          // row 0 is taken by the title, and is never drawn
  std::string uses_grid_of;  // the code of a form whose grid and fields stand in for this one's

 private:
  bool IsTableForm() const { return !tables.empty() || desc.table_columns != 0; }
};

}  // namespace quillforge::sample
