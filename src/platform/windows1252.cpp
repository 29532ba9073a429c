#include "platform/windows1252.h"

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
    const char32_t code = windows1252_internal::TakeUtf8(text).value_or('?');
    converted += UnicodeToWindows1252(code).value_or('?');
  }
  return converted;
}

}  // namespace quillforge
