/*
 * Looks up a field number on the current form, in the flat field table of a grid or classic form
 * or in the sectioned lists of an XML form. A grid lookup also makes the field the current one and
 * checks its table link and position, logging what does not fit; an XML lookup changes nothing.
 * Both depend on which table is open, so the answer for one number can differ as tables open and
 * close.
 */
#include "engine/layout/field_lookup.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace quillforge {
namespace {

bool FieldsAreSuppressed(const FormState& form) {
  return form.suppressed || form.suppress_next_field;
}

// The fields that carry a total stand directly behind the field of the table line.
const GridFieldRec* SearchFieldTable(const std::vector<GridFieldRec>& fields, int number,
                                     std::optional<SectionType> total_in) {
  // Only the three entries behind the first match are looked at, and each must repeat the number
  // as well as name the section.
  constexpr int kTotalFields = 3;
  auto field = std::ranges::find(fields, number, &GridFieldRec::number);
  if (field == fields.end()) return nullptr;
  if (!total_in) return &*field;
  for (int i = 0; i < kTotalFields && ++field != fields.end(); ++i) {
    if (field->number == number && field->section == *total_in) return &*field;
  }
  return nullptr;
}

// An amount is placed by its decimal mark, so three columns are kept for the mark and two digits,
// and none for a type without cents. Other fields need their whole width: one of 10 may start at
// kGridColumns - 10 at the latest.
int HighestColumn(const GridFieldRec& field) {
  constexpr int kCentsWidth = 3;
  if (field.type == FORMSDOLLARCODE || field.type == FORMSDOLLARNOSEPSCODE) return kGridColumns;
  return kGridColumns -
         (IsAmountType(field.type) ? kCentsWidth : static_cast<uint8_t>(field.width));
}

// Row 0 of a grid form holds its title.
bool HasRow(const Layout& layout, const GridFieldRec& field) {
  if (layout.form.type == LayoutType::kGrid) {
    return field.row >= 1 && field.row < layout.form.page_rows;
  }
  const auto& sections = layout.blank.sections;
  if (!sections || !(IsPageSection(field.section) || IsTableSection(field.section))) return false;
  return field.row >= 0 && field.row < (*sections)[sections->StandIn(field.section)].height;
}

bool CheckPlace(Layout& layout, const GridFieldRec& field) {
  bool placeable = true;
  const auto refuse = [&](std::string_view reason) {
    layout.log.LogPrintError(reason, PrintError::kMisplacedField);
    placeable = false;
  };
  const bool linked = field.table_link != 0;
  if (linked && !layout.blank.sections) refuse("Table field, but no active table");
  if (linked && field.table_link != layout.form.table.active) refuse("Field linked to wrong table");
  // Skipped after a refusal, so a field with a bad link is not also reported as misplaced.
  if (placeable && (!HasRow(layout, field) || field.column > HighestColumn(field))) {
    refuse(linked ? "Field outside table element" : "Field off page");
  }
  return placeable;
}

std::optional<XmlField> SearchSections(const Layout& layout, int number,
                                       std::initializer_list<SectionType> sections) {
  if (FieldsAreSuppressed(layout.form) || !layout.blank.fields) return std::nullopt;
  for (const SectionType type : sections) {
    const auto section = layout.blank.fields->OpenFieldSect(type, layout.form.table.number);
    // A section that cannot be opened is passed over, and the first one listed that has the number
    // wins.
    if (!section) continue;
    if (const auto rec = section->FindField(number)) return XmlField{.rec = *rec, .section = type};
  }
  return std::nullopt;
}

}  // namespace

std::optional<GridFieldRec> FindGridField(Layout& layout, int number,
                                          std::optional<SectionType> total_in) {
  if (FieldsAreSuppressed(layout.form) || layout.blank.grid_fields.empty()) return std::nullopt;
  const GridFieldRec* field = SearchFieldTable(layout.blank.grid_fields, number, total_in);
  // Set even when nothing is found, and before CheckPlace can log, so current_field does not go on
  // naming an earlier field.
  layout.form.current_field = field ? *field : GridFieldRec{.number = number};
  if (!field && !total_in) {
    layout.log.LogPrintError("Field does not exist on form", PrintError::kMisplacedField);
  }
  if (!field || !CheckPlace(layout, *field)) return std::nullopt;
  return *field;
}

std::optional<XmlField> FindXMLField(const Layout& layout, int number) {
  using enum SectionType;
  const TableState& table = layout.form.table;
  if (table.active == 0) {
    auto field = SearchSections(layout, number,
                                {kPageHead, kPageFoot, kContinuedPageHead, kContinuedPageFoot});
    // A field of the table that was last closed is still found, so that it can be reported.
    if (field || table.number == 0) return field;
  }
  // Lines come first, so a number that stands in both a line and a head is taken as the line's.
  return SearchSections(layout, number, {kTableLine, kTableHead, kTableFoot});
}

std::optional<XmlField> FindXMLField(const Layout& layout, int number, SectionType section) {
  return SearchSections(layout, number, {section});
}

}  // namespace quillforge
