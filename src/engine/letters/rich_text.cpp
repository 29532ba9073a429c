/*
 * Writes a paragraph piece by piece, with switches only where the style changes between pieces.
 */
#include "engine/letters/rich_text.h"

#include <string>

#include "engine/letters/styled_text.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kBlanksOfTab = "      ";

void SwitchStyle(cgenrtf& document, const LetterStyle& from, const LetterStyle& to) {
  if (to.bold != from.bold) document.Bold(to.bold);
  if (to.italic != from.italic) document.Italic(to.italic);
  if (to.underline != from.underline) document.Underline(to.underline);
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsOneOf(c, "\\{}")) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

void WriteRtfText(cgenrtf& document, std::string_view paragraph) {
  LetterStyle style;
  for (const StyledText& piece : SplitAtTags(paragraph)) {
    SwitchStyle(document, style, piece.style);
    style = piece.style;
    // Escaping comes first, or the backslash of "\tab " would be doubled and print as text.
    document.Append(ReplaceAll(Escape(piece.text), kBlanksOfTab, "\\tab "));
  }
  // The next paragraph assumes the default style at its start, so this one must return to it.
  SwitchStyle(document, style, {});
  document.Paragraph();
}

void WriteRtfPageBreak(cgenrtf& document) {
  // Pretending that all three styles are on forces every off switch out, whatever is in force.
  SwitchStyle(document, {.bold = true, .italic = true, .underline = true}, {});
  document.PageBreak();
}

}  // namespace quillforge
