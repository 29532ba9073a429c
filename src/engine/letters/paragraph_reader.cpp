/*
 * Collects a script's characters into words and its words into a paragraph, which goes to the
 * layout when a line or command ends it. A word waits in word_ until the next character or command
 * shows that it is complete, so Finish must run last to hand over what is pending.
 */
#include "engine/letters/paragraph_reader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxWordLength = 256;
constexpr size_t kMaxParagraphLength = 10240;

// With the blanks in front of it.
struct Word {
  std::string text;
  bool starts_line = false;
  bool only_blanks = true;
};

class ParagraphReader {
 public:
  explicit ParagraphReader(LetterLayout& layout) : layout_(layout) {}

  void operator()(char c) {
    if (c == ScriptReader::kEndOfLine) {
      EndWord();
      word_.starts_line = true;
      return;
    }
    // A blank ends the word before it and opens the next, so "a  b" gives "a" and "  b".
    if (c == ' ' && !word_.only_blanks) EndWord();
    if (c != ' ') word_.only_blanks = false;
    if (word_.text.size() < kMaxWordLength) word_.text += c;
  }

  void operator()(const PageCommand& command) {
    using enum PageCommand::Kind;
    // Blanks alone stay pending across a command and lead the text after it, and a line begun just
    // before the command does not count as empty.
    if (!word_.only_blanks) EndWord();
    const bool ends_line = command.kind == kNewLine || command.kind == kRightMargin;
    // After text the command only closes the paragraph; a second "%NL" in a row finds none and
    // adds a line.
    if (ends_line && paragraph_.empty()) layout_.EndLine();
    FlushParagraph();
    layout_.Apply(command);
  }

  void Finish() {
    EndWord();
    FlushParagraph();
  }

 private:
  void EndWord() {
    const Word word = std::exchange(word_, {});
    if (word.starts_line && word.text.empty()) {
      FlushParagraph();
      layout_.EndLine();
    } else if (word.starts_line && word.text.starts_with(' ')) {
      FlushParagraph();
      Append(word.text);
    } else if (paragraph_.empty()) {
      Append(TrimLeft(word.text));
    } else {
      if (word.starts_line) Append(" ");
      Append(word.text);
    }
  }

  void Append(std::string_view text) {
    // The paragraph never outgrows the limit, so the subtraction cannot wrap; the excess is
    // dropped.
    paragraph_ += text.substr(0, kMaxParagraphLength - paragraph_.size());
  }

  void FlushParagraph() {
    if (!paragraph_.empty()) layout_.AddParagraph(paragraph_);
    paragraph_.clear();
  }

  LetterLayout& layout_;
  // The script's first line is not one that a line end began: it neither makes an empty line nor
  // indents a paragraph.
  Word word_;
  std::string paragraph_;
};

}  // namespace

void ReadParagraphs(ScriptInterpreter& script, LetterLayout& layout) {
  ParagraphReader reader(layout);
  while (const std::optional<ScriptItem> item = script.Next()) std::visit(reader, *item);
  reader.Finish();
}

}  // namespace quillforge
