/*
 * Renders rows of raw bytes from the character grid and checks the texts, lines and pictures that
 * come out. Control bytes split a row into runs with their own font, alignment or colour, and some
 * stand for a page count, a picture or an asterisk. A control byte takes up a cell like a letter,
 * so the cells after it keep their columns. Rows are placed from row 1 on, whose cells reach from
 * 200 to 400 down the page.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/windows1252.h"
#include "tests/grid/grid_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Control bytes are written in octal, which ends after three digits.
TEST(GridRows, ControlBytesSplitARowIntoRuns) {
  const struct {
    const char* what;
    std::string row;
    // Columns are 100 units wide, so in the first case the bold run after three letters and a
    // bracket starts at 400. Lines of box characters end one unit beyond their cell, as in 200 to
    // 301, so that neighbours join. An underline left open runs to the right edge at 9500. In the
    // last case the page count starts in the final column and is cut after its first letter.
    std::vector<std::string> drawn;
  } cases[] = {
      {"braces",
       "ABC{DEF}GHI",
       {"text 0,350 Cg10 'ABC['", "text 400,350 CgB10 'DEF'", "text 700,350 Cg10 ']GHI'"}},
      {"right-aligned with its blanks", "\370AB \216", {"text 400,350 H9 end 'AB '"}},
      {"centred", "\217ABC\232", {"text 250,350 HB14 middle 'ABC'"}},
      {"italic, then the base font",
       "\221A\177B\365C",
       {"text 100,350 CgI10 'A B'", "text 500,350 Cg10 'C'"}},
      {"a font switch only ends a white run",
       "\334A\177B\215C",
       {"fill 100,214-400,400", "text 100,350 CgB10 'A B' #ffffff", "text 400,350 Cg10 ' C'"}},
      {"an inverse run takes its own cell",
       "\364A\330",
       {"fill 0,214-200,400", "text 0,350 CgB10 ' A' #ffffff"}},
      {"one character, as it is stored",
       "\354\202\202",
       {"text 100,350 HB11.5 '\202'", "text 200,350 Cg10 '" + std::string("é"_cp1252) + "'"}},
      {"underlines, the last one left open",
       "\246AB\247\246",
       {"line 100,400-300,400 w4", "line 500,400-9500,400 w4", "text 0,350 Cg10 ' AB'"}},
      {"a box character ends the underline and the run",
       "\246A\304\263",
       {"line 200,300-301,300 w8", "line 100,400-200,400 w4", "text 0,350 Cg10 ' A'",
        "line 350,200-350,401 w8"}},
      {"a row of box characters ends the run once",
       "AB\304\304\304CD",
       {"line 200,300-301,300 w8", "text 0,350 Cg10 'AB'", "line 300,300-401,300 w8",
        "line 400,300-501,300 w8", "text 200,350 Cg10 '   CD'"}},
      {"a double corner",
       "\325",
       {"line 50,283-101,283 w8", "line 50,316-101,316 w8", "line 50,283-50,401 w8"}},
      {"an open banner mark is text", ">> <<", {"text 0,350 Cg10 '>> <<'"}},
      {"controls in the last column",
       std::string(93, ' ') + "\340\354",
       {"text 0,350 Cg10 '" + std::string(94, ' ') + "o'"}},
  };
  // A new page for each case keeps fonts and settings from carrying over.
  for (const auto& [what, row, drawn] : cases) EXPECT_EQ(GridPage().Render({row}), drawn) << what;
}

TEST(GridRows, BoxesOfCoveredRowsAreLeftToTheFormGraphics) {
  GridPage test;
  // Covers rows 0 and 1, and so only the first of the two rows below.
  test.entry().table_value = 2;
  const std::vector<std::string> rows = {"{A}\304", "{B}\304"};
  test.Render(rows, "^*rB");
  // The covered row loses its brackets along with its box character.
  EXPECT_THAT(test.target.words(), ElementsAre("A", "[", "B", "]"));
  EXPECT_THAT(test.target.lines, SizeIs(1));

  // Without form graphics nothing else would draw the boxes, so both rows keep theirs.
  test.Render(rows);
  EXPECT_THAT(test.target.lines, SizeIs(2));
}

TEST(GridRows, PageCountEndsWhereTheNextFormBegins) {
  GridPage test;
  test.tax_return.page_table.resize(3, test.entry());
  // Makes the second page a continuation of the first, while the third starts a form of its own;
  // the count is therefore 2.
  test.tax_return.page_table[1].page_in_form = 1;
  test.tax_return.page_table[1].language = Language::kFrench;
  test.Render({"1\340"});
  EXPECT_THAT(test.target.words(), ElementsAre("1 of 2"));
  test.Render({"2\341"}, "", 1);
  EXPECT_THAT(test.target.words(), ElementsAre("2  de  2"));
}

TEST(GridRows, BannerMarkGivesWayToTheBanner) {
  GridPage test;
  test.Render({"A<<draft>>B"});
  // The mark's nine characters turn into nine blanks, so B stays in its column.
  EXPECT_THAT(test.target.words(), ElementsAre("< Preliminary version of form >", "A         B"));
}

TEST(GridRows, AsteriskStandsBehindTheTextOrTheLineToWriteOn) {
  GridPage test;
  test.output.device = {8000, 12400};  // a device unit is a form unit, and a column 84 of them
  test.Render({"ABCD \347", "A\330 \246    \247\347"});
  ASSERT_THAT(test.target.words(), ElementsAre("ABCD", "*", "A", "*"));
  // Behind plain text the asterisk follows the measured width of four characters, and the trailing
  // blank is not counted.
  EXPECT_EQ(test.target.texts[1].at.x, 4 * RecordingTarget::kCharacterWidth + 280);
  // Behind an underline it follows the line, which ends with column 8, at 9 x 84.
  EXPECT_EQ(test.target.texts[3].at.x, 9 * 84 + 280);
}

TEST(GridRows, PicturesStandInTheirCellsAndLeaveNoText) {
  GridPage test;
  const std::string last_cells = std::string(92, ' ') + "\367/F";
  // Marks and names leave blanks, 16 of them before the A. The third row has room for only two
  // characters of a name.
  EXPECT_THAT(test.Render({"\020\367/FD\367\"logo.bmp\"A", "\367\"open", last_cells}),
              ElementsAre("text 0,350 Cg10 '                A'"));

  const std::vector<DrawnGraphic>& graphics = test.tax_return.graphics;
  ASSERT_THAT(graphics, SizeIs(5));
  EXPECT_EQ(graphics[0].name, "/FD");
  EXPECT_EQ(graphics[0].placement.at, (Point{100, 240}));
  EXPECT_EQ(graphics[0].placement.source, ImageSource::kGraphicTable);
  EXPECT_EQ(graphics[1].name, "logo.bmp");
  EXPECT_EQ(graphics[1].placement.source, ImageSource::kDataFolderFile);
  // The arrow comes from the first byte of the row but is listed after the row's named pictures.
  EXPECT_EQ(graphics[2].name, "R_ARROW");
  // A quote that is never closed takes the rest of the row: mark, quote and 93 characters make 95.
  EXPECT_EQ(graphics[3].name, "open" + std::string(89, ' '));
  EXPECT_EQ(graphics[4].name, "/F");
}

TEST(GridRows, CharactersAreSetCellByCellWhereTheFontMissesTheGrid) {
  const struct {
    TargetTraits traits;
    int base_font;
    // Two where A and B are set one by one, as the blank between them draws nothing; one where the
    // string is drawn whole.
    size_t runs;
  } cases[] = {{kDeviceTraits, 0, 2}, {kDeviceTraits, 2, 2}, {kViewerTraits, 0, 1},
               {kViewerTraits, 1, 2}, {kPdfTraits, 0, 1},    {kPdfTraits, 1, 1}};
  for (const auto& [traits, base_font, runs] : cases) {
    GridPage test(traits);
    test.entry().desc.base_font = base_font;
    EXPECT_THAT(test.Render({"A B"}), SizeIs(runs)) << base_font;
  }
  // Even at the end of an aligned run the letters keep to their own columns, 1 and 3.
  EXPECT_THAT(GridPage(kDeviceTraits).Render({" A B\216"}),
              ElementsAre("text 100,340 Cg10 'A'", "text 300,340 Cg10 'B'"));
}

TEST(GridRows, ASmallerGridIsSpreadOverThePageAndAShortOneIsRefused) {
  GridPage test;
  test.entry().desc.grid_rows = 2;
  test.entry().desc.grid_columns = 5;
  // Five columns over 9500 units are 1900 wide, so text in the third starts at 3800. D falls
  // beyond the fifth column and E below the second row.
  EXPECT_THAT(test.Render({"\330\365ABCD", "E"}), ElementsAre("text 3800,10850 Cg10 'ABC'"));

  // Too little data for the grid must be refused before anything is drawn.
  test.NewPage().content().data = "short";
  EXPECT_FALSE(test.page().RenderGrid());
  EXPECT_THAT(test.target.log, IsEmpty());
}

TEST(GridRows, NoMixOfBytesDrawsOutsideItsRow) {
  // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
  std::mt19937 random(1);
  GridPage test;
  for (int round = 0; round < 500; ++round) {
    std::string row(kGridColumns, ' ');
    for (char& cell : row) cell = static_cast<char>(random());
    test.Render({row});
    for (const DrawnText& text : test.target.texts) {
      // Flowing text is exempt; other text must keep to the baseline of row 1 and within 95
      // columns of 100 units.
      ASSERT_TRUE(text.flow || (text.at.y == 350 && text.at.x >= 0 && text.at.x <= 9500)) << round;
    }
  }
}

}  // namespace
}  // namespace quillforge::test
