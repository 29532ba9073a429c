/*
 * Cuts a paragraph into pieces at its tags, with the current style as a running state that each
 * tag changes. It starts plain on every call, so no style carries over from one paragraph to the
 * next.
 */
#include "engine/letters/styled_text.h"

#include <cstddef>

#include "platform/ascii.h"

namespace quillforge {
namespace {

struct Tag {
  std::string_view opening;
  std::string_view closing;
  LetterStyle switches;
};

constexpr Tag kTags[] = {
    {"<B>", "</B>", {.bold = true}},
    {"<I>", "</I>", {.italic = true}},
    {"<U>", "</U>", {.underline = true}},
    {"<BI>", "</BI>", {.bold = true, .italic = true}},
};

// The length of the tag that `text` starts with, or 0.
size_t ApplyTag(std::string_view text, LetterStyle& style) {
  for (const Tag& tag : kTags) {
    const bool on = StartsWithIgnoringCase(text, tag.opening);
    if (!on && !StartsWithIgnoringCase(text, tag.closing)) continue;
    // A tag touches only the styles it names, and there is no nesting count: "</BI>" also ends a
    // bold that "<B>" began.
    if (tag.switches.bold) style.bold = on;
    if (tag.switches.italic) style.italic = on;
    if (tag.switches.underline) style.underline = on;
    return (on ? tag.opening : tag.closing).size();
  }
  return 0;
}

}  // namespace

std::vector<StyledText> SplitAtTags(std::string_view paragraph) {
  std::vector<StyledText> pieces;
  LetterStyle style;
  size_t start = 0;
  for (size_t at = paragraph.find('<'); at != paragraph.npos; at = paragraph.find('<', at + 1)) {
    // The text before a tag still has the old style, and ApplyTag changes `style` in place. In
    // "a<B>b</B>" the piece "a" is stored plain and "b" bold; start then equals the size, 9, so no
    // empty tail is added.
    const LetterStyle before = style;
    const size_t tag_length = ApplyTag(paragraph.substr(at), style);
    if (tag_length == 0) continue;
    if (at > start) pieces.push_back({paragraph.substr(start, at - start), before});
    start = at + tag_length;
  }
  if (start < paragraph.size()) pieces.push_back({paragraph.substr(start), style});
  return pieces;
}

}  // namespace quillforge
