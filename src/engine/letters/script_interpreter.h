// Runs a letter script, which is running text with directives in any letter case:
//
//   %1001                               the value of a field
//   %( %1001 + 2.50 )                   a computed amount; see expression_parser.h
//   %IF( ... ) ... %ELSE ... %ENDIF     a choice of passages; they nest
//   %NL  %NP  %CP n                     new line; new page; new page unless n inches are left
//   %TM n  %BM n  %LM n  %RM n          the margins, in inches
//   %FR  %PL n                          end the paragraph; "%FR" only at the start of a line
//
// Values and choices are settled here. What comes out is the letter's text, and between its
// characters the commands that steer the page. After an error only the rest of the word follows.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/letters/letter_fields.h"
#include "engine/letters/page_command.h"
#include "engine/letters/script_errors.h"
#include "engine/letters/script_lexer.h"
#include "engine/letters/script_reader.h"

namespace quillforge {

// A character may be ScriptReader::kEndOfLine.
using ScriptItem = std::variant<char, PageCommand>;

class ScriptInterpreter {
 public:
  // `name` is for the error reports.
  ScriptInterpreter(std::string_view script, std::string name, const LetterFields& fields);
  ScriptInterpreter(const ScriptInterpreter&) = delete;
  ScriptInterpreter& operator=(const ScriptInterpreter&) = delete;

  // Nothing at the end of the letter.
  std::optional<ScriptItem> Next();

  int error_count() const { return errors_.count(); }

 private:
  enum class SkipTo { kElseOrEndIf, kEndIf };

  char ReadChar();
  std::optional<PageCommand> Execute();
  std::optional<PageCommand> CarryOut(Symbol directive, bool starts_line);
  void InsertField();
  void InsertAmount();
  void Choose();
  void Skip(SkipTo end);
  std::optional<double> Evaluate();
  PageCommand WithLength(PageCommand::Kind kind);

  // The text comes before the rest of the script, and is never read as directives.
  void PushText(std::string text);
  bool has_pushed_text() const { return pushed_taken_ < pushed_.size(); }

  const LetterFields& fields_;
  ScriptReader reader_;
  ScriptErrors errors_;
  ScriptLexer lexer_{reader_, errors_};
  std::string pushed_;
  size_t pushed_taken_ = 0;
  char last_character_ = ScriptReader::kEndOfLine;
};

}  // namespace quillforge
