/*
 * Turns a saved print-queue field into a number to compute with and a text to print, choosing by
 * its record code. Amounts and integers are decoded from their bytes and written out afresh, while
 * other records keep their text and take the number that leads it. Amounts a script computes go
 * through the same Format as saved ones, so negatives look alike in both.
 */
#include "engine/letters/letter_fields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/queue/queue_reader.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxTextLength = 95;
constexpr int kLeadingMinusStyle = 1;
constexpr double kCentsPerDollar = 100;
constexpr double kMostCents = 9e18;  // still fits 64 bits

// The size of the saved value alone decides how it is read, and any other size counts as 0.
int64_t IntegerOf(const SavedField& field) {
  ByteReader reader(field.value);
  switch (field.value.size()) {
    case sizeof(int16_t):
      return reader.I16();
    case sizeof(int32_t):
      return reader.I32();
    case sizeof(int64_t):
      return reader.I64();
    default:
      return 0;
  }
}

}  // namespace

LetterValue LetterFields::GetFieldValue(int field) const {
  const std::optional<SavedField> saved = saved_.Get(field, kMaxTextLength);
  if (!saved) return {};
  const auto code = static_cast<RecordCode>(saved->type);
  if (code == RecordCode::kParagraph) return {};

  if (IsAmountRecord(code) || IsIntegerRecord(code)) {
    const int64_t value = IntegerOf(*saved);
    const auto number = static_cast<double>(value);
    // A saved 12345 computes as 123.45, while Format gets the whole cents.
    if (IsCentsRecord(code)) return {number / kCentsPerDollar, Format(value, AmountMode::kCents)};
    if (IsDollarsRecord(code)) return {number, Format(value, AmountMode::kDollars)};
    return {number, std::to_string(value)};  // a year takes no separator
  }

  // The text of a text record was expanded before it was saved.
  std::string text = saved->text();
  const double number = LeadingDouble(text).value_or(0);
  if (code != RecordCode::kText) text = catalogue_.ExpandPrintQueueString(text);
  return {number, std::move(text)};
}

std::string LetterFields::FormatDollars(double dollars) const {
  // NaN has to go first, because clamp would let it through and casting it to an integer is
  // undefined. Infinities are caught by the clamp.
  const double cents = std::isnan(dollars) ? 0 : std::round(dollars * kCentsPerDollar);
  return Format(static_cast<int64_t>(std::clamp(cents, -kMostCents, kMostCents)),
                AmountMode::kCents);
}

std::string LetterFields::Format(int64_t amount, AmountMode mode) const {
  return FormatAmount(catalogue_.format_context(), amount,
                      {.mode = mode, .negative_style = kLeadingMinusStyle})
      .text;
}

}  // namespace quillforge
