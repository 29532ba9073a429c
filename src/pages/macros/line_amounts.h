// The amount of a federal form's line: a box whose line number is printed outside, on its left.

#pragma once

#include "pages/macros/box_style.h"

namespace quillforge {

// Where the macro's anchor is, and how the box is divided.
enum class LineLayout {
  kCents,  // between the dollars and the cents
  kWide,   // at the right end of a box for dollars alone
  kPlain,  // at the start of the text
};

struct LineAmount {
  int number = 0;
  LineLayout layout = LineLayout::kCents;
  BoxStyle style = BoxStyle::kBare;
  int height = kLineHeight;
};

// The macro's size, when it has one, is the width of the dollars; parameter A is the height and
// parameter C a Separator.
void DrawLineAmountBox(const Macro& macro, const LineAmount& row);

}  // namespace quillforge
