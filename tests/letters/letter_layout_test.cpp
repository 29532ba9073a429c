/*
 * Prints letters and checks the position, font and page of each phrase. Positions are in
 * thousandths of an inch, and the checks after a loop or a series of prints look at the last
 * script printed.
 */
#include "tests/letters/letter_fixture.h"

namespace quillforge::test {
namespace {

using LetterPages = LetterTest;

// An x of 60000 marks a phrase that continues the line of the one before. Closing italics leaves
// bold on, and the end of the paragraph drops every style, so d is plain again.
TEST_F(LetterPages, StylesContinueTheLineAndEndWithTheParagraph) {
  Print("Dear <B>John</B>, <bi>a</I>b<U>c\n\nd");
  EXPECT_THAT(Placed(),
              ElementsAre("1000,500 H11.0 Dear ", "60000,500 HB11.0 John", "60000,500 H11.0 , ",
                          "60000,500 HBI11.0 a", "60000,500 HB11.0 b", "60000,500 HBU11.0 c",
                          "1000,683 H11.0 d"));
}

// With its blank the word is 680 wide in the plain style and 722 in bold; a line has room for 5800.
TEST_F(LetterPages, LinesBreakByTheWidthsOfTheirWords) {
  // Each script keeps to one style, so each phrase is one whole line and its words can be counted.
  const auto words_by_line = [this](const std::string& script) {
    Print(script);
    std::vector<size_t> counts;
    for (const Phrase& phrase : Phrases()) counts.push_back(SplitAtWhiteSpace(phrase.text).size());
    return counts;
  };
  const std::string words = Repeat("mmmmm ", 20);
  EXPECT_THAT(words_by_line(words), ElementsAre(8, 9, 3));
  EXPECT_THAT(words_by_line("%RM 5\n" + words), ElementsAre(5, 6, 6, 3));
  EXPECT_THAT(words_by_line("%RM 1.4\n<B>" + words), ElementsAre(7, 8, 5));
  EXPECT_THAT(words_by_line("%RM 0\n" + words), ElementsAre(10, 10));
  EXPECT_THAT(words_by_line("x\n      " + words), ElementsAre(1, 7, 9, 4));
  // Six blanks indent by 6 * 83 = 498, but only the first line of the paragraph; the next returns
  // to 1000.
  EXPECT_EQ(Phrases()[1].at, (Point{1498, 683}));
  EXPECT_EQ(Phrases()[2].at, (Point{1000, 867}));
}

TEST_F(LetterPages, OnlyALineEndIndentsAParagraph) {
  Print("   a\n   b");
  EXPECT_THAT(Placed(), ElementsAre("1000,500 H11.0 a", "1249,683 H11.0 b"));
}

// The French amount has blanks inside, at which a line could otherwise break. Eight words fill the
// first line, so the amount moves down whole.
TEST_F(LetterPages, AnAmountIsNeverSplitOverTwoLines) {
  language = Language::kFrench;
  Print(Repeat("mmmmm ", 8) + "%(1234567)");
  EXPECT_THAT(Placed(), Contains("1000,683 H11.0 1 234 567,00"));
}

// Positions lie 250 below the margins: .5 inch gives 250 and 2 inches give 1750. A margin without
// a number changes nothing. Huge ones are limited, the left one to 59999, just short of the 60000
// that marks a continued line, the top one to the largest int less 250.
TEST_F(LetterPages, MarginsMoveWhatFollows) {
  Print("%TM 2 %LM .5\na\n%LM\nb\n\n%RM 7\nc\n%LM 60.25 %TM 9999999999\nd");
  EXPECT_THAT(Placed(), ElementsAre("250,1750 H11.0 a", "250,1933 H11.0 b", "250,2301 H11.0 c"));
  EXPECT_THAT(Placed(1), ElementsAre("59999,2147483397 H11.0 d"));
}

// Blank lines at the end open no page, while two page breaks in a row leave an empty one. After 41
// lines %CP 3 moves b to a new page although ten lines are still free.
TEST_F(LetterPages, APageHolds51Lines) {
  const struct {
    std::string script;
    size_t pages;
  } kCases[] = {
      {Repeat(" a\n", 51), 1},
      {Repeat(" a\n", 52), 2},
      {"%BM 2\n" + Repeat(" a\n", 46), 2},
      {Repeat(" a\n", 51) + "\n\n\n", 1},
      {Repeat(" a\n", 51) + "\n%NP b", 2},
      {"a%NP%NP b", 3},
      {Repeat(" a\n", 40) + "%CP 3b", 1},
      {Repeat(" a\n", 41) + "%CP 3b", 2},
  };
  for (const auto& [script, pages] : kCases) {
    Print(script);
    EXPECT_EQ(PageCount(), pages) << script;
  }
  EXPECT_THAT(Placed(1), ElementsAre("1000,500 H11.0 b"));
}

// Individual returns from 2024 are laid out on a sheet of 11 inches.
TEST_F(LetterPages, ALongerSheetHolds54Lines) {
  // The year is given to the settings, to the script's name and to the return.
  const ScopedSettings year({.year = 2024, .data_folder = folder.path()});
  for (const auto& [lines, pages] : {std::pair{54, 1U}, std::pair{55, 2U}}) {
    Install(Repeat(" a\n", lines), 2024);
    Load(2024);
    EXPECT_EQ(PageCount(), pages) << lines;
  }
}

}  // namespace
}  // namespace quillforge::test
