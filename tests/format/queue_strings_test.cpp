/*
 * Checks how print-queue text gets its final form: markers that begin with a tilde bring in
 * tokens, enumeration entries or arguments, and printf-like conversions take the arguments in
 * order. Expand runs a text through ExpandPrintQueueString with fixed sources, so results can be
 * worked out by hand. The later tests cover two character maps, in which one letter is 0xE9 or
 * 0x82, and the picking of words.
 */
#include "engine/format/queue_strings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using testing::ElementsAre;

const FormDesc kForm = {.amount_style = 99};

const TextSources kSources = {
    .token = [](std::string_view token, size_t) { return token == "AB" ? "Line %s" : ""; },
    .enumeration = [](int set, int item) { return fmt::format("\x82{}/{}", set, item); }};

std::string Expand(std::string_view text, const FormatContext& context = {kForm},
                   size_t length = kMaxExpandedText) {
  return ExpandPrintQueueString(context, kSources, text, length);
}

TEST(ExpandPrintQueueString, ExpandsMarkersAndConversions) {
  // An empty ~A supplies no argument, and a text without arguments is not formatted: "5%% of %s~A"
  // keeps both percent signs, while "~A~Ait" gives "5% of it". Conversions in a token's text are
  // carried out, those in an argument are not. The \xE9 literals end before the digits because a
  // hex escape takes in every hex digit that follows.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100%s %% plain", "100%s %% plain"},
      {"Total %s~C12345", "Total 123.45"},
      {"%S, %s~aone~c-100000~Aunused", "one, (1,000.00)"},
      {"~dAB!~A12", "Line 12!"},
      {"a~DZZb", "ab"},
      {"~E12,345 and ~e1:2",
       "\xE9"
       "12/345 and \xE9"
       "1/2"},
      {"~E1234567890123,4",
       "\xE9"
       "123456789/4"},
      {"5~7 %s~Aa~X~", "5~7 a~X~"},
      {"abc~DA", "abc"},
      {"5%% of %s~A", "5%% of %s"},
      {"5%% of %s~A~Ait", "5% of it"},
      {"[%5s][%-5s][%.2s][%04s]~Aab~Acd~Aefg~A7", "[   ab][cd   ][ef][0007]"},
      {"%s~A%s%n", "%s%n"},
      {"%n%p%*g %s %~Ax", "%n%p%*g x %"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Expand(text), expected) << text;
  EXPECT_EQ(Expand("Total %s~C12345", {.form = kForm, .tax_type = TaxType::kT2}), "Total 12,345");
}

TEST(ExpandPrintQueueString, ReportsAFaultyFormatAndStillGivesAResult) {
  const test::TraceCapture trace;
  EXPECT_EQ(Expand("%ld~A7"), "7");
  // Both conversions that lack an argument give a blank and an s, but they leave a single trace
  // line.
  EXPECT_EQ(Expand("%s and %s%s~Aone"), "one and  s s");
  EXPECT_THAT(trace.lines(),
              ElementsAre("Unsupported formatter in ExpandPrintQueueString [%ld~A7]",
                          "Insufficient arguments in ExpandPrintQueueString [%s and %s%s~Aone]"));
}

TEST(ExpandPrintQueueString, KeepsToItsLimits) {
  // The width is cut to 2000, which is 1999 blanks and the x, and an argument to 99 characters.
  // Ten arguments are kept, so the eleventh conversion gets none although ~AX offers one.
  EXPECT_EQ(Expand("%99999999999999s~Ax"), std::string(1999, ' ') + 'x');
  EXPECT_EQ(Expand("%s~A" + std::string(150, 'x')), std::string(99, 'x'));
  EXPECT_EQ(Expand("%s%s%s%s%s%s%s%s%s%s%s~A0~A1~A2~A3~A4~A5~A6~A7~A8~A9~AX"), "0123456789 s");
  EXPECT_EQ(Expand("~DAB..", {kForm}, 5), "Line ");
}

TEST(ExpandPrintQueueString, UsesTheStoredMapOnAFormThatIsKeptInIt) {
  EXPECT_EQ(Expand("\xE9~E1,2", {.form = kForm, .title_in_stored_map = true}),
            "\x82\x82"
            "1/2");
  EXPECT_EQ(Expand("\xE9", {.form = kForm, .globals_form = true, .title_in_stored_map = true}),
            "\xE9");
}

TEST(TokenText, ConvertsFromTheMapOfTheFileToThatOfTheForm) {
  // The first four characters are skipped but count towards the length, so 6 leaves "ab". At
  // version 1441 the input is in the 0xE9 map and at 1440 in the 0x82 map; globals_form selects
  // 0x82 for the result.
  FormatContext context = {.form = kForm, .forms_year = 2023, .forms_version = 1441};
  EXPECT_EQ(TokenText(context, "WABE\xE9t\xE9"), "\xE9t\xE9");
  EXPECT_EQ(TokenText(context, "WABEabc", 6), "ab");
  EXPECT_EQ(TokenText(context, "WABE"), std::nullopt);
  context.globals_form = true;
  EXPECT_EQ(TokenText(context, "WABE\xE9"), "\x82");
  context.forms_version = 1440;
  EXPECT_EQ(TokenText(context, "WABE\x82"), "\x82");
  context.globals_form = false;
  EXPECT_EQ(TokenText(context, "WABE\x82"), "\xE9");
}

TEST(GetWord, GivesOnlyWordsThatEndWithinTheLength) {
  // The text has 13 characters, so a length of 12 cuts "beta" and the word is dropped, not
  // shortened.
  EXPECT_EQ(GetWord("  alpha  beta", 13, 1), "beta");
  EXPECT_EQ(GetWord("  alpha  beta", 12, 1), "");
  EXPECT_EQ(GetWord("  alpha  beta", 7, 0), "alpha");
  EXPECT_EQ(GetWord("  alpha  beta", 99, 2), "");
}

}  // namespace
}  // namespace quillforge
