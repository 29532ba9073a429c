// Small routines on the fixed-width fields of a return. A field need not be terminated, but its
// text ends at a zero byte when it holds one.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"

namespace quillforge {

// The length of the first `limit` characters without the blanks at their end.
size_t TrimmedLength(std::string_view text, size_t limit = std::string_view::npos);
size_t CountLeadingBlanks(std::string_view text);

// The offset of the first occurrence.
std::optional<size_t> FindString(std::string_view text, std::string_view pattern);
std::optional<size_t> FindChar(std::string_view text, char character);

// Whether `code` is one of the codes of its length that stand side by side in `list`.
bool IsCodeInList(std::string_view code, std::string_view list);

void AppendCounted(std::string& text, std::string_view source, size_t count);

// What a buffer of `size` bytes holds of `source` beside its terminator.
std::string CopyBounded(std::string_view source, size_t size);

// The number in the first 15 characters of a field (33 for CountedAtof); 0 when there is none.
int CountedAtoi(std::string_view field);
int CountedAtol(std::string_view field);
double CountedAtof(std::string_view field);

// Bit 0 is the most significant one. A value above 0 sets the bit, 0 clears it, and one below 0
// leaves it.
void SetBitMsb(int bit, uint32_t& word, int value);
bool TestBitMsb(int bit, uint32_t word);

enum class NameForm {
  kSurnameFirst,    // "SMITH, ANN"
  kGivenNameFirst,  // "ANN SMITH"
  kSingleName,      // the first field alone, such as a corporation's name
};

// A client's two name fields as one text of at most `width` characters.
std::string JoinNames(std::string_view surname, std::string_view given_name, size_t width,
                      NameForm form);

// Seconds since 1970 as a local date: "02 Feb 2024".
std::string FormatDateDMY(int64_t time, Language language);

// The print destinations 1, 2, 4 ... 32 are written 'A' to 'F'. Any other flag gives a blank, and
// any other letter 0.
char FlagToLetter(int flag);
int LetterToFlag(char letter);

}  // namespace quillforge
