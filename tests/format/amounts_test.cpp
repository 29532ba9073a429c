/*
 * Feeds amounts through FormatAmount and compares text and decimal position in one string. Amounts
 * count cents, except in dollar mode, where they count whole dollars. The tables go from explicit
 * modes and styles to those taken from the form and its language, and then to the width limits of
 * one form style.
 */
#include "engine/format/amounts.h"

#include <gtest/gtest.h>

namespace quillforge {
namespace {

using enum AmountMode;

struct Case {
  int64_t value;
  AmountFormat format;
  std::string_view marked;  // the text, with a '|' at its decimal position
};

void Check(const FormatContext& context, std::initializer_list<Case> cases) {
  for (const auto& [value, format, marked] : cases) {
    auto [text, decimal_position] = FormatAmount(context, value, format);
    EXPECT_EQ(text.insert(decimal_position, "|"), marked) << value;
  }
}

const FormDesc kGridForm = {.amount_style = 99};
const FormDesc kWideForm = {.amount_style = 6};

TEST(FormatAmount, WritesEveryModeAndStyle) {
  // Halves round away from zero: -149 cents give 1 and -150 give 2. What rounds to zero loses its
  // brackets, as -49 does. INT64_MIN is there because its magnitude does not fit in int64_t, so it
  // cannot simply be negated.
  Check({.form = kWideForm, .forms_version = 1532},
        {{123456789, {}, "1,234,567|.89"},
         {99999, {}, "999|.99"},
         {5, {}, "0|.05"},
         {0, {}, "0|.00"},
         {0, {kDollars}, "0|"},
         {123499, {kTruncated}, "1,234|"},
         {99950, {kRounded}, "1,000|"},
         {-149, {kRounded}, "(1|)"},
         {-150, {kRounded}, "(2|)"},
         {-49, {kRounded}, "0|"},
         {123456, {kCents, 0}, "1234|.56"},
         {123456, {kCents, 1}, "1234|,56"},
         {123456, {kCents, 3}, "1 234|,56"},
         {123456, {kCents, 4}, "1 234| 56"},
         {123456, {kCents, 7}, "1,234|.56"},
         {123456, {kCents, 8}, "1234| 56"},
         {123456, {kCents, 9}, "1,234| 56"},
         {-123456, {kCents, 2, 5}, "(1,234|.56)"},
         {-5, {kCents, 2, 1}, "-0|.05"},
         {-5, {kCents, 5, 2}, "# 0| 05"},
         {-5, {kDollars, 2, 3}, "**5|"},
         {-5, {kDollars, 2, 4}, "- 5|"},
         {-5, {kDollars, 2, 6}, "(5|)"},
         {-5, {kDollars, 2, 7}, "-5|"},
         {-5, {kDollars, 2, 8}, "(5|"},
         {123456, {.capacity = 3}, "1,2|"},
         {INT64_MIN, {}, "(92,233,720,368,547,758|.08)"},
         {INT64_MIN, {kRounded}, "(92,233,720,368,547,758|)"},
         {INT64_MAX, {kRounded}, "92,233,720,368,547,758|"},
         {INT64_MAX, {kDollars}, "9,223,372,036,854,775,807|"}});
}

TEST(FormatAmount, FallsBackOnTheFormAndItsLanguage) {
  Check({.form = kGridForm, .language = Language::kFrench}, {{-123456, {}, "(1 234|,56)"}});
  // The field asks for style 2, but the outcome is the form's style 8 with the minus sign of its
  // negative style 1.
  Check({.form = {.amount_style = 8, .negative_style = 1}, .forms_version = 1531},
        {{-123456, {kCents, 2}, "-1234| 56"}});
  // On page kind 6 a zero amount prints nothing, though a single cent prints.
  Check({.form = {.page_kind = 6}}, {{0, {}, "|"}, {1, {}, "0|.01"}});
  Check({.form = {.amount_style = 99, .protocol = Protocol::kXml}, .forms_version = 2000},
        {{12345678901, {}, "123,456,789| 01"},
         {123456, {kCents, 6}, "1,234| 56"},
         {123456, {kCents, 7}, "1,234|.56"}});
}

TEST(FormatAmount, DropsTheSeparatorsThatAGridFieldHasNoRoomFor) {
  // Each pair sits on either side of a limit: 99,999,999.99 keeps its commas and one cent more
  // loses them. Brackets take room, so a negative amount reaches the limit one digit sooner.
  Check({.form = kGridForm}, {{9'999'999'999, {}, "99,999,999|.99"},
                              {10'000'000'000, {}, "100000000|.00"},
                              {-999'999'999, {}, "(9,999,999|.99)"},
                              {-1'000'000'000, {}, "(10000000|.00)"},
                              {99'999'999'999, {kDollars}, "99,999,999,999|"},
                              {100'000'000'000, {kDollars}, "100000000000|"}});
  Check(
      {.form = kGridForm, .tax_type = TaxType::kT5013, .tax_year = 2013},
      {{10'000'000'000, {kDollars}, "10000000000|"}, {10'000'000'000, {kRounded}, "100,000,000|"}});
}

}  // namespace
}  // namespace quillforge
