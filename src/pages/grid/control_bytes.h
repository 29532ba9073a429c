// The bytes of a grid row that are orders and not text.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pages/draw_target.h"

namespace quillforge {

inline constexpr char kImageMark = '\xF7';
inline constexpr char kAsteriskMark = '\xE7';

struct GridControl {
  enum class Kind : uint8_t {
    kText,
    kBlank,
    kSymbol,     // the picture `name` stands in the cell
    kPageCount,  // "of 4", with `name` on both sides of the word
    kBox,        // see BoxSegments
    kStyle,      // the text goes on in font `name`; empty for the base font
    kLink,       // the same, for the text of a link
    kFont,       // the same, unless it ends a white run
    kOneCharacter,
    kWhiteRun,    // white on the page's ink
    kInverseRun,  // the paper's colour on the page's ink
    kEndRun,      // the run is aligned by `anchor`
    kBeginUnderline,
    kEndUnderline,
    kAsterisk,
  };

  Kind kind = Kind::kText;
  std::string_view name;
  TextAnchor anchor = TextAnchor::kStart;
  char shown = ' ';  // in its cell, on a row that the form's graphics do not cover
};

const GridControl& ControlOf(char byte);

// Box characters are designed on a cell of this size.
inline constexpr Size kBoxDesign = {8, 12};

struct BoxSegment {
  Point from;
  Point to;
};

// Empty unless the byte is one of the box characters of code page 437 that are drawn as lines.
std::span<const BoxSegment> BoxSegments(char byte);

}  // namespace quillforge
