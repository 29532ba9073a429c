// The one font of client letters, and the widths of texts in it.

#pragma once

#include <string_view>

#include "engine/letters/styled_text.h"
#include "foundation/forms/text_style.h"
#include "pages/tax_font.h"
#include "platform/geometry.h"
#include "platform/graphics/device_context.h"

namespace quillforge {

inline constexpr char kLetterFace = 'H';
inline constexpr int kLetterPoints = 11;

ItemFont LetterFont(const LetterStyle& style);

// Measures in thousandths of an inch, on a page of the size given.
class LetterMetrics {
 public:
  explicit LetterMetrics(Size page);

  int MeasureText(const StyledText& text);

 private:
  CTaxFont fonts_;
  CDC device_;
};

}  // namespace quillforge
