/*
 * Finds the first "|M" with a digit behind it, cuts what follows at the bars and writes the pieces
 * over the item's macro number, parameters and text.
 */
#include "pages/text/inline_macro.h"

#include <vector>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kOpening = "|M";

// Only a number makes it a call: "Smith|Martin" is a name.
size_t FindCall(std::string_view text) {
  // In "Smith|Martin|M12" the hit at 5 has a letter behind it, so the search resumes at 7 and
  // returns 12.
  size_t at = text.find(kOpening);
  while (at != text.npos) {
    const size_t number = at + kOpening.size();
    if (number < text.size() && IsDigit(text[number])) break;
    at = text.find(kOpening, number);
  }
  return at;
}

}  // namespace

TextItem ResolveInlineMacro(TextItem item) {
  const size_t at = FindCall(item.text);
  if (at == item.text.npos) return item;

  std::vector<std::string_view> pieces = Split(item.text.substr(at + kOpening.size()), "|");
  std::erase(pieces, "");
  // A missing piece keeps the item's own value; a piece without a number gives 0.
  const auto number = [&](size_t i, int fallback) {
    return i < pieces.size() ? LeadingInt(pieces[i]).value_or(0) : fallback;
  };
  item.macro = number(0, 0);
  item.parameters.a = number(1, item.parameters.a);
  item.parameters.b = number(2, item.parameters.b);
  item.parameters.c = static_cast<uint16_t>(number(3, item.parameters.c));
  item.text = pieces.size() > 4 ? pieces[4] : item.text.substr(0, at);
  return item;
}

}  // namespace quillforge
