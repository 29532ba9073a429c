// The structure that tagged pages get, as an outside reader sees it.

#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/windows1252.h"
#include "sample/accessibility_writer.h"
#include "tests/output/tax_pdf_fixture.h"

namespace quillforge {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// "Sect(P(one two) Table(...))" from an indented tree. Spans and attributes are left out.
std::string Outline(std::string_view tree) {
  std::string outline;
  // Indents of the nodes whose bracket is still open, growing from bottom to top, since a node
  // closes those at its own indent or deeper before it is pushed.
  std::vector<size_t> open;
  const auto close_to = [&](size_t indent) {
    for (; !open.empty() && open.back() >= indent; open.pop_back()) outline += ')';
  };
  for (const std::string_view line : Split(tree, "\n")) {
    const std::string_view node = TrimLeft(line);
    if (node.empty() || node.front() == '/' || node.starts_with("Document")) continue;
    // The indent is what TrimLeft took off. A node at indent 4 closes an open one at 4 or 6, but
    // not its parent at 2.
    close_to(line.size() - node.size());
    // Skipped after the closing, so that a span still ends the siblings before it, while its text,
    // which is indented deeper, falls to the span's parent.
    if (node.starts_with("Span")) continue;
    if (!outline.empty() && outline.back() != '(') outline += ' ';
    if (node.front() == '"') {
      outline += Trim(node, "\" ");
    } else if (node.starts_with("Object")) {
      // An object reference, such as a link's annotation, has no text to show, so a sign stands
      // for it.
      outline += '@';
    } else {
      // Cuts off whatever follows the name, so "TH <1_2>" becomes "TH(".
      outline.append(node.substr(0, node.find_first_of(" :"))) += '(';
      open.push_back(line.size() - node.size());
    }
  }
  close_to(0);
  return outline;
}

// Draws on a tagged document whose form ABC has the records given to Start. A test calls Start
// once, draws with Item and Phrase, and then calls Structure, which ends the document and makes
// its file readable to the outside tools.
class PdfTagging : public test::TaxPdfFixture {
 protected:
  // Records without an index are numbered from 1.
  void Start(std::vector<AccessFieldInfo> records, Language language = Language::kEnglish) {
    for (size_t i = 0; i < records.size(); ++i) {
      if (records[i].reading_order == 0) records[i].reading_order = static_cast<uint16_t>(i + 1);
    }
    // The archive must carry the tax type and year now in force and be on disk before NextPage
    // loads the records from it.
    sample::AccessibilityWriter archive(g_iTaxType, g_iTaxYear);
    archive.AddForm("ABC", language, records);
    archive.WriteTo(folder_.path());
    pdf_.SetLanguage(language);
    pdf_.SetTagged(true);
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(pdf_.StartDocument(""));
    NextPage();
  }

  void NextPage() {
    // The name ends in white space and holds a brace. The first test below expects the brace to be
    // kept and the white space to be trimmed.
    ASSERT_TRUE(pdf_.StartPage(false, "Income} \r\n"));
    // Records are loaded and phrases begun for each page, after the page has started and before
    // anything is drawn on it.
    pdf_.LoadFormRecords("ABC", pdf_.language());
    tagger().BeginPhrases();
    target_.SelectFont({.code = "H10"});
  }

  PageTagger& tagger() { return target_.tagger(); }

  // Each run goes 1200 units below the one before, so the first stands at 3200 and no two overlap.
  void Run(std::string_view text) { target_.DrawText({{3000, y_ += 1200}, text}); }

  // The tag lasts for one run. Index 0 stands for text without a record, since Start numbers the
  // records from 1.
  void Item(uint16_t index, std::string_view text) {
    const TaggedField field(tagger(), index);
    Run(text);
  }

  // The pieces form one value: inside a table row they share a cell, while the next phrase moves
  // on to the next cell.
  void Phrase(uint16_t index, const std::vector<std::string_view>& pieces) {
    tagger().BeginDataPhrase();
    for (const std::string_view piece : pieces) Item(index, piece);
    tagger().EndDataPhrase();
  }

  // Ends the document, which must conform and must have been written without an error.
  std::string Structure() {
    // The document is ended first, so that errors raised while it is being written are in the
    // trace too.
    Finish();
    EXPECT_THAT(trace_.lines(), IsEmpty());
    const test::ToolResult verdict = test::CheckPdfUa(path());
    EXPECT_EQ(verdict.status, 0) << verdict.output;
    return Outline(Read({"pdfinfo", "-struct-text", "FILE"}));
  }

  int y_ = 2000;
};

// Without records the indexes 4 and 5 find nothing, and the table row has no table to belong to,
// so the text stays in one paragraph with the picture inside it.
TEST_F(PdfTagging, APageWithoutRecordsIsOneParagraph) {
  Start({});
  Item(4, "one");
  DrawPicture({9000, y_}, "Arrow");
  tagger().BeginTableRow();
  Item(0, "two");
  Phrase(5, {"three"});
  EXPECT_EQ(Structure(), "Sect(P(one Figure() two three))");
  EXPECT_THAT(Objects(), HasSubstr("\"u:Income}\""));
}

TEST_F(PdfTagging, LateValuesAreReadInTheirPlaces) {
  // Slots give the reading order, whatever the order of drawing: the sixth record is drawn after
  // "step" but has slot 3, and is read between slots 2 and 4. A heading may go one level deeper
  // than the last one, so the H2 before any H1 and the H3 right after the H1 become paragraphs.
  Start({{.slot = 0, .heading_level = 2},
         {.slot = 1, .heading_level = 1},
         {.slot = 2, .heading_level = 3},
         {.slot = 4, .heading_level = 2},
         {.slot = 5, .heading_level = 3},
         {.slot = 3},
         {.slot = 2},
         {.slot = 0, .page_number = true},
         {.slot = 6, .french = true}});
  uint16_t index = 0;
  for (const char* text : {"early", "title", "name", "part", "step"}) Item(++index, text);
  // Text without a record joins what was drawn last, here the heading "step".
  Item(0, "on");
  Phrase(6, {"value"});
  Phrase(7, {"Zoe"});
  // A page number is read where it is drawn. Its slot 0 does not take it back to "early".
  Item(8, "Page 1 of 2");
  Item(9, "mot");
  EXPECT_EQ(Structure(),
            "Sect(P(early) H1(title) P(name Zoe) P(value) H2(part) H3(step on) P(Page 1 of 2) "
            "P(mot))");
  EXPECT_EQ(test::CountOf(Objects(), "\"/Lang\": \"u:fr-CA\""), 1);
}

TEST_F(PdfTagging, BuildsLists) {
  // A label with no list started before it is plain text, as "stray" shows. The fourth record
  // starts a second list although the first was never ended explicitly.
  Start({{.slot = 0, .list_label = true},
         {.slot = 1, .text = "{blob}", .list_start = true, .list_label = true},
         {.slot = 1, .list_value = true},
         {.slot = 2, .list_start = true, .list_value = true},
         {.slot = 3, .text = "Status~Single", .list_value = true}});
  Item(1, "stray");
  {
    // One field spans the blank run and the picture, so that both together become a single bullet
    // label.
    const TaggedField bullet(tagger(), 2);
    Run("  ");
    DrawPicture({3000, y_}, "Dot");
  }
  // These follow the label's record, but are not the label.
  Item(0, "a)");
  DrawPicture({9000, y_}, "Logo");
  Item(3, "first");
  Item(4, "Married");
  Item(5, "X");
  // The first bracket after "a" belongs to the drawn text "a)". The logo is drawn in the middle of
  // the first list but is read after it, so that it does not break the list apart.
  EXPECT_EQ(Structure(),
            "Sect(P(stray) L(LI(Lbl(•) Lbl(a)) LBody(first))) Figure() "
            "L(LI(LBody(Married)) LI(LBody() LBody(X))))");
  // The reader above leaves out what stands beside the page.
  EXPECT_THAT(Content(), HasSubstr("Status option Single Selected"));
  const std::string attributes = Read({"pdfinfo", "-struct", "FILE"});
  EXPECT_THAT(attributes, HasSubstr("/ListNumbering /Disc"));
  EXPECT_THAT(attributes, HasSubstr("/ListNumbering /None"));
}

TEST_F(PdfTagging, GivesAlternativeTextsInTheDocumentsLanguage) {
  Start({{.slot = 0, .line_number = true},
         {.slot = 1, .government_use = true},
         {.slot = 2, .id = 9, .text = std::string("État~Marié"_cp1252)},
         {.slot = 3, .silent = true},
         {.slot = 4}},
        Language::kFrench);
  uint16_t index = 0;
  // The last text is in Windows-1252, where \xE9 is é. It must come out as UTF-8 with its braces
  // intact.
  for (const char* text : {"150", "12", "X", "hushed", "\xE9t\xE9 } {\\"}) Item(++index, text);
  DrawPicture({9000, 9000}, "logo.png");
  // A picture from a file or from memory has no row of the image table to describe it.
  const std::optional<int> picture =
      target_.LoadRawImage({.size = {4, 4}, .bytes = Bytes(4 * 4 * 3, 0x80)});
  ASSERT_TRUE(picture);
  target_.DrawLoadedImage({.handle = *picture, .top_left = {9000, 12000}, .pixel_rows = 4});
  // Called for its checks and because it writes the file that Objects reads. The outline itself is
  // of no interest here.
  Structure();

  const std::string objects = Objects();
  // The picture's name loses its extension, so "logo.png" is described as "logo", and the picture
  // loaded from memory gets the general word "Image".
  for (const char* alt : {"Numéro de Ligne 150", "Utilisation gouvernementale uniquement 12",
                          "État option Marié Sélectionné", "été } {", "\"u:logo\"", "\"u:Image\"",
                          "Déclaration de revenus", "FR-CA"}) {
    EXPECT_THAT(objects, HasSubstr(alt));
  }
  EXPECT_THAT(objects, Not(HasSubstr("hushed")));
}

TEST_F(PdfTagging, ALinkEndsWithItsAddressItsRecordOrItsPage) {
  // Each of the three links ends in a different way: the first at text without a record, the
  // second at the next record, and the third at the end of its page.
  Start({{.slot = 0, .link = true}, {.slot = 1, .link = true}, {.slot = 2, .link = true}});
  Item(1, "See https://a.example/");
  Item(1, "{x}.html");
  Item(0, "today");
  Item(2, "https://b.example");
  Item(3, "https://c.example");
  NextPage();
  Item(0, "plain");
  // A link gets one annotation for each run, so the first, drawn in two runs, shows two signs,
  // though both runs make up a single address.
  EXPECT_EQ(Structure(),
            "Sect(P(Link(See https://a.example/ {x}.html @ @) today) P(Link(https://b.example @)) "
            "P(Link(https://c.example @))) Sect(P(plain))");
  const std::string objects = Objects();
  for (const char* url : {"a.example/{x}.html", "b.example", "c.example"}) {
    EXPECT_THAT(objects, HasSubstr("\"/URI\": \"u:https://" + std::string(url) + "\""));
  }
}

TEST_F(PdfTagging, AFixedTableKeepsEveryValueInItsColumn) {
  // No record names column 0 of the head or column 1 of the body. Those cells must still exist,
  // empty, or the values after them would move to the left.
  Start({{.id = 1, .row = 0, .column = 1, .table_start = true, .table_header = true},
         {.row = 0, .column = 2, .table_header = true},
         {.row = 1, .column = 0, .row_header = true},
         {.id = 4, .row = 1, .column = 2},
         {.row = 2, .column = 2, .table_end = true},
         {.slot = 1}});
  Item(1, "B");
  Item(2, "C");
  Item(3, "Wages");
  Item(4, "$");
  {
    // The parts are tagged again inside a field with the same index, and must stay in one cell
    // instead of opening three.
    const TaggedField amount(tagger(), 5);
    for (const char* part : {"12", ".", "34"}) Item(5, part);
  }
  Item(6, "note");
  // Drawn after the table has ended and a note has followed, yet it still joins the "$" in the
  // cell its record names.
  Phrase(4, {"late"});
  EXPECT_EQ(Structure(),
            "Sect(Table(THead(TR(TH() TH(B) TH(C))) "
            "TBody(TR(TH(Wages) TD() TD($ late)) TR(TD() TD() TD(12 . 34)))) P(note))");
  // The ID of a header cell is left out of the outline, so it is looked up in the full tree.
  EXPECT_THAT(Read({"pdfinfo", "-struct", "FILE"}), HasSubstr("TH <1_2>"));
}

// A damaged record must not fill its row with empty cells up to the column it names.
TEST_F(PdfTagging, AColumnBeyondAnyPageIsReadOutsideTheTable) {
  // Column 127 is the last one accepted. Both 128 and 32767, the largest 16-bit value, fall
  // outside.
  Start({{.row = 0, .column = 0, .table_start = true, .table_header = true},
         {.row = 1, .column = 127},
         {.row = 2, .column = 128},
         {.row = 3, .column = 32767},
         {.slot = 1}});
  uint16_t index = 0;
  for (const char* text : {"Head", "last", "beyond", "far", "note"}) Item(++index, text);
  const std::string structure = Structure();
  const std::string body = structure.substr(structure.find("TBody("));
  // Columns 0 to 127 make 128 cells, 127 of them empty. The two rejected records add no cell and
  // no row.
  EXPECT_EQ(test::CountOf(body, "TD("), 128) << structure;
  EXPECT_THAT(body, testing::EndsWith(" TD(last)))) P(beyond far) P(note))"));
}

TEST_F(PdfTagging, ASplitTableFindsItsRowsAgain) {
  // The body is drawn column by column, a1 and a2 before b1 and b2, so each value has to go back
  // to the row its record names. The flag stands on the first record alone.
  Start({{.row = 0, .column = 0, .table_start = true, .table_header = true, .split_table = true},
         {.row = 0, .column = 1, .table_header = true},
         {.row = 1, .column = 0},
         {.row = 2, .column = 0},
         {.row = 1, .column = 1},
         {.row = 2, .column = 1, .table_end = true},
         {.slot = 1}});
  uint16_t index = 0;
  for (const char* text : {"A", "B", "a1", "a2", "b1", "b2", "note"}) Item(++index, text);
  EXPECT_EQ(
      Structure(),
      "Sect(Table(THead(TR(TH(A) TH(B))) TBody(TR(TD(a1) TD(b1)) TR(TD(a2) TD(b2)))) P(note))");
}

TEST_F(PdfTagging, LoopRowsRunOverPages) {
  Start({{.row = 0, .column = 0, .table_start = true, .table_header = true},
         {.row = 0, .column = 1, .table_header = true},
         {.row = 1, .column = 1},
         {.slot = 1}});
  Item(1, "Payer");
  Item(2, "Amount");
  tagger().EndTableHead();
  tagger().BeginTableRow();
  // Text in a row but outside a phrase takes no cell. It is missing from the structure, and the
  // last check finds it on the page.
  Item(0, "dollars");
  Phrase(0, {"Acme", "Ltd"});
  // Without a record the phrase takes the next free column, here 1. In the next row, record 3
  // names column 1 itself, which leaves an empty cell for the payer.
  Phrase(0, {"10"});
  tagger().BeginTableRow();
  Phrase(3, {"20"});  // the payer is blank
  tagger().EndTable();
  Item(4, "continued");

  // The table is drawn here with neither EndTableHead nor EndTable: the first row ends the head,
  // and the end of the page ends the table. The repeated head starts a table of its own.
  NextPage();
  Item(1, "Payer");
  Item(2, "Amount");
  tagger().BeginTableRow();
  Phrase(0, {"Bolt"});
  Phrase(3, {"30"});
  NextPage();
  Item(0, "end");

  const std::string head = "Sect(Table(THead(TR(TH(Payer) TH(Amount))) ";
  EXPECT_EQ(Structure(), head + "TBody(TR(TD(Acme Ltd) TD(10)) TR(TD() TD(20)))) P(continued)) " +
                             head + "TBody(TR(TD(Bolt) TD(30))))) Sect(P(end))");
  EXPECT_THAT(Text(), HasSubstr("dollars"));
}

// A total drawn after the rows, with no record of its own, is read in the paragraph of the last
// value's slot; where that slot is the page's heading, in a paragraph of its own.
TEST_F(PdfTagging, TextAfterATableIsReadAsAParagraph) {
  Start({{.slot = 0, .heading_level = 1},
         {.slot = 1, .row = 0, .column = 0, .table_start = true, .table_header = true},
         {.slot = 1, .row = 0, .column = 1, .table_header = true},
         {.slot = 2, .row = 1, .column = 1},
         {.slot = 0, .row = 1, .column = 1},
         {.slot = 2}});
  // The value's record decides where the total goes. Record 4 has slot 2, which "note" shares, so
  // the total and the note form one paragraph. Record 5 has slot 0, that of the heading "Gifts",
  // which must not take in the total.
  const auto draw_table = [&](uint16_t value, std::string_view total) {
    Item(1, "Gifts");
    Item(2, "Payer");
    Item(3, "Amount");
    tagger().EndTableHead();
    tagger().BeginTableRow();
    Phrase(0, {"Acme"});
    Phrase(value, {"10"});
    tagger().EndTable();
    Item(0, total);
    Item(0, "10");
  };
  draw_table(4, "Carried forward");
  Item(6, "note");
  NextPage();
  draw_table(5, "Grand total");

  const std::string table = "Table(THead(TR(TH(Payer) TH(Amount))) TBody(TR(TD(Acme) TD(10))))";
  EXPECT_EQ(Structure(), "Sect(H1(Gifts) " + table +
                             " P(Carried forward 10 note)) Sect(H1(Gifts) " + table +
                             " P(Grand total 10))");
  Read({"qpdf", "--check", "FILE"});
}

TEST_F(PdfTagging, ACellOpenedAheadOfARowsValuesStaysEmpty) {
  Start({{.row = 0, .column = 0, .table_start = true, .table_header = true},
         {.row = 0, .column = 1, .table_header = true},
         {.slot = 1}});
  Item(1, "Payer");
  Item(2, "Amount");
  tagger().EndTableHead();
  tagger().OpenCell();  // outside a row: nothing to open
  tagger().BeginTableRow();
  // Takes column 0 and leaves it empty, so the phrase that follows lands in column 1.
  tagger().OpenCell();
  Phrase(0, {"20"});
  tagger().EndTable();
  EXPECT_EQ(Structure(), "Sect(Table(THead(TR(TH(Payer) TH(Amount))) TBody(TR(TD() TD(20)))))");
}

TEST_F(PdfTagging, DecorationsAndRulesAreArtifacts) {
  Start({{.heading_level = 1}, {.slot = 1}});
  {
    // Everything drawn while this lives is left out of the structure, except for the outlined
    // word. The line and the rectangle further down are left out without it.
    const DecorativeContent decorative(tagger());
    target_.SelectFont({.code = "HU10"});
    Run("header");
    target_.DrawTurnedText({{1000, 30000}, "margin", "H8", 90});
    DrawPicture({9000, 9000}, "Mark");
    // An outlined word says what the page is, and is read wherever it is drawn.
    target_.DrawOutlinedText({{24000, 12000}, "DRAFT", "RB80", 30, TextAnchor::kMiddle}, 50);
  }
  target_.DrawLine({0, 0}, {900, 0}, {.dotted = true});
  target_.FillRect({0, 0, 900, 900}, kRgbBlack);
  Item(1, "title");
  target_.DrawOutlinedText({{24000, 32000}, "COPY", "RB80", 30, TextAnchor::kMiddle}, 50);
  EXPECT_EQ(Structure(), "Sect(P(DRAFT) H1(title) P(COPY))");
  EXPECT_THAT(Text(), testing::AllOf(HasSubstr("header"), HasSubstr("margin")));
}

// Records that contradict each other may spoil the structure, but not the page or its conformance.
TEST_F(PdfTagging, NoRecordsHideText) {
  // A fixed seed gives the same records and events on every run, so a failure can be repeated. The
  // upper 16 bits are used because the low bits of such a generator repeat after a few steps.
  uint32_t state = 1;
  const auto below = [&state](int limit) {
    state = state * 1664525 + 1013904223;
    return static_cast<int16_t>((state >> 16) % limit);
  };
  std::vector<AccessFieldInfo> records(60);
  for (AccessFieldInfo& record : records) {
    // Slots run from -5 to 64, and rows and columns from -1 to 2, so that negative, repeated and
    // missing places all occur. Braced initializers are evaluated from left to right, which keeps
    // the sequence fixed.
    record = {.slot = static_cast<int16_t>(below(70) - 5),
              .id = below(2),
              .heading_level = below(4) == 0 ? below(4) : 0,
              .row = static_cast<int16_t>(below(4) - 1),
              .column = static_cast<int16_t>(below(4) - 1)};
    for (bool* flag : {&record.list_start, &record.list_label, &record.list_value, &record.link,
                       &record.table_start, &record.table_end, &record.table_header,
                       &record.row_header, &record.split_table}) {
      *flag = below(4) == 0;
    }
  }
  Start(records);

  constexpr int kPages = 40;
  constexpr int kRunsPerPage = 40;
  // The height goes back to 2000 before each new page, so 40 runs end at 50000, within the page
  // height of 64000. NextPage also runs after the last round and leaves an empty page at the end.
  for (int page = 0; page < kPages; ++page, y_ = 2000, NextPage()) {
    for (int run = 0; run < kRunsPerPage; ++run) {
      const int event = below(20);
      if (event == 0) tagger().BeginTableRow();
      if (event == 1) tagger().EndTableHead();
      if (event == 2) tagger().EndTable();
      if (event == 3) tagger().SelectTable();
      if (event == 4) DrawPicture({30000, y_}, "");
      // Indexes run from 0 to 63 but there are 60 records, so 0 and 61 to 63 stand for text
      // without a record.
      below(2) == 0 ? Item(below(64), "word") : Phrase(below(64), {"word"});
    }
  }
  Structure();
  // Each run draws the word once, so 40 pages of 40 runs must show it 1600 times, whatever the
  // records say.
  EXPECT_EQ(test::CountOf(Text(), "word"), kPages * kRunsPerPage);
}

}  // namespace
}  // namespace quillforge
