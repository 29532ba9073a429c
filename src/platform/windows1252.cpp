/*
 * Converts text between Windows-1252 and UTF-8 and turns it into capitals, one character at a
 * time.
 */
#include "platform/windows1252.h"

#include "platform/ascii.h"

namespace quillforge {

std::string Windows1252ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char byte : text) {
    const char32_t code = Windows1252ToUnicode(byte);
    if (code < 0x80) {
      utf8 += byte;
      continue;
    }
    // Three bytes are the most needed, as the code page has nothing above U+FFFF. An é (U+00E9)
    // becomes C3 A9, and the euro sign (U+20AC) becomes E2 82 AC.
    if (code < 0x800) {
      utf8 += static_cast<char>(0xC0 | code >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | code >> 12);
      utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  return utf8;
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string converted;
  converted.reserve(text.size());
  while (!text.empty()) {
    // Each call removes at least one byte, so malformed input cannot stall the loop.
    const char32_t code = windows1252_internal::TakeUtf8(text).value_or('?');
    converted += UnicodeToWindows1252(code).value_or('?');
  }
  return converted;
}

std::string Windows1252ToUpper(std::string_view text) {
  // Paired by position with the capitals below; keep both in step.
  constexpr std::string_view kSmall = "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿœšž"_cp1252;
  constexpr std::string_view kCapital = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸŒŠŽ"_cp1252;
  std::string upper = ToUpper(text);
  for (char& c : upper) {
    if (const size_t at = kSmall.find(c); at != kSmall.npos) c = kCapital[at];
  }
  return upper;
}

}  // namespace quillforge
