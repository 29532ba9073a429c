/*
 * Turns a field's value into the text that its picture number asks for. FormatPicture sends
 * numbers below 50 to FormatDatePicture and picks a helper for the others; a value that does not
 * suit a telephone or split-amount picture gives an empty text. Both telephone pictures go through
 * SplitDigitGroups, which has ScanDigits eat the text run by run. Of the pictures handled here,
 * only the split amount comes back as phrase records.
 */
#include "engine/format/pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/forms/phrase.h"
#include "platform/ascii.h"
#include "platform/bytes.h"

namespace quillforge {
namespace {

enum ValuePicture {
  kBusinessNumber = 50,  // the first that is not for a date
  kPhoneNumber = 51,
  kPostalCode = 52,
  kPhoneDigits = 53,
  kBoxedCode = 56,
  kSplitAmount = 57,
};

std::string BusinessNumber(std::string_view value, size_t capacity) {
  constexpr size_t kLength = 15;
  constexpr size_t kGroupedLength = 18;
  // The groups are 5, 4, 2 and 4 characters: "123456789RC0001" becomes "12345 6789 RC 0001". That
  // is 18 characters, and the capacity must be greater than that.
  if (value.size() == kLength && capacity > kGroupedLength) {
    return fmt::format("{} {} {} {}", value.substr(0, 5), value.substr(5, 4), value.substr(9, 2),
                       value.substr(11));
  }
  for (const char* in_place_of_number : {"NR", "PE"}) {
    if (value.find(in_place_of_number) != value.npos) return in_place_of_number;
  }
  return {};
}

std::string Phone(std::string_view value, std::string_view separator) {
  const PhoneNumber phone = SplitDigitGroups(value);
  // A number without an area code is not shown: "555-0123" gives an empty text.
  if (phone.area_code.empty()) return {};
  return fmt::format("{0}{3}{1}{3}{2}", phone.area_code, phone.number.substr(0, 3),
                     phone.number.substr(3), separator);
}

bool IsCanadianPostalCode(std::string_view code) {
  return code.size() == 6 && IsLetter(code[0]) && IsDigit(code[1]) && IsLetter(code[2]) &&
         IsDigit(code[3]) && IsLetter(code[4]) && IsDigit(code[5]);
}

std::string PostalCode(std::string_view value, size_t capacity) {
  constexpr size_t kLongestCode = 10;
  std::string code(value);
  std::erase(code, ' ');
  // Taking at least 1 keeps the subtraction from wrapping round when the capacity is 0.
  code.resize(std::min({code.size(), kLongestCode, std::max<size_t>(capacity, 1) - 1}));
  if (IsCanadianPostalCode(code)) code.insert(3, " ");
  return code;
}

std::string BoxedCode(std::string_view value, int tax_year) {
  constexpr int kFirstYearOfThreeBoxes = 2020;
  if (value.empty()) return {};
  if (value.size() == 1) return fmt::format("0   {}", value);
  // From 2020 on, "123" gives "1 2 3"; for an earlier year it gives "1   2", without the third
  // character.
  if (value.size() >= 3 && tax_year >= kFirstYearOfThreeBoxes) {
    return fmt::format("{} {} {}", value[0], value[1], value[2]);
  }
  return fmt::format("{}   {}", value[0], value[1]);
}

// The dollars end just left of the field's position, and the cents start right of it.
PictureText SplitAmount(std::string_view value) {
  // A point goes before a comma, so "1,234.50" splits into "1,234" and "50", while "1234,50"
  // splits at its comma.
  const size_t mark = value.find(IsOneOf('.', value) ? '.' : ',');
  if (mark == value.npos) return {};
  return {fmt::format("~DJ3~DX-10~DT{}~DJ1~DX70~DT{}", EscapePhraseText(value.substr(0, mark)),
                      EscapePhraseText(value.substr(mark + 1))),
          true};
}

}  // namespace

PictureText FormatPicture(const FormatContext& context, std::string_view value, int picture,
                          size_t capacity) {
  if (picture < kBusinessNumber) return FormatDatePicture(context, value, picture, capacity);
  value = UpToZero(value);
  switch (picture) {
    case kBusinessNumber:
      return {BusinessNumber(value, capacity)};
    case kPhoneNumber:
      return {Phone(value, " ")};
    case kPostalCode:
      return {PostalCode(value, capacity)};
    case kPhoneDigits:
      return {Phone(value, "")};
    case kBoxedCode:
      return {BoxedCode(value, context.tax_year)};
    case kSplitAmount:
      return SplitAmount(value.substr(0, capacity));
    default:
      // A value that does not fit is dropped whole, not cut.
      return {std::string(value.size() < capacity ? value : "")};
  }
}

PhoneNumber SplitDigitGroups(std::string_view text) {
  std::string first(ScanDigits(text));
  if (first.starts_with('1')) first.erase(0, 1);  // the country code
  // A run that was only the country code is used up, so the next run is the area code:
  // "1-613-555-0123" gives "613" and "5550123", just as "16135550123" does.
  if (first.empty()) first = ScanDigits(text);
  const std::string second(ScanDigits(text));
  const std::string third(ScanDigits(text));

  if (first.size() == 10) return {first.substr(0, 3), first.substr(3)};
  if (first.size() == 7) return {"", first};
  if (first.size() != 3) return {};
  if (second.size() == 3 && third.size() == 4) return {first, second + third};
  if (second.size() == 7) return {first, second};
  if (second.size() == 4) return {"", first + second};
  return {};
}

std::string_view ScanDigits(std::string_view& text) {
  const auto start = std::ranges::find_if(text, IsDigit);
  const auto end = std::find_if_not(start, text.end(), IsDigit);
  // Without a digit both ends are the text's end, so the run and what remains are empty.
  text = std::string_view(end, text.end());
  return {start, end};
}

}  // namespace quillforge
