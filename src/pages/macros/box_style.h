// The looks that a box for an amount or a date can have, and what those boxes draw alike.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "pages/macros/macro.h"

namespace quillforge {

// A set of flags. Each kind of box heeds those that it has a use for.
enum class BoxStyle : uint32_t {
  kBare = 0,

  // Each of these draws its edge.
  kLeftEdge = 1U << 0,
  kRightEdge = 1U << 1,
  kTopEdge = 1U << 2,
  kBottomEdge = 1U << 3,
  kDottedLeft = 1U << 4,
  kDottedRight = 1U << 5,
  kDottedTop = 1U << 6,
  kDottedBottom = 1U << 7,
  kGreyLeft = 1U << 8,
  kGreyRight = 1U << 9,
  kGreyTop = 1U << 10,
  kGreyBottom = 1U << 11,

  // These change an edge that is drawn.
  kStrongLeft = 1U << 12,
  kStrongRight = 1U << 13,
  kStrongTop = 1U << 14,
  kStrongBottom = 1U << 15,
  kDoubleBottom = 1U << 16,
  kFaintBottom = 1U << 17,

  // The line's code.
  kCodeCell = 1U << 18,  // stands in a cell on the left of the box
  kStrongCell = 1U << 19,
  kBoldCode = 1U << 20,
  kWhiteCode = 1U << 21,   // bold, and white on black
  kSerifCell = 1U << 22,   // wide, open at the top and on the left, with a large serif code
  kLongCell = 1U << 23,    // has room for any code in the font of a short one
  kHeaderCell = 1U << 24,  // wide, for the large code of a heading
  kBullet = 1U << 25,      // before the cell

  // Dollars and cents.
  kNoCents = 1U << 26,
  kNarrow = 1U << 27,
  kDottedDivider = 1U << 28,
  kUnfilledCents = 1U << 29,

  kUnseen = 1U << 30,  // a field without a box

  kOpenTop = kLeftEdge | kRightEdge | kBottomEdge,
  kOpenRight = kLeftEdge | kTopEdge | kBottomEdge,
  kOpenLeft = kRightEdge | kTopEdge | kBottomEdge,
  kAllEdges = kOpenTop | kTopEdge,
  kDottedOpenTop = kDottedLeft | kDottedRight | kDottedBottom,
  kAllStrong = kStrongLeft | kStrongRight | kStrongTop | kStrongBottom,
};

constexpr BoxStyle operator|(BoxStyle a, BoxStyle b) {
  return BoxStyle{static_cast<uint32_t>(a) | static_cast<uint32_t>(b)};
}

constexpr BoxStyle Without(BoxStyle style, BoxStyle flags) {
  return BoxStyle{static_cast<uint32_t>(style) & ~static_cast<uint32_t>(flags)};
}

// Whether any of `flags` is set.
constexpr bool Has(BoxStyle style, BoxStyle flags) { return Without(style, flags) != style; }

// From this tax year on a layout's font holds for a line's code, and from this one for a heading's.
inline constexpr int kOwnCodeFontYear = 2009;
inline constexpr int kOwnHeaderFontYear = 2014;

// The box around a text `width` wide that is justified on the macro's anchor.
Box BoxAroundText(const Macro& macro, int width, int height);

// What is filled of a box, and is its field: it stays clear of a rule on the line above.
Box InnerBox(Box box);

void DrawBackground(CPrtPage& page, const Box& box, ColourIndex fill);
void DrawEdges(CPrtPage& page, const Box& box, BoxStyle style);

// A cell that is `usual` wide gets a little more for a long code.
int CodeCellWidth(int usual, std::string_view code, BoxStyle style);
std::string_view CodeCellFont(std::string_view code, BoxStyle style);

// What parameter C puts between dollars and cents. Any other value leaves it to the box.
enum class Separator : uint16_t {
  kPoint = 10,
  kComma = 11,
  kByLanguage = 12,
  kNothing = 13,
  // Only the boxes of federal lines know these, which also leave out the bottom rule.
  kUnruledNothing = 14,
  kUnruledDivider = 15,
  kUnruledPoint = 16,
  kUnruledComma = 17,
};

// For the first four separators, which have a text even if it is empty.
std::optional<std::string_view> DecimalMark(const Macro& macro, Separator separator);
void DrawCentsDivider(CPrtPage& page, const Rule& rule);

// The small square before a heading's code.
void DrawBullet(const Macro& macro, Point where);

}  // namespace quillforge
