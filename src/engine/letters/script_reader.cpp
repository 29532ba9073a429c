/*
 * The constructor does all the work on the text once: it splits the script, drops the comment
 * lines and converts what is left. After that the reader is only a cursor of line and column over
 * the stored lines.
 */
#include "engine/letters/script_reader.h"

#include <algorithm>

#include "foundation/character_map.h"
#include "platform/ascii.h"
#include "platform/bytes.h"

namespace quillforge {
namespace {

constexpr std::string_view kCommentMark = "%*";
constexpr std::string_view kWindowsTextMark = "%*ANSI";

std::string_view TakeLine(std::string_view& rest) {
  const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
  rest.remove_prefix(line.size());
  // CR LF goes as one ending, so it makes no empty line between the two. The minimum covers a last
  // line without an ending, where nothing is left to remove.
  rest.remove_prefix(rest.starts_with("\r\n") ? 2 : std::min<size_t>(rest.size(), 1));
  return UpToZero(line);
}

}  // namespace

ScriptReader::ScriptReader(std::string_view script) {
  bool windows_text = false;
  for (size_t number = 1; !script.empty(); ++number) {
    const std::string_view line = TakeLine(script);
    // This has to come before the comment test, because the mark itself starts with "%*" and its
    // line is dropped there. Dropped lines still count in `number`, so positions match the script
    // as written.
    if (StartsWithIgnoringCase(line, kWindowsTextMark)) windows_text = true;
    if (TrimLeft(line).starts_with(kCommentMark)) continue;
    lines_.push_back({number, windows_text ? std::string(line) : ConvertOEM2ANSI(line)});
  }
}

ScriptPosition ScriptReader::position() const {
  if (lines_.empty()) return {};
  const Line& line = at_end() ? lines_.back() : lines_[line_];
  const size_t column = at_end() ? line.text.size() : column_;
  return {.line = line.number, .column = column + 1, .line_text = line.text};
}

void ScriptReader::GetCh() {
  if (at_end()) return;
  // The column may rest on size(), where a std::string yields '\0'. That is the kEndOfLine a
  // caller sees before the next line begins.
  if (column_ == lines_[line_].text.size()) {
    ++line_;
    column_ = 0;
    starts_line_ = true;
    return;
  }
  ++column_;
  // So a directive behind a single character, such as a blank, still starts its line.
  if (!IsOneOf(current(), "0%")) starts_line_ = false;
}

bool ScriptReader::Take(char c) {
  if (at_end() || current() != c) return false;
  GetCh();
  return true;
}

void ScriptReader::SkipBlanks() {
  while (current() == ' ') GetCh();
}

}  // namespace quillforge
