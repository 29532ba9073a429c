#include "foundation/datafiles/enum_markup.h"

#include <fmt/format.h>

#include <cstdint>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr char kYearMark = '\x98';

constexpr std::string_view kPrintedStart = "~p";
constexpr std::string_view kPrintedEnd = "~/p";
constexpr std::string_view kHiddenStart = "~e";
constexpr std::string_view kHiddenEnd = "~/e";

// Removes what belongs to the year mark in front of `text`, and returns the years it adds.
int TakeYearDistance(std::string_view& text) {
  if (text.empty() || !IsOneOf(text.front(), "/+-")) return 0;
  const size_t length = text.front() == '/' ? 1 : text.find_first_not_of("0123456789", 1);
  const std::string_view suffix = text.substr(0, length);
  text.remove_prefix(suffix.size());
  return LeadingInt(suffix).value_or(0);
}

std::string ExpandYearMarks(std::string_view text, int year) {
  std::string expanded;
  for (size_t mark; (mark = text.find(kYearMark)) != text.npos;) {
    expanded += text.substr(0, mark);
    text.remove_prefix(mark + 1);
    expanded += fmt::to_string(int64_t{year} + TakeYearDistance(text));
  }
  return expanded.append(text);
}

// Only one passage is ever hidden: the one between the last start mark and the last end mark.
std::string ResolvePassages(std::string_view text) {
  std::string printed;
  size_t hidden_start = text.npos;
  size_t hidden_end = text.npos;
  while (!text.empty()) {
    if (StartsWithIgnoringCase(text, kPrintedStart)) {
      text.remove_prefix(kPrintedStart.size());
      hidden_start = text.npos;
    } else if (StartsWithIgnoringCase(text, kPrintedEnd)) {
      text.remove_prefix(kPrintedEnd.size());
    } else {
      if (StartsWithIgnoringCase(text, kHiddenStart)) hidden_start = printed.size();
      if (StartsWithIgnoringCase(text, kHiddenEnd)) hidden_end = printed.size();
      printed += text.front();
      text.remove_prefix(1);
    }
  }
  if (hidden_start == text.npos || hidden_end < hidden_start) return printed;
  if (hidden_end == text.npos) return printed.erase(hidden_start);
  return printed.erase(hidden_start, hidden_end + kHiddenEnd.size() - hidden_start);
}

}  // namespace

std::string ResolveEnumMarkup(std::string_view text, int year) {
  return ResolvePassages(ExpandYearMarks(text, year));
}

}  // namespace quillforge
