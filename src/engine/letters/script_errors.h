// The errors of a letter script. They go to DebugTrace, and never onto the client's page.

#pragma once

#include <string>
#include <utility>

#include "engine/letters/script_reader.h"

namespace quillforge {

// An error without a message of its own is reported by its number.
enum class ScriptError {
  kThenExpected = 16,
  kBadSymbolAfterStatement = 19,
  kRelationExpected = 20,
  kLeftParenthesisMissing = 21,
  kRightParenthesisMissing = 22,
  kBadSymbolAfterFactor = 23,
  kBadStartOfExpression = 24,
  kNumberTooLarge = 30,
  kSecondDecimalPoint = 31,
  kLoneExclamationMark = 33,
  kNameTooLong = 46,
  kSignWithoutTerm = 69,
  kNameExpected = 82,
  kExpressionTooComplex = 99,
};

// In the language of the call, whatever that of the letter.
std::string GetErrorText(ScriptError error);

class ScriptErrors {
 public:
  explicit ScriptErrors(std::string script_name) : script_name_(std::move(script_name)) {}

  // Traces where the error is, the line that holds it, and what it is.
  void Report(ScriptError error, const ScriptPosition& position);

  int count() const { return count_; }

  // No more errors are reported, and the script is not worth reading on.
  bool exhausted() const { return count_ == kMaxErrors; }

 private:
  static constexpr int kMaxErrors = 11;

  std::string script_name_;
  int count_ = 0;
};

}  // namespace quillforge
