/*
 * The lexer pulls characters from the reader and turns them into one symbol for each call of
 * GetSym. The character under the cursor picks the path: '%' opens a name, a digit or point a
 * number, and the rest are operators or kOther. Each path leaves the reader on the first character
 * it did not use, where the next call goes on. The value of a name or number is kept beside the
 * symbol, so a caller must fetch it before it asks for the next one.
 */
#include "engine/letters/script_lexer.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ascii.h"

namespace quillforge {
namespace {

using enum Symbol;

constexpr size_t kMaxNameLength = 6;  // behind the '%'
constexpr size_t kMaxNumberLength = 14;

struct Keyword {
  std::string_view name;
  Symbol symbol;
};

constexpr Keyword kKeywords[] = {
    {"IF", kIf},
    {"ELSE", kElse},
    {"ENDIF", kEndIf},
    {"AND", kAnd},
    {"OR", kOr},
    {"TM", kTopMargin},
    {"BM", kBottomMargin},
    {"LM", kLeftMargin},
    {"RM", kRightMargin},
    {"CP", kConditionalPage},
    {"NP", kNewPage},
    {"NL", kNewLine},
    {"PL", kPageLength},
    {"FR", kFreshParagraph},
    {"JC", kIgnoredDirective},
    {"JL", kIgnoredDirective},
    {"BS", kIgnoredDirective},
};

Symbol LookupKeyword(std::string_view name) {
  for (const Keyword& keyword : kKeywords) {
    if (EqualsIgnoringCase(keyword.name, name)) return keyword.symbol;
  }
  // An unknown name is a field and not an error, so a misspelt keyword comes out as kField.
  return kField;
}

bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c); }
bool IsNumberCharacter(char c) { return IsDigit(c) || c == '.'; }

// What makes a name too long stays in the input.
std::string TakeName(ScriptReader& reader) {
  std::string name;
  // The first GetCh steps over the '%'. In "%1234567" the loop stops at six characters with '7'
  // still current, which is how ReadName can tell that the name was too long.
  for (reader.GetCh(); IsNameCharacter(reader.current()) && name.size() < kMaxNameLength;
       reader.GetCh()) {
    name += reader.current();
  }
  return name;
}

}  // namespace

Symbol ScriptLexer::GetSym() {
  // Jumping to the end makes ReadSymbol return kEndOfInput from here on, so a caller that loops
  // until the end stops by itself.
  if (errors_.exhausted()) reader_.SkipToEnd();
  reader_.SkipBlanks();
  // Taken behind the blanks and before the read, so Error points at the symbol's first character,
  // however far the reader has moved since.
  position_ = reader_.position();
  symbol_ = ReadSymbol();
  return symbol_;
}

Symbol ScriptLexer::SkipName() { return LookupKeyword(TakeName(reader_)); }

Symbol ScriptLexer::ReadSymbol() {
  if (reader_.at_end()) return kEndOfInput;
  if (reader_.current() == '%') return ReadName();
  return IsNumberCharacter(reader_.current()) ? ReadNumber() : ReadOperator();
}

Symbol ScriptLexer::ReadName() {
  const std::string name = TakeName(reader_);
  if (IsNameCharacter(reader_.current())) Error(ScriptError::kNameTooLong);
  // Only "%(" gets here with an empty name and a parenthesis. A '%' before some other sign falls
  // through and becomes a kField.
  if (name.empty() && reader_.Take('(')) return kLeftParenthesis;
  field_ = LeadingInt(name).value_or(0);
  return LookupKeyword(name);
}

Symbol ScriptLexer::ReadNumber() {
  std::string text;
  for (size_t points = 0; IsNumberCharacter(reader_.current()); reader_.GetCh()) {
    text += reader_.current();
    if (text.back() == '.') ++points;
    if (points > 1) Error(ScriptError::kSecondDecimalPoint);
  }
  // A point alone has no digits, so it is no number, and number_ keeps its earlier value.
  if (text == ".") return kOther;
  if (text.size() > kMaxNumberLength) Error(ScriptError::kNumberTooLarge);
  number_ = LeadingDouble(text).value_or(0);
  return kNumber;
}

Symbol ScriptLexer::ReadOperator() {
  const char first = reader_.current();
  reader_.GetCh();
  switch (first) {
    case '+':
      return kPlus;
    case '-':
      return kMinus;
    case '*':
      return kTimes;
    case '/':
      return kDivide;
    case '(':
      return kLeftParenthesis;
    case ')':
      return kRightParenthesis;
    case '=':
      return kEqual;
    case '<':
      if (reader_.Take('>')) return kNotEqual;
      return reader_.Take('=') ? kLessOrEqual : kLess;
    case '>':
      return reader_.Take('=') ? kGreaterOrEqual : kGreater;
    case '!':
      if (reader_.Take('=')) return kNotEqual;
      Error(ScriptError::kLoneExclamationMark);
      // GetSym assigns symbol_ only after this returns, so it still holds the symbol before the
      // '!'.
      return symbol_;
    default:
      return kOther;
  }
}

}  // namespace quillforge
