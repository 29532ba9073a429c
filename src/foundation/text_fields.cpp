/*
 * Reads, cuts and joins the text of fixed-width fields, and converts bit numbers, destination
 * letters and dates. The field routines rest on two helpers: FieldText applies a length limit and
 * then stops at a zero byte, while TrimmedText stops at a zero byte and then drops the blanks at
 * the end.
 */
#include "foundation/text_fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/os/clock.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr size_t kIntegerFieldLength = 15;
constexpr size_t kDecimalFieldLength = 33;
constexpr size_t kSingleNameLength = 58;

constexpr std::string_view kDestinationLetters = "ABCDEF";

// In Windows-1252 an accented letter takes one byte, so every month name is three bytes wide.
constexpr Bilingual kMonths[] = {
    {"Jan", "jan"}, {"Feb", "fév"_cp1252}, {"Mar", "mar"}, {"Apr", "avr"},
    {"May", "mai"}, {"Jun", "jun"},        {"Jul", "jul"}, {"Aug", "aoû"_cp1252},
    {"Sep", "sep"}, {"Oct", "oct"},        {"Nov", "nov"}, {"Dec", "déc"_cp1252},
};

std::string_view FieldText(std::string_view field, size_t limit) {
  return UpToZero(field.substr(0, limit));
}

std::string_view TrimmedText(std::string_view field) { return TrimRight(UpToZero(field)); }

// The & 31 keeps the shift below the width of the word, since a longer one is undefined. Bit 0
// gives 0x80000000, bit 31 gives 1, and bit 32 is bit 0 again.
uint32_t MaskOf(int bit) { return 0x8000'0000U >> (bit & 31); }

}  // namespace

size_t TrimmedLength(std::string_view text, size_t limit) {
  return TrimmedText(text.substr(0, limit)).size();
}

size_t CountLeadingBlanks(std::string_view text) { return text.size() - TrimLeft(text).size(); }

std::optional<size_t> FindString(std::string_view text, std::string_view pattern) {
  // The cut comes only at the end of the text, so the offset also holds for the whole field. A
  // pattern behind a zero byte is not found.
  const size_t offset = UpToZero(text).find(pattern);
  if (offset == text.npos) return std::nullopt;
  return offset;
}

std::optional<size_t> FindChar(std::string_view text, char character) {
  return FindString(text, {&character, 1});
}

bool IsCodeInList(std::string_view code, std::string_view list) {
  // Without this, an empty code would match any list.
  if (code.empty()) return false;
  // Steps by a whole code, so a match across two neighbours does not count: in "ABCDEF", "DEF" is
  // found but "CDE" is not.
  for (; list.size() >= code.size(); list.remove_prefix(code.size())) {
    if (list.starts_with(code)) return true;
  }
  return false;
}

void AppendCounted(std::string& text, std::string_view source, size_t count) {
  text += FieldText(source, count);
}

std::string CopyBounded(std::string_view source, size_t size) {
  // A size of 4 keeps three characters. The max stops a size of 0 from wrapping round to a huge
  // limit, so 0 and 1 both give an empty text.
  return std::string(FieldText(source, std::max<size_t>(size, 1) - 1));
}

int CountedAtoi(std::string_view field) {
  return LeadingInt(FieldText(field, kIntegerFieldLength)).value_or(0);
}

int CountedAtol(std::string_view field) { return CountedAtoi(field); }

double CountedAtof(std::string_view field) {
  return LeadingDouble(FieldText(field, kDecimalFieldLength)).value_or(0);
}

void SetBitMsb(int bit, uint32_t& word, int value) {
  if (value > 0) word |= MaskOf(bit);
  if (value == 0) word &= ~MaskOf(bit);
}

bool TestBitMsb(int bit, uint32_t word) { return (word & MaskOf(bit)) != 0; }

std::string JoinNames(std::string_view surname, std::string_view given_name, size_t width,
                      NameForm form) {
  if (form == NameForm::kSingleName) {
    std::string name(FieldText(surname, kSingleNameLength));
    // This one resize drops the blanks at the end and also holds the name to `width`.
    name.resize(std::min(TrimmedLength(surname), width), ' ');
    return name;
  }
  const bool surname_first = form == NameForm::kSurnameFirst;
  const std::string_view separator = surname_first ? ", " : " ";
  std::string name(TrimmedText(surname_first ? surname : given_name));
  // The second name is added only if at least one character fits behind the separator. For SMITH
  // and ANN, width 7 gives "SMITH" and width 8 gives "SMITH, A".
  if (name.size() + separator.size() < width) {
    name.append(separator).append(TrimmedText(surname_first ? given_name : surname));
  }
  return name.substr(0, width);
}

std::string FormatDateDMY(int64_t time, Language language) {
  const CalendarTime date = LocalTime(time);
  return fmt::format("{:02} {} {:04}", date.day, kMonths[date.month - 1].In(language), date.year);
}

char FlagToLetter(int flag) {
  for (const char letter : kDestinationLetters) {
    // Searching through LetterToFlag keeps the two directions in step. A flag with several bits,
    // such as 3, equals no single letter's and gives a blank.
    if (LetterToFlag(letter) == flag) return letter;
  }
  return ' ';
}

int LetterToFlag(char letter) {
  const std::optional<size_t> bit = FindChar(kDestinationLetters, letter);
  // The place in the list is the bit number: 'C' is at offset 2 and gives 4. Reordering the
  // letters would change every flag.
  return bit ? 1 << *bit : 0;
}

}  // namespace quillforge
