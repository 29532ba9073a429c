// Numbers as PDF writes them: no exponent, no needless zeros.

#pragma once

#include <string>

namespace quillforge::pdf {

// The steps to a unit that a number is rounded to.
enum class Precision {
  kLength = 1'000,
  kFactor = 100'000,  // For whatever is multiplied or added up: sines, colours, spacing.
};

// A value far beyond any page is clamped, and one that is not a number becomes 0.
void AppendNumber(std::string& text, double value, Precision precision = Precision::kLength);

}  // namespace quillforge::pdf
