// What a letter script can ask of the page. Every command first ends the paragraph before it.

#pragma once

namespace quillforge {

// The unit of every length in a letter.
inline constexpr int kLetterUnitsPerInch = 1000;

struct PageCommand {
  enum class Kind {
    kEndParagraph,
    kNewLine,
    kNewPage,
    kConditionalPage,
    kTopMargin,
    kBottomMargin,
    kLeftMargin,
    kRightMargin,
  };

  Kind kind = Kind::kEndParagraph;
  int length = 0;  // in thousandths of an inch: the margin, or the room that must be left
};

}  // namespace quillforge
