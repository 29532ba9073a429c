/*
 * Delivers a letter one character or page command at a time. Pushed text is used up first; after
 * that a '%' goes to Execute, which has the lexer read the directive and CarryOut act on it, and
 * the loop continues until there is something to return. The reader, the lexer and the error list
 * are shared by all steps, so each one resumes where the last one left the reader, and a single
 * error brings the letter to its end.
 */
#include "engine/letters/script_interpreter.h"

#include <utility>
#include <vector>

#include "engine/letters/expression_parser.h"
#include "engine/letters/stack_machine.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

using Kind = PageCommand::Kind;

constexpr char kDirectiveMark = '%';
constexpr char kEndOfLine = ScriptReader::kEndOfLine;

// A line that holds nothing but these leaves no trace in the text.
constexpr SymbolSet kSilentDirectives = {
    Symbol::kIf,           Symbol::kElse,       Symbol::kEndIf,       Symbol::kTopMargin,
    Symbol::kBottomMargin, Symbol::kLeftMargin, Symbol::kRightMargin, Symbol::kPageLength};

bool EndsWord(char c) { return c == ' ' || c == kEndOfLine || c == kDirectiveMark; }

}  // namespace

ScriptInterpreter::ScriptInterpreter(std::string_view script, std::string name,
                                     const LetterFields& fields)
    : fields_(fields), reader_(script), errors_(std::move(name)) {}

std::optional<ScriptItem> ScriptInterpreter::Next() {
  while (!has_pushed_text()) {
    // Pushed text still comes out whole after an error, since this is reached only once it is used
    // up.
    if (error_count() > 0 && EndsWord(reader_.current())) reader_.SkipToEnd();
    if (reader_.at_end()) return std::nullopt;
    if (reader_.current() != kDirectiveMark) break;
    if (const std::optional<PageCommand> command = Execute()) return *command;
  }
  // Pushed characters count too, so a directive right behind a field's value is not taken to
  // follow a line end.
  last_character_ = ReadChar();
  return last_character_;
}

char ScriptInterpreter::ReadChar() {
  if (has_pushed_text()) return pushed_[pushed_taken_++];
  const char c = reader_.current();
  reader_.GetCh();
  return c;
}

std::optional<PageCommand> ScriptInterpreter::Execute() {
  // This has to be asked before the lexer moves the reader on.
  const bool starts_line = reader_.starts_line();
  const Symbol directive = lexer_.GetSym();
  const std::optional<PageCommand> command = CarryOut(directive, starts_line);
  if (error_count() > 0) return std::nullopt;

  // What sets the directive off is dropped with it, but never a character of the text.
  if (last_character_ == kEndOfLine && kSilentDirectives.contains(directive)) {
    // One character goes at most, a blank or else the line end. In a line that holds only "%TM 1"
    // the line end goes, so no empty line is left. Directives do not change last_character_, so
    // several in a row at the start of a line are all treated this way.
    if (!reader_.Take(' ')) reader_.Take(kEndOfLine);
  }
  return command;
}

std::optional<PageCommand> ScriptInterpreter::CarryOut(Symbol directive, bool starts_line) {
  switch (directive) {
    case Symbol::kField:
      InsertField();
      break;
    case Symbol::kLeftParenthesis:
      InsertAmount();
      break;
    case Symbol::kIf:
      Choose();
      break;
    case Symbol::kElse:
      // An "%ELSE" met while running means that the first passage was chosen, so the second is
      // passed over.
      Skip(SkipTo::kEndIf);
      break;
    case Symbol::kFreshParagraph:
      if (starts_line) return PageCommand{Kind::kEndParagraph};
      break;
    case Symbol::kNewLine:
      return PageCommand{Kind::kNewLine};
    case Symbol::kNewPage:
      return PageCommand{Kind::kNewPage};
    case Symbol::kConditionalPage:
      return WithLength(Kind::kConditionalPage);
    case Symbol::kTopMargin:
      return WithLength(Kind::kTopMargin);
    case Symbol::kBottomMargin:
      return WithLength(Kind::kBottomMargin);
    case Symbol::kLeftMargin:
      return WithLength(Kind::kLeftMargin);
    case Symbol::kRightMargin:
      return WithLength(Kind::kRightMargin);
    case Symbol::kPageLength:  // that of the form holds
      // The length is still read, which keeps the number out of the letter's text.
      return WithLength(Kind::kEndParagraph);
    default:
      break;
  }
  return std::nullopt;
}

void ScriptInterpreter::InsertField() {
  if (error_count() > 0) return;  // its name was cut, and so names another field
  PushText(fields_.GetFieldValue(lexer_.field()).text);
  // A field without text takes the blanks behind it along, so that they do not add to those in
  // front.
  if (!has_pushed_text()) reader_.SkipBlanks();
}

void ScriptInterpreter::InsertAmount() {
  // CompileCondition starts at the lexer's current symbol, so the parenthesis must be left behind
  // first.
  lexer_.GetSym();
  if (const std::optional<double> dollars = Evaluate()) PushText(fields_.FormatDollars(*dollars));
}

void ScriptInterpreter::Choose() {
  if (lexer_.GetSym() == Symbol::kLeftParenthesis) {
    lexer_.GetSym();
  } else {
    // Evaluate still runs after this, but the error makes it return nothing, and the rest of the
    // script is skipped.
    lexer_.Error(ScriptError::kLeftParenthesisMissing);
  }

  const std::optional<double> condition = Evaluate();
  if (!condition) {
    reader_.SkipToEnd();  // either passage might be the wrong one
  } else if (*condition == 0) {
    Skip(SkipTo::kElseOrEndIf);
  }
}

void ScriptInterpreter::Skip(SkipTo end) {
  // An inner "%IF" raises the depth to 2, where its "%ELSE" does not count, and its "%ENDIF"
  // brings it back to 1. A passage that is never closed runs to the end of the script.
  for (size_t depth = 1; depth > 0 && !reader_.at_end();) {
    if (reader_.current() != kDirectiveMark) {
      reader_.GetCh();
      continue;
    }
    const Symbol name = lexer_.SkipName();
    const bool own_else = name == Symbol::kElse && depth == 1 && end == SkipTo::kElseOrEndIf;
    if (name == Symbol::kIf) ++depth;
    if (name == Symbol::kEndIf || own_else) --depth;
  }
}

// A faulty expression has no value: a wrong amount must not reach the client.
std::optional<double> ScriptInterpreter::Evaluate() {
  const std::vector<Instruction> program =
      CompileCondition(lexer_, [this](int field) { return fields_.GetFieldValue(field).number; });
  // This must precede Interpret, because a program with errors has no meaning.
  if (error_count() > 0) return std::nullopt;
  const std::optional<double> value = Interpret(program);
  // Reporting this raises the error count, so the letter ends here as it does after a fault in the
  // syntax.
  if (!value) lexer_.Error(ScriptError::kExpressionTooComplex);
  return value;
}

// A directive that lacks its number changes no margin. "%RM" still ends the line, as "%NL" does.
PageCommand ScriptInterpreter::WithLength(Kind kind) {
  if (lexer_.GetSym() != Symbol::kNumber) {
    return {kind == Kind::kRightMargin ? Kind::kNewLine : Kind::kEndParagraph};
  }
  // "%TM 0.75" gives 750.
  return {kind, Saturate(lexer_.number() * kLetterUnitsPerInch)};
}

void ScriptInterpreter::PushText(std::string text) {
  // Nothing unread is lost here, because directives run only once the earlier pushed text is used
  // up.
  pushed_ = std::move(text);
  pushed_taken_ = 0;
}

}  // namespace quillforge
