// Lays an invisible rectangle over each field of a finished SVG page, for the viewer to take
// clicks. `entry` is that page's own entry in the forms index. The rest of the page stays byte for
// byte.

#pragma once

#include <string>

#include "output/viewer/forms_index.h"

namespace quillforge {

// For the page of a return: one group of all fields, and in it one for each occurrence of a table.
// A page without fields is left as it is.
void AddSvgFieldOverlays(std::string& page, const IndexedPage& entry);

// For the page of a blank form: the root names the form, and each rectangle its field.
void AddBlankFormOverlays(std::string& page, const IndexedPage& entry);

}  // namespace quillforge
