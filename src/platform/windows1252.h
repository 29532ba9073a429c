// Windows-1252, the encoding of all text inside the library, and its conversion to and from UTF-8.
//
// Source files are UTF-8, so a literal with an accent is written "Déclaration"_cp1252.

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillforge {
namespace windows1252_internal {

// The code page equals Latin-1 but for the bytes 0x80 to 0x9F.
inline constexpr std::array<char16_t, 32> kFrom0x80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Removes the first character from a non-empty text. A malformed sequence loses one byte.
constexpr std::optional<char32_t> TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < tail) return std::nullopt;
  char32_t code = lead & (0x3F >> tail);
  for (const char byte : text.substr(0, tail)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  const bool overlong = tail > 1 && code < (tail == 2 ? 0x800U : 0x10000U);
  if (overlong) return std::nullopt;
  text.remove_prefix(tail);
  return code;
}

}  // namespace windows1252_internal

constexpr char32_t Windows1252ToUnicode(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x80 && value < 0xA0 ? windows1252_internal::kFrom0x80[value - 0x80] : value;
}

constexpr std::optional<char> UnicodeToWindows1252(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (size_t i = 0; i < windows1252_internal::kFrom0x80.size(); ++i) {
    if (windows1252_internal::kFrom0x80[i] == code) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

std::string Windows1252ToUtf8(std::string_view text);

// Malformed bytes and characters that the code page lacks become '?'.
std::string Utf8ToWindows1252(std::string_view text);

// Accented letters get their capitals too.
std::string Windows1252ToUpper(std::string_view text);

// A literal converted while compiling. A character that the code page lacks does not compile.
template <size_t kCapacity>
struct Windows1252Literal {
  consteval Windows1252Literal(const char (&utf8)[kCapacity]) {
    for (std::string_view rest(utf8, kCapacity - 1); !rest.empty();) {
      bytes[size++] = UnicodeToWindows1252(windows1252_internal::TakeUtf8(rest).value()).value();
    }
  }

  char bytes[kCapacity] = {};
  size_t size = 0;
};

// The view is valid for ever, and a zero byte follows it.
template <Windows1252Literal kLiteral>
constexpr std::string_view operator""_cp1252() {
  return {kLiteral.bytes, kLiteral.size};
}

}  // namespace quillforge
