// How the texts and the fields of a form's definition items ask for a font and an alignment.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

// Items may hold 5 to 7 as well, which are drawn as kLeft.
enum class Justification : int {
  kNone = 0,
  kLeft = 1,
  kCentre = 2,
  kRight = 3,
  kDecimal = 4,  // an amount that is aligned on its decimal mark
};

// The letters of the font codes, by face number.
inline constexpr std::string_view kItemFaceLetters = "CHRONMTGDLZ";

struct ItemFont {
  int face = 0;  // an index into kItemFaceLetters, or a face that has no letter
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int size_tenths = 0;  // of a point; 0 asks for the form's default font

  friend bool operator==(const ItemFont&, const ItemFont&) = default;
};

// The font code, such as "HB  10.0", whatever the size. Empty for a face without a letter.
std::string SpellFontCode(const ItemFont& font);

}  // namespace quillforge
