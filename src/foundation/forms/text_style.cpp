/*
 * Spells a font as the code that names it: 105 tenths end in "10.5".
 */
#include "foundation/forms/text_style.h"

#include <fmt/compile.h>

namespace quillforge {

std::string SpellFontCode(const ItemFont& font) {
  // The cast makes a negative face huge, so one test covers both ends.
  if (static_cast<size_t>(font.face) >= kItemFaceLetters.size()) return {};
  return fmt::format(FMT_COMPILE("{}{}{}{}{}.{}"), kItemFaceLetters[font.face],
                     font.bold ? 'B' : ' ', font.underline ? 'U' : ' ', font.italic ? 'I' : ' ',
                     font.size_tenths / 10, font.size_tenths % 10);
}

}  // namespace quillforge
