// The print queue of a form without a return.

#pragma once

#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

// A client named "BLANK" and the records that the forms file keeps for the form, by the
// process-wide settings. Without such records the queue ends behind its client block.
Bytes BuildBlankPrintQueue(std::string_view form_code);

}  // namespace quillforge
