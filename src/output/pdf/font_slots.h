// The faces of one PDF document, and which of them a font code asks for.

#pragma once

#include <array>
#include <string_view>

#include "platform/pdf/document.h"

namespace quillforge {

struct FontSpec {
  int font = -1;  // a handle of the document
  float points = 0;
  bool underline = false;
  bool fixed_pitch = false;  // every character advances by one grid column
  // Below 1 for a narrow face, which is imitated by smaller and tighter type.
  float narrowing = 1;
};

class FontSlots {
 public:
  static constexpr int kSlotCount = 32;

  // Looks in the library's folder first. A tagged document embeds every face. Returns false when
  // a face is missing for which no other can stand in. May throw PdfError.
  bool InitializeFonts(PdfDocument& document, bool tagged);

  FontSpec ParseFontSpec(std::string_view code) const;

 private:
  std::array<int, kSlotCount> handles_ = {};
};

}  // namespace quillforge
