// The text of a field's macro, such as "+10100~see note": what the form prints around the box.

#pragma once

#include <string_view>

namespace quillforge {

// Views of the text that was split; a part that is absent is empty.
struct FieldText {
  std::string_view value;  // the line's code, or a label
  std::string_view sign;   // the arithmetic that leads to the line
  std::string_view note;   // all that follows the first '~'
  bool percent = false;
};

// The value and the sign each start at their first character and are as long as the number of
// their characters before the note, so each should be written in one piece.
FieldText SplitFieldText(std::string_view text);

}  // namespace quillforge
