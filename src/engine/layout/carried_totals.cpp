/*
 * Looks up the field of each running total in the given section and puts the formatted sum there,
 * as grid characters or as XML phrases. Both functions need `layout.blank.sections` to be filled
 * beforehand.
 */
#include "engine/layout/carried_totals.h"

#include "engine/layout/field_lookup.h"
#include "engine/layout/field_value.h"

namespace quillforge {

void WriteCarriedTotals(Layout& layout, SectionType section, CharacterGrid& grid) {
  for (const TableTotals::Total& total : layout.blank.sections->totals.totals()) {
    const auto field = FindGridField(layout, total.field, section);
    if (!field) continue;
    const FieldValue value = GridAmount(layout, total.sum, *field);
    grid.Write(field->row, field->column + value.offset, value.text);
  }
}

void WriteCarriedTotalsXML(Layout& layout, SectionType section, std::string& phrases) {
  for (const TableTotals::Total& total : layout.blank.sections->totals.totals()) {
    auto field = FindXMLField(layout, total.field, section);
    if (!field) continue;
    // This comes before XmlAmount, which takes the field record as it then stands.
    JustifyAmount(field->rec);
    const FieldValue value = XmlAmount(layout, total.sum, field->rec);
    PutXmlValue(layout, phrases, section, field->rec, value);
  }
}

}  // namespace quillforge
