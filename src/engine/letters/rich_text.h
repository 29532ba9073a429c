// A letter's text as rich text.

#pragma once

#include <string_view>

#include "engine/letters/rtf_generator.h"

namespace quillforge {

// Writes a paragraph with its end. Style tags become switches, and six blanks a tab.
void WriteRtfText(cgenrtf& document, std::string_view paragraph);

void WriteRtfPageBreak(cgenrtf& document);

}  // namespace quillforge
