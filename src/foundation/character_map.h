// The character map in which a return's text is stored, and its conversion to and from
// Windows-1252, in which all text is drawn.

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillforge {

// The character drawn for each stored code.
extern const std::array<char, 256> TableOEM2ANSI;

inline char ConvertCharOEM2ANSI(char stored) {
  return TableOEM2ANSI[static_cast<unsigned char>(stored)];
}

// Both end at the text's first zero byte.
std::string ConvertOEM2ANSI(std::string_view stored);
std::string ConvertANSI2OEM(std::string_view text);

}  // namespace quillforge
