// The numbers by which layouts, phrases and macros choose pens, colours and the setting of text.
//
// They come from data files, so a value need not be one of the named ones; each type says what
// becomes of the others.

#pragma once

#include "foundation/forms/text_style.h"
#include "pages/draw_target.h"
#include "platform/geometry.h"

namespace quillforge {

// A negative pen is its own thickness; any other unnamed one is a thousandth of an inch thick.
enum class Pen : int {
  kNone = 0,      // a box has no edges
  kHairline = 1,  // one device unit at every scale
  kThin = 2,
  kMedium = 3,
  kThick = 4,
  kHeavy = 5,
  kExtraHeavy = 6,
  kBar = 7,
  kUnderline = 8,
  kDouble = 11,  // level lines have a second one below them
};

constexpr Pen PenOfThickness(int thickness) { return Pen{Saturate(-int64_t{thickness})}; }

// In thousandths of an inch. Paper takes two of the pens a little finer than a screen does.
int GetPenThickness(Pen pen, bool printing);

// An entry of the page's colour table, which macros may redefine. An index outside it is black.
// Some entries also put a background behind a text.
enum ColourIndex : int {
  kDefaultColour = 0,  // black ink, but no fill
  kBlack = 1,
  kWhite = 2,
  kPrintedShade = 3,  // white on a screen, pale grey on paper
  kPaleGrey = 4,
  kLightGrey = 5,
  kGrey = 6,
  kRed = 7,
  kPaleBlue = 8,
  kQuebecInk = 9,
  kPalePink = 10,
  kQuebecTint = 11,
  kTransparent = 12,
  kGreen = 13,
  kBlue = 14,
  kWhiteOnBlack = 15,
  kYellow = 16,
  kBlackOnPaper = 17,
  kBlueOnWhite = 18,
  kHatched = 19,
  kCharcoal = 20,
  kBlackOnWhite = 21,
  kShade = 22,
  kNavy = 23,
  kRoyalBlue = 24,
  kDropOut = 25,  // the paper's colour; its text stands on red, except on a screen
  kPaleYellow = 26,
  kBlackOnYellow = 27,
  kBlackOnGrey = 28,
  kBlackOnQuebecTint = 29,
  kPaperOnPaper = 30,
  kDarkGreen = 31,
  // Beyond the table, and so fixed.
  kLabelGrey = 33,
  kBadgeInk = 101,
  kBadgeTint = 102,
};

enum class FillPattern { kSolid = 0, kHatched = 3 };

constexpr FillPattern GetFillPattern(ColourIndex colour) {
  return colour == kHatched ? FillPattern::kHatched : FillPattern::kSolid;
}

constexpr TextAnchor MapJustToAlign(Justification justification) {
  if (justification == Justification::kCentre) return TextAnchor::kMiddle;
  return justification == Justification::kRight ? TextAnchor::kEnd : TextAnchor::kStart;
}

// What fills the line from the end of a text to its right x.
enum class Leader : int {
  kNone = 1,
  kDots = 2,
  kUnderline = 3,  // runs below the text too
  kDashes = 4,
  kBlanks = 5,
  kUnderscores = 6,
};

constexpr Leader NormalizeLeader(Leader leader) {
  return leader >= Leader::kDots && leader <= Leader::kUnderscores ? leader : Leader::kNone;
}

}  // namespace quillforge
