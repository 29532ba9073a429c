/*
 * Draws single text items and checks where they start, how they are cut, shaded and led to the
 * right, and what their macros become. The recording target counts 50 units for a character, which
 * makes the expected positions easy to work out. Items on one page share a text cursor, so an item
 * can continue from the one before; NewPage() starts over with an empty log. A viewer target gets
 * limits and shading along with the text, where the others get cut text and separate fills.
 */
#include <gmock/gmock.h>

#include <climits>

#include "tests/support/test_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using enum Justification;

TEST(TextItems, ContinueWhereTheLastOneEndedAndAreUnderlinedFromTheFirst) {
  TestPage test;
  test.entry().desc.text_font = "R9";
  test.page().DrawText({.x = 100, .y = 200, .text = "abc", .font = "HB10"});
  // Three characters end at 100 + 3 * 50 = 250, where this item starts. It names no font and so
  // takes the form's R9, but its underline goes back to the first item's x.
  test.page().DrawText(
      {.x = kContinueX, .y = 200, .text = "de", .leader = Leader::kUnderline, .right_x = 900});
  EXPECT_THAT(test.target.log, ElementsAre("text 100,200 HB10 'abc'", "text 250,200 R9 'de'",
                                           "line 100,220-900,220 w7"));
}

TEST(TextItems, AmountCellStandsOnItsDecimalMark) {
  TestPage test;
  // The mark is centred on x, with a gap of 19 on either side. Neither the width nor max_chars
  // cuts the amount. Without a mark, the closing bracket takes its place.
  test.page().DrawText(
      {.x = 1000, .y = 50, .text = "1,234.56", .justify = kDecimal, .width = 60, .max_chars = 5});
  test.page().DrawText({.x = 1000, .y = 90, .text = "(12)", .justify = kDecimal});
  EXPECT_THAT(test.target.log, ElementsAre("text 981,50 H10 end '1,234'",
                                           "text 1000,50 H10 middle '.'", "text 1019,50 H10 '56'",
                                           "text 981,90 H10 end '(12'", "text 1000,90 H10 ')'"));
}

TEST(TextItems, AreCutToTheirFieldButAmountsKeepTheirDigits) {
  // Text may overrun its field by one character: 250 units pass in a width of 200 but not in 199,
  // and at least one character is kept. Macros are expanded before the cut, hence "202". A leading
  // number does not make an address an amount.
  const struct {
    TextItem item;
    std::string_view drawn;
  } cases[] = {
      {{.text = "abcde", .width = 200}, "abcde"},
      {{.text = "abcde", .width = 199}, "abcd"},
      {{.text = "abcdefghij", .width = 100}, "abc"},
      {{.text = "abcde", .width = 10}, "a"},
      {{.text = "{year} on", .max_chars = 3}, "202"},
      {{.text = "12 Main Street", .width = 100}, "12 "},
      {{.text = "(1,234,567.89)", .width = 100}, "(1,234,567.89)"},
      {{.text = "-1 234 567", .justify = kRight, .width = 100, .max_chars = 4}, "-1 234 567"},
  };
  TestPage test;
  for (const auto& [item, drawn] : cases) {
    test.NewPage().DrawText(item);
    EXPECT_THAT(test.target.words(), ElementsAre(drawn));
  }
}

TEST(TextItems, BackgroundCoversTheFieldOrTheWiderText) {
  const struct {
    TextItem item;
    std::string_view fill;
  } cases[] = {
      {{.colour = kBlackOnGrey, .width = 20}, "fill 1000,420-1100,520 #e6e6e6"},
      {{.justify = kRight, .colour = kBlackOnWhite, .width = 400}, "fill 600,409-1000,509 #ffffff"},
      {{.justify = kCentre, .colour = kWhiteOnBlack, .width = 400}, "fill 800,420-1200,520"},
      {{.colour = kDropOut, .leader = Leader::kBlanks, .right_x = 1120},
       "fill 1000,420-1120,520 #0000ff"},
  };
  TestPage test;
  // Each item is copied because the loop fills in its position and text.
  for (auto [item, fill] : cases) {
    item.x = 1000, item.y = 500, item.text = "12";
    test.NewPage().DrawText(item);
    ASSERT_THAT(test.target.log, SizeIs(2));
    EXPECT_EQ(test.target.log[0], fill);
    // The cursor ends at x plus the text's width, 1000 + 100, whatever the justification.
    EXPECT_EQ(test.page().text_cursor().end, 1100);
  }
}

TEST(TextItems, LeaderIsCountedFromTheRightInThePlainFont) {
  TestPage test;
  TextItem item = {
      .x = 100, .y = 50, .text = "ab", .font = "HBU 9", .leader = Leader::kDots, .right_x = 490};
  // The unit " ." is 100 wide and laid leftwards from 490, at 390 and 290. One more at 190 would
  // run into the text, which ends at 200. Bold and underline are dropped from the leader's font.
  test.page().DrawText(item);
  EXPECT_THAT(test.target.log, ElementsAre("text 100,50 HBU 9 'ab'", "text 390,50 H 9 ' .'",
                                           "text 290,50 H 9 ' .'"));

  item.right_x = 90;
  test.NewPage().DrawText(item);
  EXPECT_THAT(test.target.words(), ElementsAre("ab"));

  item.right_x = INT_MAX;
  test.NewPage().DrawText(item);
  // Even an endless leader has to stop after a bounded number of units.
  EXPECT_LT(test.target.texts.size(), 200U);
}

TEST(TextItems, LeaderWithoutWidthIsNotDrawn) {
  // With every width at zero the leader would make no progress, so it has to be skipped.
  struct TinyFont : RecordingTarget {
    Size MeasureText(std::string_view) override { return {}; }
  } target;
  TestPage test;
  CPrtPage(test.tax_return, 0, target, test.output, test.options)
      .DrawText({.text = "ab", .leader = Leader::kDots, .right_x = 500});
  EXPECT_THAT(target.words(), ElementsAre("ab"));
}

TEST(TextItems, ViewerClipsAndShadesItsOwnText) {
  TestPage test(kViewerTraits);
  CPrtPage& page = test.page();
  page.DrawText({.text = "abcde",
                 .colour = kBlackOnYellow,
                 .leader = Leader::kDots,
                 .right_x = 900,
                 .width = 60});
  page.DrawText({.x = kContinueX, .text = "{tick}"});
  page.DrawText({.text = "12345", .width = 60});
  ASSERT_THAT(test.target.words(), ElementsAre("abcde", "X", "12345"));
  EXPECT_THAT(test.target.fills, IsEmpty());
  // The text is passed on whole with the width as a limit, and no leader is drawn.
  EXPECT_EQ(test.target.texts[0].flow->max_width, 60);
  EXPECT_EQ(test.target.texts[0].flow->background, 0xC0FFFFU);
  EXPECT_TRUE(test.target.texts[1].flow->continues);
  // An amount gets no limit, so its digits are not clipped.
  EXPECT_EQ(test.target.texts[2].flow->max_width, 0);

  test.NewPage().DrawText({.y = 500, .text = "abcde", .colour = kWhiteOnBlack, .width = 60});
  // White on black still needs a fill of its own. It covers the field's 60 units, not the text's
  // 250.
  EXPECT_EQ(test.target.log[0], "fill 0,420-60,520");
  EXPECT_EQ(test.target.texts[0].flow->background, std::nullopt);
}

TEST(TextItems, MacrosSeeThePageAndItsReturn) {
  TestPage test;
  test.entry().desc.prior_year = true;
  test.tax_return.known_facts.prior_year_forms = true;
  // Together with the page already there, the table holds 0, 1, 2 and then 0, 1, 2, 3. The 3 in
  // the result fits the first run, not all seven entries.
  for (const int page : {1, 2, 0, 1, 2, 3}) {
    test.tax_return.page_table.push_back({.page_in_form = page});
  }
  test.page().position().page_number = 1;
  test.page().DrawText({.text = "{pagexofy}, {year}/{taxyear}"});
  // On a prior-year form {year} falls one behind {taxyear}.
  EXPECT_THAT(test.target.words(), ElementsAre("1 of 3, 2022/2023"));
}

}  // namespace
}  // namespace quillforge::test
