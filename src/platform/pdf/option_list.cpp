/*
 * Splits an option list into names and values, and converts a value when an accessor asks for it.
 * The constructor walks the text with TakeName and TakeValue and keeps views of it, still escaped.
 * The accessors look a name up with Find; those for several values or a nested list split the
 * value again by the same rules. Escapes are removed last, in Text and Texts, because splitting
 * needs them to tell plain braces from enclosing ones.
 */
#include "platform/pdf/option_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/ascii.h"
#include "platform/pdf/error.h"

namespace quillforge::pdf {
namespace {

void SkipSpace(std::string_view& text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
}

// Removes a name, and the equals sign if one follows.
std::string_view TakeName(std::string_view& text) {
  size_t length = 0;
  while (length < text.size() && IsLetter(text[length])) ++length;
  const std::string_view name = text.substr(0, length);
  text.remove_prefix(length);
  // Blanks may stand on either side of the equals sign; TakeValue skips those after it.
  SkipSpace(text);
  if (text.starts_with('=')) text.remove_prefix(1);
  return name;
}

const std::string_view* FindIgnoringCase(OptionList::Names names, std::string_view name) {
  return std::ranges::find_if(names, [name](auto each) { return EqualsIgnoringCase(each, name); });
}

std::string Unescape(std::string_view value) {
  std::string plain;
  // From a\}b this takes "a" and "}" and goes on with "b". A backslash at the very end has nothing
  // to escape and stays.
  for (size_t at; (at = value.find('\\')) != value.npos && at + 1 < value.size();) {
    plain.append(value.substr(0, at)) += value[at + 1];
    value.remove_prefix(at + 2);
  }
  return plain += value;
}

}  // namespace

OptionList::OptionList(const char* operation, std::string_view text, Names known)
    : operation_(operation) {
  for (SkipSpace(text); !text.empty(); SkipSpace(text)) {
    const std::string_view* const name = FindIgnoringCase(known, TakeName(text));
    if (name == known.end()) throw PdfError(PdfErrorCode::kBadOption, operation_, "unknown option");
    // Keeps the spelling from `known`, so that Find can compare exactly. A value is absent only at
    // the end of the text: in "a b=1" the value of a is "b=1".
    options_.push_back({*name, TakeValue(text).value_or("true")});
  }
}

std::optional<std::string> OptionList::Text(std::string_view name) const {
  const auto value = Find(name);
  return value ? std::optional(Unescape(*value)) : std::nullopt;
}

std::optional<bool> OptionList::Flag(std::string_view name) const {
  const auto choice = Choice(name, {"false", "true"});
  return choice ? std::optional(*choice == 1) : std::nullopt;
}

std::optional<double> OptionList::Number(std::string_view name) const {
  const auto value = Find(name);
  return value ? std::optional(ToNumber(name, *value)) : std::nullopt;
}

std::optional<int> OptionList::Integer(std::string_view name, int lowest, int highest) const {
  const auto number = Number(name);
  if (!number) return std::nullopt;
  // The range is checked before the cast, as casting a double that no int can hold is undefined.
  if (*number < lowest || *number > highest || *number != std::trunc(*number)) Reject(name);
  return static_cast<int>(*number);
}

std::optional<size_t> OptionList::Choice(std::string_view name, Names choices) const {
  const auto value = Find(name);
  if (!value) return std::nullopt;
  const std::string_view* const choice = FindIgnoringCase(choices, *value);
  if (choice == choices.end()) Reject(name);
  return choice - choices.begin();
}

std::optional<std::vector<std::string>> OptionList::Texts(std::string_view name) const {
  auto rest = Find(name);
  if (!rest) return std::nullopt;
  std::vector<std::string> texts;
  while (const auto value = TakeValue(*rest)) texts.push_back(Unescape(*value));
  return texts;
}

std::optional<std::vector<double>> OptionList::Numbers(std::string_view name,
                                                       std::string_view heading) const {
  auto rest = Find(name);
  if (!rest) return std::nullopt;
  // Takes the heading off, so that the loop meets just the numbers. Their count is left for the
  // caller to check.
  if (!heading.empty() && !EqualsIgnoringCase(TakeValue(*rest).value_or(""), heading)) Reject(name);
  std::vector<double> numbers;
  while (const auto value = TakeValue(*rest)) numbers.push_back(ToNumber(name, *value));
  return numbers;
}

std::optional<OptionList> OptionList::List(std::string_view name, Names known) const {
  const auto value = Find(name);
  return value ? std::optional(OptionList(operation_, *value, known)) : std::nullopt;
}

void OptionList::Reject(std::string_view name) const {
  throw PdfError(PdfErrorCode::kBadOption, operation_,
                 fmt::format("option '{}' is missing or has an unfit value", name));
}

std::optional<std::string_view> OptionList::Find(std::string_view name) const {
  for (auto option = options_.rbegin(); option != options_.rend(); ++option) {
    if (option->name == name) return option->value;
  }
  return std::nullopt;
}

std::optional<std::string_view> OptionList::TakeValue(std::string_view& text) const {
  SkipSpace(text);
  if (text.empty()) return std::nullopt;

  const bool braced = text.front() == '{';
  ptrdiff_t depth = 0;
  size_t end = 0;
  // In "{a {b} c} x" the depth returns to 0 at the ninth character, and the value is "a {b} c". In
  // "a{b c} d" the blank inside the braces does not end the word, so the value is "a{b c}".
  do {
    const char c = text[end++];
    // Steps over the escaped byte, so that a brace there is not counted.
    if (c == '\\' && end < text.size()) ++end;
    depth += (c == '{') - (c == '}');
  } while (end < text.size() && (depth > 0 || (depth == 0 && !braced && !IsSpace(text[end]))));
  // Above 0 for an unclosed brace, below 0 for a stray closing one.
  if (depth != 0) throw PdfError(PdfErrorCode::kBadOption, operation_, "unbalanced braces");

  const std::string_view value = braced ? text.substr(1, end - 2) : text.substr(0, end);
  text.remove_prefix(end);
  return value;
}

double OptionList::ToNumber(std::string_view name, std::string_view word) const {
  const auto number = TakeDouble(word);
  // Anything left over makes the word unfit, as "pt" does in "12pt".
  if (!number || !std::isfinite(*number) || !word.empty()) Reject(name);
  return *number;
}

}  // namespace quillforge::pdf
