// Gathers the words of a running script into paragraphs.
//
// The lines of a script are joined by a blank. A paragraph ends at an empty line, at a line that
// starts with a blank, and at any page command.

#pragma once

#include "engine/letters/letter_layout.h"
#include "engine/letters/script_interpreter.h"

namespace quillforge {

// Runs the script to its end, and hands all of its text and its commands to `layout`.
void ReadParagraphs(ScriptInterpreter& script, LetterLayout& layout);

}  // namespace quillforge
