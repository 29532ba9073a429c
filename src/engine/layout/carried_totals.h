// Shows the running totals of the open table: at the foot of a page, at the head of the next, and
// at the table's end. A total that has no field in the section is not shown there.

#pragma once

#include <string>

#include "engine/layout/layout.h"

namespace quillforge {

// Both write to a copy of `section` that is on its way to the page.
void WriteCarriedTotals(Layout& layout, SectionType section, CharacterGrid& grid);
void WriteCarriedTotalsXML(Layout& layout, SectionType section, std::string& phrases);

}  // namespace quillforge
