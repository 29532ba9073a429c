/*
 * Checks what holds for macros of whatever family: which numbers exist, what an unknown one draws,
 * and how page kind, anchor crosses, nested elements and calls from within a text behave. The
 * tests draw through a MacroPage and compare the log of fills, lines and texts, in which colours
 * are written blue, green, red. A macro can change the page for those after it, so several tests
 * depend on the order of their calls.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>

#include "tests/pages/macro_page.h"

namespace quillforge::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

// Both ends belong to the range, so a single number is written twice, as in {16, 16}.
struct Range {
  int first;
  int last;
};

// The numbers that draw an element of their own.
constexpr Range kElements[] = {
    {1, 2},       {4, 14},      {16, 16},     {18, 36},     {100, 123},   {125, 129},
    {200, 200},   {201, 258},   {300, 331},   {341, 342},   {1002, 1035}, {1040, 1064},
    {1200, 1207}, {1210, 1212}, {1220, 1221}, {1223, 1223}, {1230, 1231}, {1233, 1233},
    {1250, 1256}, {1260, 1260}, {1270, 1271}, {1500, 1516}, {1518, 1585}, {2001, 2001},
    {2301, 2344}, {3000, 3007}, {4000, 4009},
};

bool IsIn(std::span<const Range> ranges, int number) {
  return std::ranges::any_of(ranges, [number](const Range& range) {
    return number >= range.first && number <= range.last;
  });
}

// Holds the anchor (1000, 2000), so a test that uses it has to draw its macro there.
std::string UnknownMacroText(int number) {
  return fmt::format("text 1000,2000 H8 'MACRO {}'", number);
}

TEST(MacroFrame, EveryNumberDrawsItsElementOrNamesItself) {
  MacroPage macros;
  // Starts below the first known number and ends one past the last, so both borders of the table
  // are covered along with its gaps. A new macro needs its number in kElements too, or this loop
  // fails.
  for (int number = -2; number <= 4010; ++number) {
    SCOPED_TRACE(number);
    macros.test.NewPage();
    macros.Draw({.number = number, .x = 1000, .y = 2000, .text = "1234"});
    if (IsIn(kElements, number)) {
      EXPECT_THAT(macros.log(), Not(Contains(UnknownMacroText(number))));
    } else {
      EXPECT_THAT(macros.log(), Contains(UnknownMacroText(number)));
    }
  }
}

TEST(MacroFrame, UnknownNumberDrawsAPinkBoxWithARedEdge) {
  // Numbers below the first, in gaps between the ranges and past the last; 1517 is a gap of one.
  for (const int number : {0, -1, 3, 124, 150, 259, 999, 1222, 1517, 2345, 4010}) {
    SCOPED_TRACE(number);
    MacroPage macros;
    const Rect rect =
        macros.FieldRect({.number = number, .x = 1000, .y = 2000, .colour = kGreen, .size = 90});
    EXPECT_THAT(
        macros.log(),
        ElementsAre("fill 980,1900-1730,2020 #f2ecfd", "line 980,1897-980,2023 w7 #0000ff",
                    "line 1730,1897-1730,2023 w7 #0000ff", "line 977,1900-1733,1900 w7 #0000ff",
                    "line 977,2020-1733,2020 w7 #0000ff", UnknownMacroText(number)));
    EXPECT_EQ(rect, Rect{});
  }
}

TEST(MacroFrame, PageOfKindFiveTurnsEveryColourWhite) {
  MacroPage macros;
  macros.test.entry().desc.page_kind = 5;
  macros.Draw({.number = 2330, .x = 1000, .y = 2000, .colour = kRed});
  EXPECT_THAT(macros.log(), Contains("fill 960,1895-1170,2020 #ffffff"));
}

TEST(MacroFrame, AnchorCrossesFollowTheMacroThatAsksForThem) {
  MacroPage macros;
  // The first call switches the crosses on but gets none itself. From then on each macro has one
  // of two thin lines, reaching 40 to every side of its anchor, and a second call does not switch
  // them off.
  macros.Draw({.number = 5, .x = 1000, .y = 2000});
  EXPECT_THAT(macros.log(), IsEmpty());
  macros.Draw({.number = 5, .x = 1000, .y = 2000});
  macros.Draw({.number = 1029, .x = 500, .y = 700});
  EXPECT_THAT(
      macros.log(),
      ElementsAre("line 1000,1960-1000,2040 w1 #ff0000", "line 960,2000-1040,2000 w1 #ff0000",
                  "line 500,660-500,740 w1 #ff0000", "line 460,700-540,700 w1 #ff0000"));
}

TEST(MacroFrame, NestedElementIsReportedOnceWithItsOwnRectangle) {
  MacroPage macros;
  EXPECT_EQ(macros.FieldRect({.number = 308, .x = 1000, .y = 2000}), (Rect{960, 1863, 3940, 2020}));
  EXPECT_THAT(macros.log(), Contains("fill 960,1863-3940,2020 #eeeeee"));
}

TEST(MacroFrame, TextWithAMacroCallsItWithItsThreeParameters) {
  MacroPage macros;
  // The first two parameters are the distance to the end of the line: 1000 + 100 and 2000 - 50.
  macros.page().DrawTextElem({.x = 1000, .y = 2000, .text = "|M342|100|-50|0|"});
  EXPECT_THAT(macros.log(), ElementsAre("line 1000,2000-1100,1950 w7"));

  // An item that continues the line has no place of its own to draw a macro at.
  macros.page().DrawTextElem({.x = kContinueX, .y = 3000, .text = "|M342|100|-50|0|"});
  EXPECT_THAT(macros.log(), ElementsAre("line 1000,2000-1100,1950 w7"));
  EXPECT_EQ(macros.page().text_cursor().left, 1000);
}

// A and B reach as far as x and y do, beyond the 16 bits of a layout's own parameters. Macro 1220
// writes A as it is, and macro 342 draws a line that B leads down.
TEST(MacroFrame, ParametersOfATextAreHeldWithinReach) {
  // The limit is a million either way. Numbers too long for 32 bits stop there as well and do not
  // wrap round: 2000 + 1000000 gives 1002000.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"|M1220|70000|0|0|", "text 0,2000 H10 '70000'"},
      {"|M1220|-70000|", "text 0,2000 H10 '-70000'"},
      {"|M1220|1000001|", "text 0,2000 H10 '1000000'"},
      {"|M1220|-99999999999|", "text 0,2000 H10 '-1000000'"},
      {"|M342|0|70000|", "line 1000,2000-1000,72000 w7"},
      {"|M342|0|99999999999|", "line 1000,2000-1000,1002000 w7"},
  };
  for (const auto& [text, drawn] : cases) {
    MacroPage macros;
    macros.page().DrawTextElem({.x = 1000, .y = 2000, .text = text});
    EXPECT_THAT(macros.log(), Contains(drawn)) << text;
  }
}

}  // namespace
}  // namespace quillforge::test
