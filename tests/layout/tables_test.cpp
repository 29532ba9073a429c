/*
 * Lays out one form with one table, described once as an XML form and once as a grid form, and
 * checks where the table breaks and which totals it carries. The fixture's constructor fills in
 * both descriptions; a test may alter one, then adds it to the forms and loads a print queue.
 * Lines builds that queue from CentsOf, and ExpectAllLinesWithTheirTotals adds up the same amounts
 * again to compare them with the page. XmlCells and GridCells return cells of one shape, so one
 * check serves both protocols.
 */
#include <fmt/format.h>

#include <map>

#include "platform/ascii.h"
#include "tests/layout/layout_fixture.h"

namespace quillforge::test {
namespace {

constexpr int kName = 1;
constexpr int kAmount = 2;
constexpr int kNote = 3;

// A table of a name and an amount in both protocols, whose sections carry their names as texts.
class TablesTest : public LayoutTest {
 protected:
  TablesTest() {
    const FieldRec amount = {.number = kAmount, .x = 2000, .y = 150, .type = FORMSCENTSCODE};
    xml.head.Height(1000);
    xml.continued_head.Height(500);
    xml.foot.Height(300).Field({.number = kNote, .type = FORMSSTRINGLCODE});
    xml_table.head.Height(250);
    xml_table.line.Height(200).Field({.number = kName, .y = 150, .type = FORMSSTRINGLCODE});
    for (auto* section :
         {&xml_table.line, &xml_table.foot, &xml_table.continued_head, &xml_table.continued_foot}) {
      section->Height(200).Field(amount);
    }

    const GridFieldRec cell = {.number = kAmount, .column = 30, .type = FORMSCENTSCODE};
    grid.desc.amount_style = 0;
    // The head's three rows take rows 1 to 3 of the page, so the table's head stands on row 4 and
    // its first line on row 5.
    grid.head.Text(0, 0, "Head").Rows(3);
    grid.continued_head.Text(0, 0, "Continued");
    grid.foot.Text(0, 0, "Foot");
    grid_table.head.Text(0, 0, "Table");
    grid_table.line.Field({.number = kName, .width = 8, .type = FORMSSTRINGLCODE}).Field(cell);
    grid_table.continued_head.Text(0, 0, "Brought").Field(cell);
    grid_table.continued_foot.Text(0, 0, "Carried").Field(cell);
    grid_table.foot.Text(0, 0, "Total").Field(cell);
  }

  // The total shrinks and changes its sign on the way, so that a remnant of an earlier one shows.
  static int64_t CentsOf(int line) { return line == 1 ? 10'000'000 : -100'003; }

  // Negative amounts go in parentheses, and cents are padded to two digits: 5 gives "0.05" and
  // -100003 gives "(1000.03)".
  static std::string Shown(int64_t cents) {
    const std::string digits =
        fmt::format("{}.{:02}", std::abs(cents) / 100, std::abs(cents) % 100);
    return cents < 0 ? "(" + digits + ")" : digits;
  }

  // The name comes first in each line, and its return starts the next line. The table is left
  // open, so a test can go on adding to it.
  static QueueWriter Lines(int count) {
    QueueWriter queue = QueueWriter().StartForm("F20").OpenTable(1);
    for (int i = 1; i <= count; ++i)
      queue.Text(kName, fmt::format("n{}", i)).Cents(kAmount, CentsOf(i));
    return queue;
  }

  // The cells of a page's table as "label amount", in reading order.
  Texts XmlCells(size_t page) {
    // Tags differ only in the case of their last letter: "~Tf" is the foot of a table that goes
    // on, "~TF" the foot that ends it.
    const std::map<std::string, std::string> labels = {
        {"~Th", "Brought"}, {"~Tf", "Carried"}, {"~TF", "Total"}};
    Texts cells;
    for (const std::string& section : Sections(page)) {
      const std::string tag = section.substr(0, 3);
      // "~TL44 n44 (1000.03)" becomes "n44 (1000.03)". A line without values has no blank, and
      // since npos + 1 is 0 it stays whole.
      if (tag == "~TL") cells.push_back(section.substr(section.find(' ') + 1));
      if (labels.contains(tag)) cells.push_back(labels.at(tag) + section.substr(3));
    }
    return cells;
  }

  // Reads one strip of the page from top to bottom before the next, which is the order in which a
  // table fills its columns. The width is rounded down when the strips don't divide the row
  // evenly.
  Texts GridCells(size_t page, size_t strips) {
    const size_t width = kGridColumns / strips;
    Texts cells;
    for (size_t strip = 0; strip < strips; ++strip) {
      for (std::string row : Rows(page)) {
        // A row shorter than the start of a strip would make substr throw, so it is padded first.
        row.resize(kGridColumns, ' ');
        const std::string_view cell = Trim(std::string_view(row).substr(strip * width, width));
        // Only amounts contain a point here, so this drops heads, feet and blank rows.
        if (cell.find('.') == cell.npos) continue;
        // Keeps the first and the last word and so closes the gap between the two fields.
        cells.push_back(
            fmt::format("{} {}", cell.substr(0, cell.find(' ')), cell.substr(cell.rfind(' ') + 1)));
      }
    }
    return cells;
  }

  // Takes the number of lines on each page from the page itself, so it doesn't prescribe where a
  // page breaks. The line number and the sum run on over all pages, so a lost, repeated or
  // misplaced line shows as a difference. The strips matter to grid pages only.
  void ExpectAllLinesWithTheirTotals(int lines, size_t page_count, size_t strips) {
    // Stops this helper before it would index a missing page; the calling test still runs on.
    ASSERT_EQ(pages().size(), page_count);
    int line = 0;
    int64_t sum = 0;
    for (size_t page = 0; page < page_count; ++page) {
      const Texts cells = pages()[page].phrase_page ? XmlCells(page) : GridCells(page, strips);
      Texts expected;
      if (page > 0) expected.push_back("Brought " + Shown(sum));
      while (expected.size() + 1 < cells.size()) {
        sum += CentsOf(++line);
        expected.push_back(fmt::format("n{} {}", line, Shown(CentsOf(line))));
      }
      expected.push_back((page + 1 < page_count ? "Carried " : "Total ") + Shown(sum));
      EXPECT_EQ(cells, expected) << "page " << page;
      EXPECT_EQ(pages()[page].page_in_form, static_cast<int>(page));
    }
    // Without this, a table that ended early with a matching total would pass.
    EXPECT_EQ(line, lines);
    EXPECT_THAT(Errors(), IsEmpty());
  }

  // The tables are references into their forms, so each form has to be declared before its table.
  XmlForm xml{"F20", "Rents"};
  sample::XmlTable& xml_table = xml.AddTable(1);
  GridForm grid{"F20", "Rents"};
  sample::GridTable& grid_table = grid.AddTable(1);
};

TEST_F(TablesTest, AnXmlTableCarriesItsTotalsOverPages) {
  xml.AddTo(forms);
  Load(Lines(200));
  ExpectAllLinesWithTheirTotals(200, 5, 1);
  EXPECT_THAT(Phrases(0), Contains("~O0,9650~TL43"));
  EXPECT_THAT(Phrases(1), ::testing::IsSupersetOf({"~O0,0~PF20E2", "~TI1~Tn1", "~O0,0~ph",
                                                   "~O0,500~Th", "~O0,700~TL44"}));
}

// The second column starts just below the page head, at half the width, and does not repeat the
// table's head.
TEST_F(TablesTest, AnXmlTableFillsItsColumnsBeforeItBreaksThePage) {
  xml.desc.table_columns = 2;
  xml.AddTo(forms);
  Load(Lines(200));
  ExpectAllLinesWithTheirTotals(200, 3, 2);
  EXPECT_THAT(Phrases(0), Contains("~O4000,1001~TL44"));
}

TEST_F(TablesTest, AGridTableCarriesItsTotalsOverPages) {
  grid.AddTo(forms);
  Load(Lines(200));
  ExpectAllLinesWithTheirTotals(200, 4, 1);
  EXPECT_EQ(Rows(0)[1], "Head");
  EXPECT_EQ(Rows(1)[1], "Continued");
  for (size_t page = 0; page < 4; ++page) EXPECT_EQ(Rows(page)[61], "Foot");
}

TEST_F(TablesTest, AGridTableFillsItsColumnsBeforeItBreaksThePage) {
  grid.desc.table_columns = 2;
  grid.AddTo(forms);
  Load(Lines(200));
  ExpectAllLinesWithTheirTotals(200, 2, 2);
  EXPECT_EQ(Rows(0)[4].substr(0, 50), "Table" + At(42, "n56"));
}

TEST_F(TablesTest, OrdinarySectionsStandInForContinuedOnesWithoutTotals) {
  xml.continued_head = xml_table.continued_head = xml_table.continued_foot = {};
  xml.AddTo(forms);
  Load(Lines(44));
  EXPECT_EQ(Sections(0).end()[-2], "~TF");
  EXPECT_THAT(Sections(1), ElementsAre("~pH", "~TH", "~TL44 n44 (1000.03)", "~TF 56998.71", "~pF"));
}

TEST_F(TablesTest, ALinesTagsGoToThePageThatShowsIt) {
  xml.AddTo(forms);
  Load(Lines(44));
  EXPECT_THAT(pages()[0].field_tags.list(), Not(HasSubstr("n44")));
  EXPECT_THAT(pages()[1].field_tags.list(), HasSubstr("^a1^b227^cn44^j6^d1^k1^e43^z"));
}

// After the queue's own break the line numbers restart at 1 but the sum goes on, 100000.00 + 0.05.
// Opening the table again starts a fresh one, whose total is empty. That second table begins at
// 500 + 250 + 200 + 200 = 1150.
TEST_F(TablesTest, TheQueueCanBreakThePageAndRepeatATable) {
  xml.AddTo(forms);
  Load(Lines(1).TablePageBreak().Cents(kAmount, 5).OpenTable(1).CloseTable().Text(kNote, "end"));
  EXPECT_THAT(Sections(0), ElementsAre("~pH", "~TH", "~TL1 n1 100000.00", "~pF"));
  EXPECT_THAT(Sections(1), ElementsAre("~ph", "~TH", "~TL1 0.05", "~TF 100000.05", "~TH", "~TL1",
                                       "~TF", "~pF end"));
  EXPECT_THAT(Phrases(1), Contains("~O0,1150~TI1~Tn2~TH"));
}

TEST_F(TablesTest, ATableWithOtherColumnsStartsAPage) {
  xml.desc.table_columns = 1;
  // Two lines of 5000 don't fit one below the other, so each repeated tick opens the next of the
  // three columns, which are 2666 apart.
  xml.AddTable(2, 3).line.Height(5000).Field({.number = 7, .type = FORMSTICKCODE});
  xml.AddTo(forms);
  Load(Lines(1).OpenTable(2).CheckMark(7).CheckMark(7).CheckMark(7));
  ASSERT_EQ(pages().size(), 2U);
  EXPECT_THAT(Phrases(1),
              ::testing::IsSupersetOf({"~O0,500~TL1", "~O2666,501~TL2", "~O5332,501~TL3"}));
}

// A landscape page is as tall as the sheet is wide.
TEST_F(TablesTest, ALandscapeFootStandsAtTheBottomAndATableWithoutAHeadStillNamesItself) {
  // The total ends at 1400, yet the page foot stands at 7660: its place does not depend on the
  // text above it.
  xml.desc.landscape = true;
  xml_table.head = {};
  xml.AddTo(forms);
  Load(Lines(1).CloseTable());
  EXPECT_THAT(Phrases(0), ::testing::IsSupersetOf({"~O0,0~pH", "~TI1~Tn1", "~O0,1000~TL1",
                                                   "~O0,1200~TF", "~O0,7660~pF"}));
  EXPECT_THAT(Sections(0), ElementsAre("~pH", "~TL1 n1 100000.00", "~TF 100000.00", "~pF"));
}

// Each late value meets a different section: the table's head after a line has begun, the page
// head after the table, and a line after its table was closed. Each one is reported, and none of
// them reaches the page.
TEST_F(TablesTest, SectionsThatThePageHasPassedTakeNoValues) {
  xml.head.Field({.number = 8, .type = FORMSSTRINGLCODE});
  xml_table.head.Field({.number = 9, .type = FORMSSTRINGLCODE});
  xml.AddTo(forms);
  Load(Lines(1).Text(9, "late").CloseTable().Text(8, "late").Text(kName, "late"));
  EXPECT_THAT(Values(0), Not(Contains("late")));
  EXPECT_THAT(Errors(), ElementsAre("Header field called after loop", "Writing to PHEAD too late",
                                    "XML Field outside active table"));
}

TEST_F(TablesTest, AStatementWrapsLongTextsAndNumbersOnlyTheirFirstLines) {
  grid.desc.page_kind = 6;
  // Clears the fields the constructor gave the line, which would otherwise be laid out as well.
  grid_table.line = {};
  // The literal is split because a hex escape takes in all hex digits that follow, so "\x151"
  // would not be two characters.
  grid_table.line
      .Text(0, 0,
            "\x15"
            "1")
      .Field({.number = kName, .column = 5, .width = 12, .type = FORMSSTRINGLCODE});
  grid.AddTo(forms);
  Load(QueueWriter()
           .StartForm("F20")
           .OpenTable(1)
           .Text(kName, " alpha beta gamma")
           .Text(kName, "z"));
  const Texts rows = Rows(0);
  // "alpha beta gamma" has 16 characters for a width of 12, so gamma wraps onto a row without a
  // number, and z is still number 2.
  EXPECT_THAT(Texts(&rows[5], &rows[8]), ElementsAre("1.  \xA5"
                                                     "alpha beta",
                                                     "    \xA5gamma", "2.  \xA5z"));
}

TEST_F(TablesTest, RunningTextFillsGridLinesWordByWord) {
  grid.desc.page_kind = 8;
  grid.desc.grid_columns = 16;
  grid.AddTo(forms);
  Load(QueueWriter().StartForm("F20").OpenTable(1).Text(kName, "one two three four five"));
  const Texts rows = Rows(0);
  // "one  two  three" takes 15 of the 16 columns, which leaves no room for the next word.
  EXPECT_THAT(Texts(&rows[5], &rows[7]), ElementsAre("one  two  three", " four  five"));
}

TEST_F(TablesTest, RunningTextOfAnXmlFormMovesToTheNextPageInOnePiece) {
  xml.desc.page_kind = 8;
  xml_table.line.Field({.number = 2001, .y = 150, .type = FORMSSTRINGLCODE});
  xml.AddTo(forms);
  const auto words = [](size_t count, std::string_view gap) {
    return fmt::format("{}", fmt::join(Texts(count, "ninechars"), gap));
  };
  Load(Lines(42).Text(2001, words(12, " ")).Text(kName, "next"));
  EXPECT_THAT(Sections(1), ElementsAre("~ph", "~Th 58998.77", "~TL43 " + words(5, "  "),
                                       "~TL44 " + words(6, "  "), "~TL45 ninechars", "~TL46 next",
                                       "~TF 58998.77", "~pF"));
}

}  // namespace
}  // namespace quillforge::test
