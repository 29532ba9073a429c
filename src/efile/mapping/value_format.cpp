/*
 * Gives a stored text of the return the form that its map item asks for. The item's format code is
 * looked up in a table, whose row names a style and sometimes a number, and the style then picks
 * the helper that builds the result. Helpers that let the return's own text through hand it to
 * EscapeStoredText, while amounts are parsed and printed afresh. The item's option has several
 * uses: a filter, a date separator, a number counted from a base, or a zero for an empty value. No
 * state is kept between calls.
 */
#include "efile/mapping/value_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "efile/mapping/xml_text.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

enum class Style {
  kText,
  kBoolean,
  kCutText,
  kCompactDate,
  kDashedDate,
  kDate,
  kShortDate,
  kYear,
  kWhole,
  kDecimals,
  kTrimmedDecimals,
  kPostalCode,
  kPhone,
  kYes,
  kOne,
  kTrue,
  kNumber,
};

// The number that the item's option carries.
constexpr int kFromOption = -1;

// A row that names no number leaves it 0, which does no harm because its style never reads it.
// FormatOf replaces kFromOption before the format is used.
struct Format {
  uint32_t code = 0;
  Style style = Style::kText;
  int number = 0;  // a length, a count of decimals, or the value itself
};

// Every other code leaves the text as it is.
// clang-format off
constexpr Format kFormats[] = {
    {1, Style::kBoolean},
    {3, Style::kCutText, 175}, {4, Style::kCutText, 60},   {6, Style::kCutText, 10},
    {17, Style::kCutText, 2},  {18, Style::kCutText, 3},   {19, Style::kCutText, 4},
    {20, Style::kCutText, 6},  {21, Style::kCutText, 30},  {22, Style::kCutText, 38},
    {23, Style::kCutText, 45}, {24, Style::kCutText, 75},  {25, Style::kCutText, 76},
    {26, Style::kCutText, 114}, {35, Style::kCutText, 9},  {42, Style::kCutText, 15},
    {54, Style::kCutText, 7},  {55, Style::kCutText, 18},  {56, Style::kCutText, 25},
    {57, Style::kCutText, 8},  {68, Style::kCutText, kFromOption},
    {9, Style::kCompactDate}, {27, Style::kCompactDate}, {38, Style::kDashedDate},
    {60, Style::kDate}, {61, Style::kShortDate}, {62, Style::kYear},
    {10, Style::kWhole}, {11, Style::kWhole}, {12, Style::kWhole}, {37, Style::kWhole},
    {49, Style::kWhole}, {50, Style::kWhole}, {51, Style::kWhole}, {52, Style::kWhole},
    {71, Style::kWhole}, {72, Style::kWhole}, {73, Style::kWhole},
    {15, Style::kDecimals, 4}, {44, Style::kDecimals, 4}, {45, Style::kDecimals, 4},
    {46, Style::kDecimals, 4}, {48, Style::kDecimals, 4}, {53, Style::kDecimals, 1},
    {67, Style::kDecimals, 10}, {70, Style::kDecimals, kFromOption},
    {69, Style::kTrimmedDecimals, kFromOption},
    {16, Style::kPostalCode}, {63, Style::kPhone},
    {64, Style::kYes}, {65, Style::kOne}, {66, Style::kTrue}, {74, Style::kNumber, kFromOption},
};
// clang-format on

// Far beyond the digits that a value has, yet a bound on what a damaged map can ask for.
constexpr int kMaxDecimals = 100;

// Only its length, 10, is used in the code, but the offsets in Date follow it: the day at 0, the
// month at 3, the year at 6.
constexpr std::string_view kDateLayout = "DD/MM/YYYY";

Format FormatOf(const MapItem& item) {
  const Format* row = std::ranges::find(kFormats, item.format, &Format::code);
  Format format = row == std::end(kFormats) ? Format() : *row;
  // An option below the base gives 0, not a negative number, which as the length of a cut text
  // would become a huge size_t and cut nothing.
  if (format.number == kFromOption) {
    format.number = std::max(item.option, map_option::kNumberBase) - map_option::kNumberBase;
  }
  return format;
}

XmlFilter FilterOf(int option) {
  if (option == map_option::kNoSeparators) return XmlFilter::kDropSeparators;
  if (option == map_option::kLettersAndDigits) return XmlFilter::kLettersAndDigits;
  return XmlFilter::kNone;
}

// The first two styles fix the separator themselves, so the option counts only for the others,
// where a dash is the default.
std::string_view DateSeparator(Style style, int option) {
  if (style == Style::kCompactDate) return "";
  if (style == Style::kDashedDate) return "-";
  if (option == map_option::kNoSeparators) return "";
  if (option == map_option::kBackslashInDate) return "\\";
  return option == map_option::kBlankInDate ? " " : "-";
}

// Rearranges by position, without checking that the parts are digits: "31/12/2023" becomes
// "2023-12-31", or "23-12-31" as a short date. Anything after the tenth character is ignored. A
// text of fewer than ten characters can't be taken apart, so it passes through as plain text with
// the item's filter.
std::string Date(std::string_view text, Style style, int option) {
  if (style == Style::kYear && text.size() == 4) return EscapeStoredText(text);
  if (text.size() < kDateLayout.size()) return EscapeStoredText(text, FilterOf(option));
  const std::string_view year = style == Style::kShortDate ? text.substr(8, 2) : text.substr(6, 4);
  if (style == Style::kYear) return EscapeStoredText(year);
  return EscapeStoredText(fmt::format("{1}{0}{2}{0}{3}", DateSeparator(style, option), year,
                                      text.substr(3, 2), text.substr(0, 2)));
}

// Halves round upwards, also below zero.
int64_t WholeNumber(std::string_view text) {
  // Without this line a stored "true", which has no leading number, would give 0.
  if (EqualsIgnoringCase(text, "true")) return 1;
  // A 64-bit amount has more digits than a double.
  std::string_view rest = text;
  // Holds only if the integer uses up the whole text. "1234.50" leaves a rest and goes on to the
  // rounding below, which gives 1235; "-2.5" gives -2.
  if (const auto exact = TakeInt64(rest); exact && rest.empty()) return *exact;
  const double rounded = std::floor(LeadingDouble(text).value_or(0) + 0.5);
  // Casting a double outside the 64-bit range is undefined, so such values end at the nearest
  // limit instead.
  if (std::abs(rounded) < 0x1p63) return static_cast<int64_t>(rounded);
  return rounded < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// A text without a leading number counts as zero, so with two decimals it gives "0.00".
std::string Decimals(std::string_view text, int decimals) {
  return fmt::format("{:.{}f}", LeadingDouble(text).value_or(0), std::min(decimals, kMaxDecimals));
}

// With three decimals, 12.5 is first "12.500" and then "12.5"; with two, 100 is "100.00" and then
// "100". With no decimals there is no point to stop the trimming, and "100" would shrink to "1",
// hence the early return.
std::string TrimmedDecimals(std::string_view text, int decimals) {
  const std::string number = Decimals(text, decimals);
  return decimals == 0 ? number : std::string(TrimRight(TrimRight(number, "0"), "."));
}

// "K1A 0B1" gives "K1A0B1". A text that does not fit the pattern gives an empty value, not a
// missing one, so the element is still written.
std::string PostalCode(std::string_view text) {
  const bool canadian = text.size() == 7 && IsLetter(text[0]) && IsDigit(text[1]) &&
                        IsLetter(text[2]) && text[3] == ' ';
  return canadian ? EscapeStoredText(std::string(text).erase(3, 1)) : "";
}

// Drops blanks, parentheses and dashes only, so "(613) 555-0100" gives "6135550100" while a plus
// sign or a letter stays.
std::string Phone(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return IsOneOf(c, " ()-"); });
  return EscapeStoredText(digits);
}

// The return may hold the answer in English or French. Every text not listed here counts as yes.
bool IsNo(std::string_view text) {
  return text.empty() || EqualsIgnoringCase(text, "no") || EqualsIgnoringCase(text, "non");
}

// A fixed text is the map's own; every other text comes from the return.
Braces BracesOf(const MapItem& item) {
  return item.kind == MapItemKind::kFixedText ? Braces::kKeep : Braces::kEscape;
}

// The styles with a constant result ignore the text, yet they depend on it: the caller has already
// dealt with empty values, so "yes", "1" or "true" appears only where the return holds something.
std::string Apply(const Format& format, std::string_view text, const MapItem& item) {
  const int option = item.option;
  switch (format.style) {
    case Style::kText:
      break;
    case Style::kBoolean:
      return IsNo(text) ? "false" : "true";
    case Style::kCutText:
      return EscapeStoredText(text, FilterOf(option), format.number, BracesOf(item));
    case Style::kCompactDate:
    case Style::kDashedDate:
    case Style::kDate:
    case Style::kShortDate:
    case Style::kYear:
      return Date(text, format.style, option);
    case Style::kWhole:
      return fmt::to_string(WholeNumber(text));
    case Style::kDecimals:
      return Decimals(text, format.number);
    case Style::kTrimmedDecimals:
      return TrimmedDecimals(text, format.number);
    case Style::kPostalCode:
      return PostalCode(text);
    case Style::kPhone:
      return Phone(text);
    case Style::kYes:
      return "yes";
    case Style::kOne:
      return "1";
    case Style::kTrue:
      return "true";
    case Style::kNumber:
      return fmt::to_string(format.number);
  }
  return EscapeStoredText(text, FilterOf(option), std::string_view::npos, BracesOf(item));
}

}  // namespace

std::optional<std::string> PQ2XmlOut_FormatValue(std::string_view text, const MapItem& item) {
  const Format format = FormatOf(item);
  // A single blank counts as empty too. Booleans skip this test because for them an empty text is
  // an answer, "false".
  if (format.style != Style::kBoolean && (text.empty() || text == " ")) {
    if (item.option == map_option::kZeroWhenEmpty) return "0";
    return std::nullopt;
  }
  return Apply(format, text, item);
}

}  // namespace quillforge
