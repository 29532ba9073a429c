// The style tags of a letter's text: <B>, <I>, <U> and <BI>, and their closing tags, in any letter
// case. Any other '<' is an ordinary character. A style ends with its paragraph at the latest.

#pragma once

#include <string_view>
#include <vector>

namespace quillforge {

struct LetterStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const LetterStyle&, const LetterStyle&) = default;
};

struct StyledText {
  std::string_view text;
  LetterStyle style;
};

// The pieces between the tags, which point into `paragraph`. None is empty.
std::vector<StyledText> SplitAtTags(std::string_view paragraph);

}  // namespace quillforge
