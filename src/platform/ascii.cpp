/*
 * Implements the text helpers on string_view, so trimming and splitting return views of the
 * caller's characters, which must outlive them. Letter case goes through the char overloads, which
 * change A to Z and a to z and no other byte. The number readers share TakeSign and
 * std::from_chars; the Leading forms call the Take forms on their own copy of the view, so the
 * caller's view does not move.
 */
#include "platform/ascii.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/geometry.h"

namespace quillforge {
namespace {

// Removes white space and one sign; true for a minus.
bool TakeSign(std::string_view& text) {
  text = TrimLeft(text, kWhiteSpace);
  // Only one sign goes, and white space behind it stays: "--5" and "- 5" then fail the callers'
  // test for a digit.
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper(c);
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLower(c);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // When the text is shorter than the prefix, substr returns less than the prefix and the lengths
  // differ, so the result is false.
  return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimLeft(std::string_view text, std::string_view set) {
  // With nothing but characters of `set`, the search gives npos, and min turns that into an empty
  // view at the end.
  return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view TrimRight(std::string_view text, std::string_view set) {
  const size_t last = text.find_last_not_of(set);
  return text.substr(0, last == text.npos ? 0 : last + 1);
}

std::string_view Trim(std::string_view text, std::string_view set) {
  return TrimRight(TrimLeft(text, set), set);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // The separator must not be empty: it would be found at 0 each time and the loop would not end.
  // "a|b|" gives "a", "b" and an empty piece.
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitAtAnyOf(std::string_view text, std::string_view set) {
  std::vector<std::string_view> pieces;
  while (!(text = TrimLeft(text, set)).empty()) {
    pieces.push_back(text.substr(0, text.find_first_of(set)));
    text.remove_prefix(pieces.back().size());
  }
  return pieces;
}

std::vector<std::string_view> SplitAtWhiteSpace(std::string_view text) {
  return SplitAtAnyOf(text, kWhiteSpace);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  for (size_t start = text.find(from); start != text.npos; start = text.find(from)) {
    replaced.append(text.substr(0, start)).append(to);
    text.remove_prefix(start + from.size());
  }
  return replaced.append(text);
}

std::optional<int64_t> TakeInt64(std::string_view& text) {
  // Works on a copy, so that `text` is unchanged when there is no number.
  std::string_view digits = text;
  const bool negative = TakeSign(digits);
  if (digits.empty() || !IsDigit(digits.front())) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // On overflow too, from_chars stops behind the last digit, so the whole number is removed.
  text = digits.substr(end - digits.data());
  if (error == std::errc()) return negative ? -value : value;
  return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

std::optional<double> TakeDouble(std::string_view& text) {
  std::string_view digits = text;
  const bool negative = TakeSign(digits);
  // This also keeps out "inf" and "nan", which from_chars would accept. ".5" passes; a lone "."
  // fails below.
  if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Unlike the integers, a value out of range such as "1e999" is no number and `text` keeps it.
  if (error != std::errc()) return std::nullopt;
  text = digits.substr(end - digits.data());
  return negative ? -value : value;
}

std::optional<int> LeadingInt(std::string_view text) {
  const std::optional<int64_t> value = TakeInt64(text);
  if (!value) return std::nullopt;
  return Saturate(*value);
}

std::optional<int64_t> LeadingInt64(std::string_view text) { return TakeInt64(text); }

std::optional<double> LeadingDouble(std::string_view text) { return TakeDouble(text); }

}  // namespace quillforge
