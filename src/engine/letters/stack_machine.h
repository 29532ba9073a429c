// Evaluates the compiled expressions of a letter script. All values are numbers: a comparison gives
// 1 or 0, and any number but 0 is true.

#pragma once

#include <optional>
#include <span>

namespace quillforge {

enum class Operation {
  kLiteral = -1,
  kReturn = 0,
  kNegate = 1,
  kAdd = 2,
  kSubtract = 3,
  kMultiply = 4,
  kDivide = 5,
  kIsNotZero = 6,
  kEqual = 8,  // to within a cent
  kNotEqual = 9,
  kLess = 10,
  kGreaterOrEqual = 11,
  kGreater = 12,
  kLessOrEqual = 13,
  kOr = 14,
  kAnd = 15,
};

struct Instruction {
  Operation operation = Operation::kReturn;
  double literal = 0;
};

// The top of the stack at kReturn, or behind the last instruction. Nothing when the stack
// overflows, or lacks a value that is needed.
std::optional<double> Interpret(std::span<const Instruction> program);

}  // namespace quillforge
