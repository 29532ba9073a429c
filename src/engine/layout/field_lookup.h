// Finds where a field lies on the current form. No field is found on a suppressed form, or while
// the queue has asked to suppress the next one.

#pragma once

#include <optional>

#include "engine/layout/layout.h"

namespace quillforge {

// Logs why a field cannot be placed. With `total_in`, finds the field that carries the total of
// table field `number` in that section; it is no error when there is none.
std::optional<GridFieldRec> FindGridField(Layout& layout, int number,
                                          std::optional<SectionType> total_in = std::nullopt);

struct XmlField {
  FieldRec rec;
  SectionType section = SectionType::kFullPage;
};

// Searches the open table, or the page's own sections while no table is open. Logs nothing.
std::optional<XmlField> FindXMLField(const Layout& layout, int number);
std::optional<XmlField> FindXMLField(const Layout& layout, int number, SectionType section);

}  // namespace quillforge
