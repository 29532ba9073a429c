// Reads the symbols of a script's directives and expressions. The running text between them does
// not pass through here: the lexer takes one symbol when it is asked, and never looks further.

#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/letters/script_errors.h"
#include "engine/letters/script_reader.h"

namespace quillforge {

enum class Symbol {
  kOther,
  kEndOfInput,
  kField,  // any name that is no keyword
  kNumber,

  kPlus,
  kMinus,
  kTimes,
  kDivide,
  kAnd,
  kOr,
  kEqual,
  kNotEqual,
  kLess,
  kLessOrEqual,
  kGreater,
  kGreaterOrEqual,
  kLeftParenthesis,  // "(" and "%("
  kRightParenthesis,

  kIf,
  kElse,
  kEndIf,
  kTopMargin,
  kBottomMargin,
  kLeftMargin,
  kRightMargin,
  kConditionalPage,
  kNewPage,
  kNewLine,
  kPageLength,
  kFreshParagraph,
  kIgnoredDirective,
};

class SymbolSet {
 public:
  constexpr SymbolSet(std::initializer_list<Symbol> symbols) {
    for (const Symbol symbol : symbols) bits_ |= Bit(symbol);
  }

  constexpr bool contains(Symbol symbol) const { return (bits_ & Bit(symbol)) != 0; }

  friend constexpr SymbolSet operator|(SymbolSet a, SymbolSet b) {
    a.bits_ |= b.bits_;
    return a;
  }

 private:
  static constexpr uint64_t Bit(Symbol symbol) { return uint64_t{1} << static_cast<int>(symbol); }

  uint64_t bits_ = 0;
};

class ScriptLexer {
 public:
  ScriptLexer(ScriptReader& reader, ScriptErrors& errors) : reader_(reader), errors_(errors) {}

  // Reads the next symbol. After too many errors that is the end of the input.
  Symbol GetSym();

  // Reads the name at the current '%' of a passage that is left out, where nothing is an error.
  Symbol SkipName();

  // Reports an error at the current symbol.
  void Error(ScriptError error) { errors_.Report(error, position_); }

  Symbol symbol() const { return symbol_; }
  int field() const { return field_; }       // of kField
  double number() const { return number_; }  // of kNumber

 private:
  Symbol ReadSymbol();
  Symbol ReadName();
  Symbol ReadNumber();
  Symbol ReadOperator();

  ScriptReader& reader_;
  ScriptErrors& errors_;
  ScriptPosition position_;
  Symbol symbol_ = Symbol::kOther;
  int field_ = 0;
  double number_ = 0;
};

}  // namespace quillforge
