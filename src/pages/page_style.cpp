/*
 * Maps a pen to its line thickness, which for two pens depends on printing.
 */
#include "pages/page_style.h"

namespace quillforge {

int GetPenThickness(Pen pen, bool printing) {
  switch (pen) {
    case Pen::kThin:
    case Pen::kUnderline:
      return 7;
    case Pen::kMedium:
      return printing ? 16 : 18;
    case Pen::kThick:
      return printing ? 22 : 25;
    case Pen::kHeavy:
      return 35;
    case Pen::kExtraHeavy:
      return 52;
    case Pen::kBar:
      return 75;
    case Pen::kDouble:
      return 4;
    default:
      // Negated in 64 bits, since the lowest int has no positive counterpart; pen -20 gives 20.
      return pen < Pen::kNone ? Saturate(-static_cast<int64_t>(pen)) : 1;
  }
}

}  // namespace quillforge
