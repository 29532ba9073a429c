/*
 * Turns stored bytes into ASCII character data from front to back. Each round of EscapeStoredText
 * takes one complete character reference or one byte, and the byte is written as a reference,
 * replaced by a blank, copied or dropped. The tests run in that order, so the filter sees only
 * characters that would be copied as they are.
 */
#include "efile/mapping/xml_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

#include "platform/ascii.h"

namespace quillforge {
namespace {

struct StoredLetter {
  uint8_t byte;
  char16_t letter;
};

// Stored text keeps most capitals on control codes, and the other letters where code page 437 has
// them. This is not the table for drawing: it knows more letters, and no line-drawing codes.
constexpr StoredLetter kStoredLetters[] = {
    {0x01, u'Â'}, {0x02, u'À'}, {0x03, u'Ê'}, {0x04, u'È'}, {0x05, u'Ë'}, {0x06, u'Î'},
    {0x07, u'Ô'}, {0x08, u'Û'}, {0x0B, u'Ù'}, {0x80, u'Ç'}, {0x82, u'é'}, {0x83, u'â'},
    {0x85, u'à'}, {0x87, u'ç'}, {0x88, u'ê'}, {0x89, u'ë'}, {0x8A, u'è'}, {0x8B, u'ï'},
    {0x8C, u'î'}, {0x8D, u'ì'}, {0x90, u'É'}, {0x93, u'ô'}, {0x94, u'ö'}, {0x95, u'ò'},
    {0x96, u'û'}, {0x97, u'ù'}, {0xA0, u'á'}, {0xA3, u'ú'}, {0xAE, u'«'}, {0xAF, u'»'},
};

// The characters that XML 1.0 allows; surrogates, 0xFFFE and 0xFFFF are not among them.
constexpr bool IsXmlCharacter(uint32_t code) {
  return code == '\t' || code == '\n' || code == '\r' || (code >= ' ' && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The legal character reference that `text` begins with, or an empty text.
std::string_view LeadingReference(std::string_view text) {
  if (!text.starts_with("&#")) return {};
  const bool hexadecimal = text.starts_with("&#x");
  const char* const limit = text.data() + text.size();
  uint32_t code = 0;
  const auto [end, error] =
      std::from_chars(text.data() + (hexadecimal ? 3 : 2), limit, code, hexadecimal ? 16 : 10);
  // A number too large for 32 bits, a missing semicolon or a forbidden character makes this no
  // reference. The ampersand is then escaped like any other.
  if (error != std::errc() || end == limit || *end != ';' || !IsXmlCharacter(code)) return {};
  return {text.data(), end + 1};
}

// The character number for a byte that is written as a reference.
std::optional<int> ReferenceOf(char c, Braces braces) {
  const auto byte = static_cast<uint8_t>(c);
  if (byte >= ' ' && byte < 0x80) {
    const bool markup = IsOneOf(c, "\"&'<>") || (braces == Braces::kEscape && IsOneOf(c, "{}"));
    return markup ? std::optional<int>(c) : std::nullopt;
  }
  const StoredLetter* row = std::ranges::find(kStoredLetters, byte, &StoredLetter::byte);
  if (row != std::end(kStoredLetters)) return row->letter;
  // A high byte that the table lacks stands for the character of the same number, which keeps the
  // output ASCII.
  if (byte >= 0x80) return byte;
  return std::nullopt;
}

bool Passes(char c, XmlFilter filter) {
  if (filter == XmlFilter::kDropSeparators) return c != ' ' && c != '-';
  if (filter == XmlFilter::kLettersAndDigits) return IsLetter(c) || IsDigit(c);
  return true;
}

}  // namespace

std::string EscapeStoredText(std::string_view text, XmlFilter filter, size_t max_length,
                             Braces braces) {
  std::string escaped;
  // The length counts what is written, not what is read: with kDropSeparators and a limit of 3,
  // "A-1 B" gives "A1B".
  for (size_t length = 0; !text.empty() && length < max_length;) {
    const std::string_view reference = LeadingReference(text);
    const char c = text.front();
    text.remove_prefix(std::max<size_t>(reference.size(), 1));
    if (!reference.empty()) {
      escaped += reference;
    } else if (const std::optional<int> code = ReferenceOf(c, braces)) {
      fmt::format_to(std::back_inserter(escaped), "&#{};", *code);
    } else if (!IsXmlCharacter(static_cast<uint8_t>(c))) {
      // A control code that is neither a stored letter nor legal in XML leaves a blank, which no
      // filter removes.
      escaped += ' ';
    } else if (Passes(c, filter)) {
      escaped += c;
    } else {
      continue;
    }
    ++length;
  }
  return escaped;
}

}  // namespace quillforge
