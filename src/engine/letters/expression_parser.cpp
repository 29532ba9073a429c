/*
 * Compiles a script condition into a short postfix program by recursive descent. Condition,
 * Expression, Term and Factor each handle one level of binding and emit an operator after its
 * operands, so 1 + 2 * 3 becomes 1, 2, 3, multiply, add, return. The lexer holds the current
 * symbol, and each rule leaves it on the first one that it did not use. Errors go to the lexer,
 * and parsing resumes at a symbol that an enclosing rule can take.
 */
#include "engine/letters/expression_parser.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quillforge {
namespace {

using enum Symbol;

constexpr size_t kMaxInstructions = 30;
// Bounds the recursion through Parenthesis, and with it the use of the stack.
constexpr int kMaxNesting = 250;

constexpr SymbolSet kFactorStarters = {kField, kNumber, kLeftParenthesis};
constexpr SymbolSet kRelations = {kEqual,       kNotEqual, kLess,
                                  kLessOrEqual, kGreater,  kGreaterOrEqual};
constexpr SymbolSet kSigns = {kPlus, kMinus};
// Or binds like plus and And like times, both tighter than a relation. So a = 1 or b = 2 fails at
// the second equals sign, and has to be written (a = 1) or (b = 2).
constexpr SymbolSet kAddingOperators = kSigns | SymbolSet{kOr};
constexpr SymbolSet kMultiplyingOperators = {kTimes, kDivide, kAnd};

struct BinaryOperator {
  Symbol symbol;
  Operation operation;
};

// Must list every symbol of the relation, sign, adding and multiplying sets, because TakeOperator
// uses what it finds without checking for a miss.
constexpr BinaryOperator kBinaryOperators[] = {
    {kPlus, Operation::kAdd},        {kMinus, Operation::kSubtract},
    {kTimes, Operation::kMultiply},  {kDivide, Operation::kDivide},
    {kAnd, Operation::kAnd},         {kOr, Operation::kOr},
    {kEqual, Operation::kEqual},     {kNotEqual, Operation::kNotEqual},
    {kLess, Operation::kLess},       {kLessOrEqual, Operation::kLessOrEqual},
    {kGreater, Operation::kGreater}, {kGreaterOrEqual, Operation::kGreaterOrEqual},
};

// Each rule is given the symbols that may follow it, which is where it resumes after an error.
class Parser {
 public:
  Parser(ScriptLexer& lexer, const FieldNumbers& fields) : lexer_(lexer), fields_(fields) {}

  std::vector<Instruction> Compile() && {
    Condition({kRightParenthesis});
    // The closing parenthesis is checked but not consumed, and remains the current symbol for the
    // caller.
    if (!At({kRightParenthesis})) lexer_.Error(ScriptError::kRightParenthesisMissing);
    Gen({Operation::kReturn});
    return std::move(program_);
  }

 private:
  void Condition(SymbolSet follow) {
    Expression(follow | kSigns | kRelations);
    if (!At(kRelations)) return;
    const Operation relation = TakeOperator();
    Expression(follow | kSigns);
    Gen({relation});
  }

  void Expression(SymbolSet follow) {
    follow = follow | SymbolSet{kOr};
    const bool has_sign = At(kSigns);
    const bool negative = has_sign && TakeOperator() == Operation::kSubtract;
    if (!Term(follow) && has_sign) lexer_.Error(ScriptError::kSignWithoutTerm);
    // Emitted after the whole first term: -2 * 3 + 4 gives 2, 3, multiply, negate, 4, add.
    if (negative) Gen({Operation::kNegate});

    while (At(kAddingOperators)) {
      const Operation operation = TakeOperator();
      Term(follow);
      Gen({operation});
    }
  }

  // Like Factor, says whether there was one.
  bool Term(SymbolSet follow) {
    follow = follow | kMultiplyingOperators;
    const bool found = Factor(follow);
    while (At(found ? kMultiplyingOperators : SymbolSet{kAnd})) {
      const Operation operation = TakeOperator();
      Factor(follow);
      Gen({operation});
    }
    return found;
  }

  bool Factor(SymbolSet follow) {
    Test(kFactorStarters, follow, ScriptError::kBadStartOfExpression);
    const bool found = At(kFactorStarters);
    // A correct factor takes one turn. Another follows only when the Test below has reported an
    // error and stopped at a left parenthesis.
    while (At(kFactorStarters)) {
      if (At({kLeftParenthesis})) {
        Parenthesis(follow);
      } else {
        // A field is looked up now and stored as a literal, so the program keeps the value that
        // the field had at compilation.
        Gen({Operation::kLiteral, At({kField}) ? fields_(lexer_.field()) : lexer_.number()});
        lexer_.GetSym();
      }
      Test(follow, {kLeftParenthesis}, ScriptError::kBadSymbolAfterFactor);
    }
    return found;
  }

  void Parenthesis(SymbolSet follow) {
    // Consumed before the nesting check, so that Factor's loop gets ahead even when the
    // parenthesis is refused.
    lexer_.GetSym();
    if (nesting_ == kMaxNesting) return lexer_.Error(ScriptError::kExpressionTooComplex);
    ++nesting_;
    Condition(follow | SymbolSet{kRightParenthesis});
    --nesting_;
    if (!At({kRightParenthesis})) return lexer_.Error(ScriptError::kRightParenthesisMissing);
    lexer_.GetSym();
  }

  bool At(SymbolSet symbols) const { return symbols.contains(lexer_.symbol()); }

  // The current symbol must be a binary operator.
  Operation TakeOperator() {
    const Operation operation =
        std::ranges::find(kBinaryOperators, lexer_.symbol(), &BinaryOperator::symbol)->operation;
    lexer_.GetSym();
    return operation;
  }

  // Reports a symbol that is not expected, and skips to one from which parsing can go on.
  void Test(SymbolSet expected, SymbolSet resume, ScriptError error) {
    if (At(expected)) return;
    lexer_.Error(error);
    while (!At(expected | resume | SymbolSet{kEndOfInput})) lexer_.GetSym();
  }

  void Gen(const Instruction& instruction) {
    // Instructions beyond the limit are reported and dropped. The final return counts towards the
    // limit, which leaves 29 for the condition itself.
    if (program_.size() < kMaxInstructions) return program_.push_back(instruction);
    lexer_.Error(ScriptError::kExpressionTooComplex);
  }

  ScriptLexer& lexer_;
  const FieldNumbers& fields_;
  std::vector<Instruction> program_;
  int nesting_ = 0;
};

}  // namespace

std::vector<Instruction> CompileCondition(ScriptLexer& lexer, const FieldNumbers& fields) {
  return Parser(lexer, fields).Compile();
}

}  // namespace quillforge
