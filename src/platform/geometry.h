// Points, sizes and rectangles, with x to the right and y downwards. The unit is the user's.

#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace quillforge {

// The int nearest to `value`. Coordinates are computed in 64 bits and come back through here.
template <std::signed_integral Integer>
constexpr int Saturate(Integer value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncates towards zero; what is not a number becomes 0.
constexpr int Saturate(double value) {
  if (value != value) return 0;
  return static_cast<int>(
      std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct Point {
  int x = 0;
  int y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int width() const { return Saturate(int64_t{right} - left); }
  constexpr int height() const { return Saturate(int64_t{bottom} - top); }
  constexpr bool empty() const { return left == right || top == bottom; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace quillforge
