/*
 * Describes the letter's font in a given style, and selects that font into a device context to
 * measure texts.
 */
#include "engine/letters/letter_font.h"

#include "foundation/forms/form_desc.h"

namespace quillforge {

ItemFont LetterFont(const LetterStyle& style) {
  return {.face = static_cast<int>(kItemFaceLetters.find(kLetterFace)),
          .bold = style.bold,
          .italic = style.italic,
          .underline = style.underline,
          .size_tenths = kLetterPoints * 10};
}

LetterMetrics::LetterMetrics(Size page) { fonts_.SetScale(page.width / kGridColumns, page.height); }

int LetterMetrics::MeasureText(const StyledText& text) {
  // The extent is that of the selected font, so the selection must come first for each text.
  device_.state().font = fonts_.GetFontHandle(SpellFontCode(LetterFont(text.style)));
  return device_.GetTextExtent(text.text).width;
}

}  // namespace quillforge
