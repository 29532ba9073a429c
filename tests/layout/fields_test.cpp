/*
 * Loads print queues whose records fill the fields of a form and compares the pages that come out.
 * A test describes the form through `xml` or `grid`, puts it into the forms file with AddXmlField
 * or AddGridField, calls Load, and reads the result with Values, Sections or Phrases for phrase
 * pages and with Rows for grid pages. The two kinds of form align, cut and join values
 * differently, so several rules are tested on both. HeaderFieldsTest adds fields whose values come
 * from the TZZ form in the queue instead of from records of the form itself.
 */
#include "foundation/forms/phrase.h"
#include "platform/windows1252.h"
#include "sample/enum_texts_writer.h"
#include "tests/layout/layout_fixture.h"

namespace quillforge::test {
namespace {

class FieldsTest : public LayoutTest {
 protected:
  // Fields 1 to 12 of the types below take one record of each code.
  static constexpr FieldType kTypes[] = {FORMSCENTSCODE,   FORMSCENTSCODE,   FORMSCENTSCODE,
                                         FORMSCENTSCODE,   FORMSSTRINGLCODE, FORMSTICKCODE,
                                         FORMSSTRINGLCODE, FORMSINTEGERCODE, FORMSINTEGERCODE,
                                         FORMSSTRINGLCODE, FORMSSTRINGLCODE, FORMSSTRINGLCODE};

  // Field n gets a record that suits kTypes[n - 1], so both callers can share one queue. Two
  // amounts do not fit in 32 bits: 5,000,000,000 dollars and 5,000,000,001 cents. The `~DYS`
  // inside text 5 is replaced by the same token as field 7, Yes or Oui by the client's language.
  void LoadOneOfEachRecord(Language language) {
    sample::AddToken(forms, "YS", {"Yes", "Oui"});
    // The French text is split after \x82 because a hex escape takes in all hex digits that follow
    // it, and b, e and c are hex digits.
    sample::EnumTextsWriter()
        .AddSet(1, {{.value = 7,
                     .english = "24 Quebec",
                     .french = "24 Qu\x82"
                               "bec"}})
        .Install(folder.path(), g_iTaxType, g_iTaxYear);
    // The numbers 40 and 2 tie the queue's paragraph record to the text passed as the second
    // argument.
    Load(QueueWriter({.language = language})
             .StartForm("F10")
             .Dollars(1, 1234)
             .Cents(2, -123456)
             .Cents(3, 5'000'000'001)
             .Dollars(4, 5'000'000'000)
             .Text(5, "été ~DYS"_cp1252)
             .CheckMark(6)
             .Token(7, "YS")
             .Integer(8, -12)
             .Integer(9, 100000)
             .Enumeration(10, 1, 7)
             .EnumerationWithoutCode(11, 1, 7)
             .Paragraph(12, 40, 2)
             .EndForm(),
         sample::ParagraphRecord(40, 2, "A note"));
  }

  // Puts the whole form into `forms` again with the field just added. Changes to the descriptor,
  // foot or tables of `xml` must therefore come before the last call, or the stored form lacks
  // them.
  void AddXmlField(const FieldRec& field) {
    xml.head.Height(1000).Field(field);
    xml.AddTo(forms);
  }

  // As with AddXmlField, the descriptor and the fixed text of `grid` have to be set before the
  // last call.
  void AddGridField(const GridFieldRec& field) {
    grid.page.Field(field);
    grid.AddTo(forms);
  }

  XmlForm xml{"F10", "Income"};
  GridForm grid{"F10", "Income"};
  // F10 is already open here, so a test appends its field records directly; one that needs another
  // form or client builds its own queue.
  QueueWriter queue = QueueWriter().StartForm("F10");
};

// Fields 1 to 4 have style 2, which gives the commas and the parentheses of a negative amount; the
// integer 100000 has no style and stays without commas.
TEST_F(FieldsTest, EveryRecordPlacesItsValueOnAnXmlForm) {
  for (int i = 1; i <= 12; ++i) {
    AddXmlField({.number = i, .y = i, .type = kTypes[i - 1], .style = i <= 4 ? 2 : 0});
  }
  LoadOneOfEachRecord(Language::kFrench);
  EXPECT_THAT(Values(0), ElementsAre("1,234", "(1,234.56)", "50,000,000.01", "5,000,000,000",
                                     "été Oui"_cp1252, "X", "Oui", "-12", "100000",
                                     "24 Québec"_cp1252, "Québec"_cp1252, "A note"));
  EXPECT_THAT(Errors(), IsEmpty());
}

// The column of an amount is where its dollars end: 1,234 starts at 20 - 5 = 15, and cents and a
// closing parenthesis run on to the right. Integers end at column + width instead, so 100000
// starts at 30 - 6 = 24.
TEST_F(FieldsTest, EveryRecordPlacesItsValueOnAGridForm) {
  for (int i = 1; i <= 12; ++i) {
    AddGridField({.number = i, .row = i, .column = 20, .width = 10, .type = kTypes[i - 1]});
  }
  LoadOneOfEachRecord(Language::kEnglish);
  const Texts rows = Rows(0);
  EXPECT_THAT(Texts(&rows[1], &rows[13]),
              ElementsAre(At(15, "1,234"), At(14, "(1,234.56)"), At(10, "50,000,000.01"),
                          At(7, "5,000,000,000"), At(20, "\x82t\x82 Yes"), At(20, "X"),
                          At(20, "Yes"), At(27, "-12"), At(24, "100000"), At(20, "24 Quebec"),
                          At(20, "Quebec"), At(20, "A note")));
  EXPECT_THAT(Errors(), IsEmpty());
}

// The code in front of a list's item was three characters and a blank until 2006.
TEST_F(FieldsTest, AListItemLosesItsLeadingCodeByTheRuleOfItsYear) {
  // Up to 2006 four characters go whatever they are: "24 Quebec" loses "24 Q", and "24Q" is too
  // short to lose anything. From 2007 the code's own length counts, so "1234 Ontario" loses five
  // characters, while "  5 x" loses its blanks and keeps the 5.
  const struct {
    int tax_year;
    std::string_view stored;
    std::string_view shown;
  } cases[] = {
      {2006, "24 Quebec", "uebec"},  {2006, "24Q", "24Q"},   {2006, "  5 x", "x"},
      {2007, "24 Quebec", "Quebec"}, {2007, "  5 x", "5 x"}, {2007, "1234 Ontario", "Ontario"},
  };
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  for (const auto& c : cases) {
    // Must come before Install and Load, since both take the year from g_iTaxYear.
    const ScopedSettings year({.year = c.tax_year, .data_folder = folder.path()});
    sample::EnumTextsWriter()
        .AddSet(1, {{.value = 7, .english = std::string(c.stored), .french = ""}})
        .Install(folder.path(), g_iTaxType, g_iTaxYear);
    Load(QueueWriter().StartForm("F10").EnumerationWithoutCode(1, 1, 7));
    EXPECT_THAT(Values(0), ElementsAre(std::string(c.shown))) << c.tax_year << " " << c.stored;
  }
}

// The 7 in the field's record is the descriptor's negative_style, used because the amount is below
// zero. The page title is filled with blanks to 35 characters (9 + 26), and the field tags keep
// the raw -123456 cents, not the shaped text.
TEST_F(FieldsTest, APhrasePageHoldsItsFrameAndEachFieldsDescription) {
  xml.desc.origin = {10, 20};
  xml.desc.negative_style = 7;
  xml.foot.Height(300);
  AddXmlField({.number = 1,
               .x = 700,
               .y = 90,
               .type = FORMSDOLLARCODE,
               .width = 900,
               .style = 2,
               .colour = 1,
               .font = sample::Font('T', 9.5, "BI"),
               .access_index = 4});
  Load(queue.Title("Own title").Cents(1, -123456).EndForm());
  EXPECT_THAT(Phrases(0),
              ElementsAre("~S10,20,1000,1000", "~O0,0~PF10E1", "~O0,0~pH",
                          "~DD700,90,4,900,7,6,4,TB I9.5~DT-1,234.56", "~O0,10160~pF", "~Z"));
  EXPECT_EQ(pages()[0].title, "Own title" + At(26, ""));
  EXPECT_EQ(pages()[0].field_tags.list(), "^a1^c-123456^j1^z");
}

TEST_F(FieldsTest, GridValuesAreShapedByTheirField) {
  // The field covers columns 20 to 29. A centred "abc" has 7 blanks to share and gets 4 of them in
  // front; right-aligned it starts at 30 - 3 = 27. Text that is too long keeps its first ten
  // characters even when right-aligned, but the written-out date runs past the width uncut.
  const struct {
    FieldType type;
    int picture;
    std::string text;
    std::string row;
  } cases[] = {
      {FORMSSTRINGLCODE, 0, "abcdefghijkl", At(20, "abcdefghij")},
      {FORMSSTRINGCCODE, 0, "abc", At(24, "abc")},
      {FORMSSTRINGRCODE, 0, "abc", At(27, "abc")},
      {FORMSSTRINGRCODE, 0, "abcdefghijkl", At(20, "abcdefghij")},
      {FORMSSTRINGLCODE, 52, "K1A0B1", At(20, "K1A 0B1")},
      {FORMSDATECODE, 19, "05-01-2023", At(20, "January 5, 2023")},
      {FORMSDATECODE, 19, "|none", At(25, "|none")},
      {FORMSSTRINGLCODE, 0, "\x91", ""},
  };
  int row = 0;
  for (const auto& c : cases) {
    ++row;
    // The last case expects an empty row, which proves something only if there was text to clear.
    // Column 40 lies outside the field, so the whole row has to be wiped.
    if (c.row.empty()) grid.page.Text(row, 40, "erased");
    AddGridField({.number = row,
                  .row = row,
                  .column = 20,
                  .width = 10,
                  .type = c.type,
                  .picture = c.picture});
    queue.Text(row, c.text);
  }
  Load(queue);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Rows(0)[i + 1], cases[i].row) << i;
}

// A grid page is one run of cells, so a write past either end of a row would land in its
// neighbour. The seven characters of 123,456 would have to start at column -5 to end at column 2;
// they start at 0 instead. The date is cut at the right edge.
TEST_F(FieldsTest, AGridWriteStaysInItsRowAndKeepsTheFirstDigits) {
  AddGridField({.number = 1, .row = 2, .column = 2, .type = FORMSCENTSCODE});
  AddGridField({.number = 2, .row = 61, .column = 85, .type = FORMSDATECODE, .picture = 19});
  Load(queue.Cents(1, 12345678).Text(2, "05-01-2023"));
  EXPECT_EQ(Rows(0)[1], "");
  EXPECT_EQ(Rows(0)[2], "123,456.78");
  EXPECT_EQ(Rows(0)[61], At(85, "January 5,"));
}

// Statements are no exception: their descriptor names the separators, as any form's does.
TEST_F(FieldsTest, AStatementsAmountsTakeTheStyleOfItsDescriptor) {
  grid.desc.page_kind = 10;
  grid.desc.amount_style = 1;
  AddGridField({.number = 1, .row = 2, .column = 20, .width = 10, .type = FORMSCENTSCODE});
  Load(queue.Cents(1, 123456));
  EXPECT_EQ(Rows(0)[2], At(7, "1234,56"));
}

// With picture 2 the text gets two rows and "third" is dropped; the paragraph, without a picture,
// gets all three. Lines are cut to the field's width, and blanks at a line's end go before it is
// aligned: "bc" starts at 10 + 6 - 2 = 14.
TEST_F(FieldsTest, LinesOfAGridTextOrParagraphTakeARowEachAndAreConverted) {
  AddGridField({.number = 1, .row = 3, .width = 5, .type = FORMSSTRINGLCODE, .picture = 2});
  AddGridField({.number = 2, .row = 7, .column = 10, .width = 6, .type = FORMSSTRINGRCODE});
  Load(queue.Text(1, "é one\nÉ second\nthird"_cp1252).Paragraph(2, 5, 1),
       sample::ParagraphRecord(5, 1, "é a\nlonger line\nbc  \n"_cp1252));
  const Texts rows = Rows(0);
  EXPECT_THAT(Texts(&rows[3], &rows[11]),
              ElementsAre("\x82 one", "\x90 sec", "", "", At(13, "\x82 a"), At(10, "longer"),
                          At(14, "bc"), ""));
}

// The e-file documents and the Quebec barcodes read the same letters from the queue.
TEST_F(FieldsTest, AnXmlFormShowsTheQueuesTextInWindowsCharacters) {
  // Even \x02 is a letter here, À, so control characters cannot be thrown out before the
  // conversion.
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  Load(queue.Text(1, "C\x93t\x82, \x02 nous, \x90t\x82").EndForm());
  EXPECT_THAT(Values(0), ElementsAre("Côté, À nous, Été"_cp1252));
}

// Outside a table the lines are joined with blanks and then cut: "e f g h i" becomes "e f g h" at
// length 7. Inside one, each line opens a table line. Paragraph 6 is asked for first but stored
// second, so the lookup goes by number and not by position.
TEST_F(FieldsTest, LinesOfAnXmlTextOrParagraphAreJoinedOrBecomeTableLines) {
  xml.AddTable(1).line.Height(200).Field({.number = 2, .type = FORMSSTRINGLCODE});
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  AddXmlField({.number = 3, .x = 10, .type = FORMSSTRINGLCODE, .length = 7});
  Load(queue.Text(1, "12 Main St\nOttawa")
           .Paragraph(3, 6, 1)
           .OpenTable(1)
           .Text(2, "a\nb")
           .Paragraph(2, 5, 1),
       sample::ParagraphRecord(5, 1, "c\nd") + sample::ParagraphRecord(6, 1, "e\nf\ng h i"));
  EXPECT_THAT(Sections(0),
              ElementsAre("~pH 12 Main St Ottawa e f g h", "~TL1 a", "~TL2 b", "~TL3 c", "~TL4 d"));
  EXPECT_EQ(Values(0)[1], "e f g h");
}

// A table text opens at most 20 lines, and the twentieth takes what is left, "20 21 22". With the
// head that makes 21 sections.
TEST_F(FieldsTest, TheLastLineOfALongTextKeepsItsRest) {
  xml.AddTable(1).line.Height(200).Field({.number = 2, .type = FORMSSTRINGLCODE});
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  std::string text;
  for (int line = 1; line <= 22; ++line) text += std::to_string(line) + "\n";
  Load(queue.Text(1, text).OpenTable(1).Text(2, text));
  const Texts sections = Sections(0);
  ASSERT_EQ(sections.size(), 21U);
  EXPECT_EQ(sections.front(), "~pH 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22");
  EXPECT_EQ(sections[19], "~TL19 19");
  EXPECT_EQ(sections.back(), "~TL20 20 21 22");
}

// A tilde in the data is stored as `~=`, otherwise "a~Zb" would end the page in mid-value. The
// date's records come from its style, not from the data, and stay as they are.
TEST_F(FieldsTest, OnlyPicturesPutRecordsIntoAValue) {
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  AddXmlField({.number = 2, .type = FORMSDATECODE, .style = 34});
  Load(queue.Paragraph(1, 5, 1).Text(2, "05-01-2023"), sample::ParagraphRecord(5, 1, "a~Zb"));
  EXPECT_THAT(Values(0), ElementsAre("a~=Zb", "~DJ2~DX360~DT2023~DX540~DT01~DX360~DT05"));
}

TEST_F(FieldsTest, LongValuesStayOneRecordAndAFullPageLosesNone) {
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  for (int i = 0; i < 40; ++i) queue.Text(1, std::string(3000, 'w'));
  Load(queue.StartForm("F10").Text(1, "next"));
  ASSERT_EQ(Values(0).size(), 40U);
  // The record's size counts the DT without its tilde and the closing zero.
  EXPECT_EQ(("DT" + Values(0).back() + '\0').size(), kMaxPhraseRecord);
  EXPECT_THAT(Values(1), ElementsAre("next"));
}

// Both texts go to field 1, so the suppression is used up by the next record and does not stick to
// the field number.
TEST_F(FieldsTest, SuppressionSkipsOneField) {
  AddXmlField({.number = 1, .type = FORMSSTRINGLCODE});
  Load(queue.SuppressNextField().Text(1, "hidden").Text(1, "shown"));
  EXPECT_THAT(Values(0), ElementsAre("shown"));
  EXPECT_THAT(Errors(), IsEmpty());
}

// Only the first IC, between the two numbers, becomes bold; the one at the end stays plain.
TEST_F(FieldsTest, AccountLettersOfTheQuebecCorporationReturnAreBold) {
  g_iTaxType = TaxType::kT2;
  xml.code = "Y01";
  AddXmlField({.number = 1040, .type = FORMSSTRINGLCODE});
  Load(QueueWriter().StartForm("Y01").Text(1040, "12 IC 0001 IC"));
  EXPECT_THAT(Values(0), ElementsAre("12 {b}IC{/b} 0001 IC"));
}

// Column 90 plus width 10 runs past the row's end. A text sent to an integer field is reported yet
// still placed, right-aligned at 9 + 5 - 1 = 13.
TEST_F(FieldsTest, WhatCannotBePlacedIsReported) {
  AddGridField({.number = 1, .row = 1, .column = 90, .width = 10, .type = FORMSSTRINGLCODE});
  AddGridField({.number = 2, .row = 2, .type = FieldType{99}});
  AddGridField({.number = 3, .row = 3, .column = 9, .width = 5, .type = FORMSINTEGERCODE});
  Load(queue.Text(1, "a").Text(2, "b").Text(3, "c").Text(4, "d").CloseTable());
  EXPECT_THAT(Errors(),
              ElementsAre("Field off page", "Field type mismatch 1", "Field type mismatch 3",
                          "Field does not exist on form", "Close table on non-table form"));
  EXPECT_EQ(tax_return->error_count(), 5);
  EXPECT_EQ(Rows(0)[3], At(13, "c"));
}

// The queue opens with TZZ, whose values feed the fields marked header_field on F10. The form's
// descriptor has to be marked as well.
class HeaderFieldsTest : public FieldsTest {
 protected:
  HeaderFieldsTest() {
    sample::AddGlobalsForm(forms);
    xml.desc.header_fields = grid.desc.header_fields = true;
    queue = QueueWriter().StartForm("TZZ").Text(1, "ABC").Cents(2, 12345).Integer(3, 77);
    queue.Text(4, "05-01-2023").Text(19941, "print only").StartForm("F10");
  }
};

// TZZ has no value 5, so that row stays blank, but the field is still listed. An entry holds type,
// number, row, column, width and picture.
TEST_F(HeaderFieldsTest, AGridFormShowsTheGlobalsAndListsItsFields) {
  const FieldType types[] = {FORMSSTRINGCCODE, FORMSCENTSCODE, FORMSINTEGERCODE, FORMSDATECODE,
                             FORMSSTRINGLCODE};
  for (int i = 1; i <= 5; ++i) {
    AddGridField({.number = i,
                  .row = i,
                  .column = 40,
                  .width = 10,
                  .type = types[i - 1],
                  .picture = 4,
                  .header_field = true});
  }
  Load(queue);
  const Texts rows = Rows(0);
  EXPECT_THAT(Texts(&rows[1], &rows[6]),
              ElementsAre(At(44, "ABC"), At(37, "123.45"), At(48, "77"), At(40, "2023-01-05"), ""));
  const auto list = tax_return->ReadHeaderFields(0);
  ASSERT_EQ(list.size(), 5U);
  EXPECT_EQ(list[1], (HeaderFieldEntry{FORMSCENTSCODE, 2, 2, 40, 10, 4}));
}

TEST_F(HeaderFieldsTest, TheyStandOnceOnEachPageAndStartNoLine) {
  xml.AddTable(1)
      .line.Height(4000)
      .Field({.number = 3, .x = 10, .type = FORMSINTEGERCODE, .header_field = true})
      .Field({.number = 9, .x = 20, .type = FORMSSTRINGLCODE});
  AddXmlField({.number = 1, .x = 5, .y = 100, .type = FORMSSTRINGLCODE, .header_field = true});
  Load(queue.OpenTable(1).Text(9, "a").Text(9, "b").Text(9, "c"));
  EXPECT_THAT(Sections(0), ElementsAre("~pH ABC", "~TL1 a 77", "~TL2 b 77"));
  EXPECT_THAT(Sections(1), ElementsAre("~pH ABC", "~TL3 c 77"));
  const auto list = tax_return->ReadHeaderFields(1);
  ASSERT_EQ(list.size(), 5U);
  EXPECT_EQ(list[0], (HeaderFieldEntry{FORMSSTRINGLCODE, 1, 17, 5, 7995, 83}));
  EXPECT_EQ(list[4], (HeaderFieldEntry{6, 1, 1000, 0, 8000, 4000}));
}

// The same queue is loaded twice; return_data alone decides whether field 19941 appears.
TEST_F(HeaderFieldsTest, OneGlobalStaysOffEnglishScreens) {
  AddXmlField({.number = 19941, .type = FORMSSTRINGLCODE, .header_field = true});
  Load(queue);
  EXPECT_THAT(Values(0), IsEmpty());
  options.return_data = true;
  Load(queue);
  EXPECT_THAT(Values(0), ElementsAre("print only"));
}

}  // namespace
}  // namespace quillforge::test
