// The line at the edge of a printed page that tells an agency whose return it is and which program
// made it. The form's descriptor says at which edge.

#pragma once

#include "pages/prt_page.h"

namespace quillforge {

void DrawIdentificationLine(CPrtPage& page);

// Shows a form's designer the room that the line will take.
void DrawIdentificationPlaceholder(CPrtPage& page);

}  // namespace quillforge
