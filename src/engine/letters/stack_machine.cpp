/*
 * Runs a program in postfix order: a literal is pushed, and an operation replaces its operands on
 * top of the stack with its result. Apply finds the operation in a table, so a new one needs a row
 * there and no change to the loop. Overflow and missing operands end the run without a value,
 * while a division by zero or an unknown operation is traced and the run goes on.
 */
#include "engine/letters/stack_machine.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "foundation/diagnostics.h"

namespace quillforge {
namespace {

using enum Operation;

constexpr size_t kMaxStackDepth = 28;
// The tolerance serves kEqual and kNotEqual only. 10.000 and 10.004 are equal, and yet kLess also
// holds for them.
constexpr double kOneCent = 0.01;

// Too large for any reader to take it for an amount.
constexpr double kQuotientOfZero = 99'999'999'999;

double Divide(double dividend, double divisor) {
  if (divisor != 0) return dividend / divisor;
  DebugTrace("\n************ Divide by zero error********\n\n");
  return kQuotientOfZero;
}

struct Operator {
  Operation operation;
  size_t operands;
  double (*apply)(double a, double b);  // a single operand is `b`
};

constexpr Operator kOperators[] = {
    {kNegate, 1, [](double, double b) { return -b; }},
    {kIsNotZero, 1, [](double, double b) -> double { return b != 0; }},
    {kAdd, 2, [](double a, double b) { return a + b; }},
    {kSubtract, 2, [](double a, double b) { return a - b; }},
    {kMultiply, 2, [](double a, double b) { return a * b; }},
    {kDivide, 2, Divide},
    {kEqual, 2, [](double a, double b) -> double { return std::abs(a - b) < kOneCent; }},
    {kNotEqual, 2, [](double a, double b) -> double { return std::abs(a - b) >= kOneCent; }},
    {kLess, 2, [](double a, double b) -> double { return a < b; }},
    {kGreaterOrEqual, 2, [](double a, double b) -> double { return a >= b; }},
    {kGreater, 2, [](double a, double b) -> double { return a > b; }},
    {kLessOrEqual, 2, [](double a, double b) -> double { return a <= b; }},
    {kOr, 2, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {kAnd, 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
};

// False when the stack lacks an operand. An unknown operation is reported and skipped.
bool Apply(Operation operation, std::vector<double>& stack) {
  for (const Operator& known : kOperators) {
    if (known.operation != operation) continue;
    if (stack.size() < known.operands) return false;
    // The top is the right-hand operand. With 7 and then 2 on the stack, kSubtract takes b = 2,
    // pops it, and overwrites the 7 with 7 - 2 = 5. For a single operand nothing is popped, and
    // its result overwrites the operand itself.
    const double b = stack.back();
    if (known.operands == 2) stack.pop_back();
    stack.back() = known.apply(stack.back(), b);
    return true;
  }
  DebugTrace("Bad value of is =%d i.a = %d in interpret\n", stack.size(),
             static_cast<int>(operation));
  return true;
}

}  // namespace

std::optional<double> Interpret(std::span<const Instruction> program) {
  std::vector<double> stack;
  for (const Instruction& instruction : program) {
    if (instruction.operation == kReturn) break;
    if (instruction.operation == kLiteral) {
      // The test comes before the push, so 28 values fit and a literal on top of them ends the
      // run.
      if (stack.size() == kMaxStackDepth) return std::nullopt;
      stack.push_back(instruction.literal);
    } else if (!Apply(instruction.operation, stack)) {
      return std::nullopt;
    }
  }
  // Values left below the top are ignored.
  return stack.empty() ? std::nullopt : std::optional(stack.back());
}

}  // namespace quillforge
