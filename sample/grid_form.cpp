#include "sample/grid_form.h"

#include <algorithm>
#include <tuple>

#include "foundation/page_compression.h"

namespace quillforge::sample {
namespace {

constexpr size_t kTitleLength = 35;
constexpr char kTitleEnd = '\xFB';

Bytes Compress(std::string_view cells) { return RleCompress(AsBytes(cells), cells.size()); }

// The fields of the sections, each table's in the order in which carried totals are looked up: a
// line's field first, and right behind it the fields of the same number that take its total.
std::vector<GridFieldRec> SectionFields(const Sections<GridSection>& sections) {
  std::vector<GridFieldRec> fields;
  ByteWriter unused;
  AppendSections(unused, sections, [&](const GridSection& section, SectionType type, int place) {
    for (GridFieldRec field : section.fields()) {
      field.section = type;
      field.table_link = place;
      fields.push_back(field);
    }
    return Bytes();
  });
  std::ranges::stable_sort(fields, {}, [](const GridFieldRec& field) {
    return std::tuple(field.table_link, field.number, field.section != SectionType::kTableLine);
  });
  return fields;
}

}  // namespace

GridSection& GridSection::Rows(int count) {
  cells_.resize(std::max<size_t>(cells_.size(), count * kGridColumns), ' ');
  return *this;
}

GridSection& GridSection::Text(int row, int column, std::string_view text) {
  text = text.substr(0, kGridColumns - column);
  Rows(row + 1).cells_.replace(row * kGridColumns + column, text.size(), text);
  return *this;
}

GridSection& GridSection::Field(const GridFieldRec& field) {
  fields_.push_back(field);
  return Rows(field.row + 1);
}

GridForm::GridForm(std::string_view form_code, std::string_view title)
    : code(form_code), desc(PlainFormDesc(title)) {
  desc.amount_style = kDefaultSeparatorStyle;
}

Bytes GridForm::FormRecord(Language language) const {
  std::string title = desc.Title(language).substr(0, kTitleLength);
  if (!uses_grid_of.empty()) title += '@' + uses_grid_of + LetterOf(language);
  title += kTitleEnd;

  ByteWriter record;
  record.Text(code).Char(LetterOf(language));
  if (IsTableForm()) {
    record.FixedText(title, kGridColumns - record.size(), ' ');
    AppendSections(record, *this, [](const GridSection& section, SectionType, int) {
      return Compress(section.cells());
    });
  } else {
    // The title's row is not compressed: a count of 64 in it would read as the '@' of a reference.
    std::string cells = page.cells();
    cells.resize(kGridRows * kGridColumns, ' ');
    record.FixedText(title, kGridColumns, ' ').Append(Compress(cells.substr(kGridColumns)));
  }
  return record.Release();
}

Bytes GridForm::FieldTable() const {
  const std::vector<GridFieldRec> fields = IsTableForm() ? SectionFields(*this) : page.fields();
  FormDesc stored = desc;
  if (IsTableForm() && stored.table_columns == 0) stored.table_columns = 1;

  ByteWriter table;
  table.Text(code).Char('H').I32(fields.size()).Append(FormDescBytes(stored));
  for (const GridFieldRec& field : fields) {
    table.I32(field.number).I32(field.row).I32(field.column).I32(field.width).I32(field.type);
    table.I32(NumberOf(field.section)).I32(field.picture).I32(field.table_link);
    table.I32(field.header_field);
  }
  return table.Release();
}

void GridForm::AddTo(FormsFileWriter& file, Language language) const {
  file.Add(code + LetterOf(language), FormRecord(language)).Add(code + 'H', FieldTable());
}

}  // namespace quillforge::sample
