// Pictures: the numbered ways in which a field shows a date, a telephone number, a postal code and
// the like. Those below 50 are for dates.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/format/format_context.h"

namespace quillforge {

inline constexpr size_t kPictureCapacity = 100;

struct PictureText {
  std::string text;

  // The picture places its pieces one by one: the text is made of phrase records, inside which the
  // value is already escaped.
  bool has_records = false;
};

PictureText FormatPicture(const FormatContext& context, std::string_view value, int picture,
                          size_t capacity = kPictureCapacity);

// `date` is day, month and year, as in "05-01-2023". A shorter text is not rearranged.
PictureText FormatDatePicture(const FormatContext& context, std::string_view date, int picture,
                              size_t capacity = kPictureCapacity);

// Three digits and seven. Each is empty when the text does not give it.
struct PhoneNumber {
  std::string area_code;
  std::string number;
};

PhoneNumber SplitDigitGroups(std::string_view text);

// Removes the next run of digits from `text`, with all that is in front of it, and returns the run.
std::string_view ScanDigits(std::string_view& text);

}  // namespace quillforge
