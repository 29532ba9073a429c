// Hands out the text of a letter script one character at a time, in Windows-1252 and without its
// comment lines.
//
// Lines may end in CR LF or in either alone. A line that starts with "%*", behind any blanks, is a
// comment. A script is in the stored character map up to a line that starts with "%*ANSI".

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge {

// Both numbers count from 1. The text is good for as long as the reader lives.
struct ScriptPosition {
  size_t line = 0;
  size_t column = 0;
  std::string_view line_text;
};

class ScriptReader {
 public:
  // Follows every line, the last one too.
  static constexpr char kEndOfLine = '\0';

  explicit ScriptReader(std::string_view script);

  bool at_end() const { return line_ == lines_.size(); }

  // kEndOfLine once the script has ended.
  char current() const { return at_end() ? kEndOfLine : lines_[line_].text[column_]; }

  bool starts_line() const { return starts_line_; }
  ScriptPosition position() const;

  // Moves to the next character.
  void GetCh();

  // Moves on only when the current character is `c`, and says whether it was.
  bool Take(char c);

  void SkipBlanks();
  void SkipToEnd() { line_ = lines_.size(); }

 private:
  struct Line {
    size_t number = 0;
    std::string text;
  };

  std::vector<Line> lines_;
  size_t line_ = 0;
  size_t column_ = 0;
  bool starts_line_ = true;
};

}  // namespace quillforge
