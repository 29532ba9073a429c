#include "foundation/character_map.h"

#include <cstdint>

#include "platform/bytes.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using CharacterMap = std::array<char, 256>;

// Consecutive stored codes and the characters drawn for them.
struct Stretch {
  uint8_t first_code;
  std::string_view drawn;
};

// All that differ from Windows-1252. The small accented letters and the line-drawing codes stand
// where code page 437 has them; most accented capitals take the place of control codes.
constexpr Stretch kStretches[] = {
    {0x00, " ÂÀÊÈËÎÔÛ \nÙ \r  "_cp1252},
    {0x10, "                "},
    {0x80, "Ç"_cp1252},
    {0x82, "éâ"_cp1252},
    {0x85, "à çêëè"_cp1252},
    {0x8C, "î"_cp1252},
    {0x8F, " É"_cp1252},
    {0x93, "ô"_cp1252},
    {0x96, "ûù"_cp1252},
    {0x9B, "¢"_cp1252},
    {0xAE, "«»"_cp1252},
    {0xB3, "|||"},
    {0xBE, "=----|-||"},
    {0xCD, "="},
    {0xD4, "="},
    {0xD7, "  --"},
    {0xF1, "±"_cp1252},
    {0xF6, "÷"_cp1252},
    {0xF8, "º"_cp1252},
};

constexpr CharacterMap Identity() {
  CharacterMap map;
  for (size_t code = 0; code < map.size(); ++code) map[code] = static_cast<char>(code);
  return map;
}

constexpr CharacterMap kDrawn = [] {
  CharacterMap map = Identity();
  for (const Stretch& stretch : kStretches) {
    size_t code = stretch.first_code;
    for (const char character : stretch.drawn) map[code++] = character;
  }
  return map;
}();

// A character is stored as the lowest code that draws it, but a blank stays a blank.
constexpr CharacterMap kStored = [] {
  CharacterMap map = Identity();
  for (int code = 255; code >= 0; --code) {
    if (kDrawn[code] != ' ') map[static_cast<uint8_t>(kDrawn[code])] = static_cast<char>(code);
  }
  return map;
}();

std::string Convert(std::string_view text, const CharacterMap& map) {
  std::string converted(UpToZero(text));
  for (char& character : converted) character = map[static_cast<uint8_t>(character)];
  return converted;
}

}  // namespace

constinit const CharacterMap TableOEM2ANSI = kDrawn;

std::string ConvertOEM2ANSI(std::string_view stored) { return Convert(stored, TableOEM2ANSI); }

std::string ConvertANSI2OEM(std::string_view text) { return Convert(text, kStored); }

}  // namespace quillforge
