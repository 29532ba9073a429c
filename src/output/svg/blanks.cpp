/*
 * Swaps outer blanks for character references before the XML writer runs, and restores the escaped
 * references afterwards.
 */
#include "output/svg/blanks.h"

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kProtectedBlank = "&#160;";

}  // namespace

std::string ProtectOuterBlanks(std::string_view text) {
  const size_t leading = text.size() - TrimLeft(text).size();
  const std::string_view middle = Trim(text);
  std::string result;
  for (size_t i = 0; i < leading; ++i) result += kProtectedBlank;
  result += middle;
  // A text of blanks alone is used up by the leading count, so this loop adds nothing and no blank
  // is written twice.
  for (size_t i = leading + middle.size(); i < text.size(); ++i) result += kProtectedBlank;
  return result;
}

std::string UnescapeProtectedBlanks(std::string_view page) {
  return ReplaceAll(page, "&amp;#160;", kProtectedBlank);
}

}  // namespace quillforge
