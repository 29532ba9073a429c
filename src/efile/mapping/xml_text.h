// Turns the stored text of a return into XML character data, which is plain ASCII and safe both
// between tags and inside an attribute's quotes.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillforge {

// A character that is written as a reference is never dropped.
enum class XmlFilter { kNone, kDropSeparators, kLettersAndDigits };

// A mapping list reads braces as its own marks, such as "{OAB}" for an angle bracket, so only the
// text of a map itself may keep them: in a return's text they would become markup.
enum class Braces { kEscape, kKeep };

// A complete, legal character reference in `text` passes as it is. Every reference counts as one
// of the `max_length` characters.
std::string EscapeStoredText(std::string_view text, XmlFilter filter = XmlFilter::kNone,
                             size_t max_length = std::string_view::npos,
                             Braces braces = Braces::kEscape);

}  // namespace quillforge
