#include "platform/pdf/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace quillforge::pdf {

void AppendNumber(std::string& text, double value, Precision precision) {
  constexpr double kLimit = 1e9;
  const auto steps = static_cast<uint32_t>(precision);
  const double size = std::isnan(value) ? 0 : std::min(std::abs(value), kLimit);
  // Never negative, so adding a half rounds half up.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  const auto rounded = static_cast<uint64_t>(size * steps + 0.5);

  char digits[24];
  char* end = digits;
  if (value < 0 && rounded != 0) *end++ = '-';
  end = std::to_chars(end, std::end(digits), rounded / steps).ptr;
  if (const uint64_t fraction = rounded % steps; fraction != 0) {
    // Adding a unit keeps the fraction's leading zeros; the point then takes the place of its 1.
    char* const point = end;
    end = std::to_chars(point, std::end(digits), steps + fraction).ptr;
    *point = '.';
    while (end[-1] == '0') --end;
  }
  text.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace quillforge::pdf
