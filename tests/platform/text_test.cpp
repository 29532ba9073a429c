/*
 * Checks the conversions between UTF-8 and Windows-1252 and the lenient reading of numbers and
 * lists, each by literal input and expected result.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

TEST(Windows1252, LiteralsAndConversionsAgreeOnEveryByte) {
  static_assert("Québec 5 € œ"_cp1252 == "Qu\351bec 5 \200 \234");
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
  EXPECT_EQ(Windows1252ToUtf8("\351\200"), "é€");
}

TEST(Windows1252, ForeignAndMalformedUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToWindows1252("a→b😀c"), "a?b?c");
  // A valid foreign character costs one mark, a malformed sequence one for each byte: `\303` gives
  // "?", the "(" after it survives, and the last four bytes give four.
  EXPECT_EQ(Utf8ToWindows1252("\303(\340\200\257\303"), "?(????");
}

TEST(Ascii, ReadsLeadingNumbers) {
  EXPECT_EQ(LeadingInt("  -12,5"), -12);
  EXPECT_EQ(LeadingInt("+7x"), 7);
  EXPECT_EQ(LeadingInt("--7"), std::nullopt);
  // Too many digits clamp to the limit; only text without a number gives nothing.
  EXPECT_EQ(LeadingInt("99999999999999999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(LeadingInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(LeadingDouble(" -.5P"), -0.5);
  EXPECT_EQ(LeadingDouble("nan"), std::nullopt);
}

TEST(Ascii, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Split(",a,,b", ","), testing::ElementsAre("", "a", "", "b"));
}

}  // namespace
}  // namespace quillforge
