// Header fields repeat what the globals form has saved, such as the client's name, wherever a later
// form marks a field for it.
//
// Both writers also list the section and all its fields with the page, for the design overlay.

#pragma once

#include <string>

#include "engine/layout/layout.h"

namespace quillforge {

// Both write to `section` on its way to the page, just before it takes the form's next rows.
void WriteHeaderFields(Layout& layout, SectionType section, CharacterGrid& grid);
void WriteHeaderFieldsXML(Layout& layout, SectionType section, std::string& phrases);

}  // namespace quillforge
