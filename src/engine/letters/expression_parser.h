// Compiles the expressions of a letter script for the stack machine.
//
//   condition  = expression [ ( "=" | "<>" | "!=" | "<" | "<=" | ">" | ">=" ) expression ]
//   expression = [ "+" | "-" ] term { ( "+" | "-" | "%OR" ) term }
//   term       = factor { ( "*" | "/" | "%AND" ) factor }
//   factor     = field | number | "(" condition ")"
//
// So the comparisons on both sides of "%AND" and "%OR" need parentheses.

#pragma once

#include <functional>
#include <vector>

#include "engine/letters/script_lexer.h"
#include "engine/letters/stack_machine.h"

namespace quillforge {

using FieldNumbers = std::function<double(int field)>;

// Compiles the condition that starts at the lexer's current symbol and is closed by a ')', where
// the lexer then stands. Fields become literals. Errors are reported through the lexer, and leave
// the program without a meaning.
std::vector<Instruction> CompileCondition(ScriptLexer& lexer, const FieldNumbers& fields);

}  // namespace quillforge
