#include "pages/text/amount_text.h"

#include <algorithm>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr int kCentDigits = 2;

// The blank of "- 12", and of "# 12" (a style of negative amounts), sets off a sign; it does not
// stand for a decimal mark.
bool IsSign(std::string_view text) { return text == "-" || text == "- " || text == "#"; }

AmountParts SplitAround(std::string_view text, size_t at) {
  return {text.substr(0, at), text.substr(at, 1), text.substr(at + 1)};
}

}  // namespace

bool LooksLikeAmount(std::string_view text) {
  constexpr std::string_view kTrimmings = " ,.-+()#*$%\xA0";
  return std::ranges::any_of(text, IsDigit) &&
         std::ranges::all_of(text, [=](char c) { return IsDigit(c) || IsOneOf(c, kTrimmings); });
}

AmountParts SplitAmountCell(std::string_view text) {
  AmountParts parts = {.leading = text};
  int digits = 0;
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c == ')') parts = SplitAround(text, i);
    if (digits == kCentDigits) {
      if (c == '.' || c == ',') return SplitAround(text, i);
      if (c == ' ' && !IsSign(text.substr(0, i))) {
        return {.leading = text.substr(0, i), .trailing = text.substr(i + 1)};
      }
      break;
    }
    if (IsDigit(c)) ++digits;
  }
  return parts;
}

}  // namespace quillforge
