/*
 * Checks which forms of a queue become pages, in which language, and what is left when a form is
 * missing, damaged or borrows its layout from another. Each test fills `forms`, loads a queue and
 * looks at the page table, the page contents and the reported errors. LetterFileTest does the same
 * for the LFI form, whose first text names a file that is broken into L13 pages. Most letter tests
 * put F10 behind the letter, so that anything left over would show on its page.
 */
#include <fmt/format.h>

#include "tests/layout/layout_fixture.h"

namespace quillforge::test {
namespace {

using FormsTest = LayoutTest;

// ZAB, M01 and TZ1 are in the forms file but hold data, so their records are passed over without
// an error. E77 and F99 are both absent, yet only F99 is reported. A suppression in front of a
// form's start drops that whole form, which leaves one F10 of two.
TEST_F(FormsTest, DataFormsAndMissingFormsGiveNoPages) {
  for (const char* code : {"ZAB", "M01", "TZ1", "F10"}) GridForm(code, "Form").AddTo(forms);
  QueueWriter queue;
  for (const char* code : {"ZAB", "M01", "TZ1", "E77", "F99"}) {
    queue.StartForm(code).OpenTable(1).Text(1, "a").TablePageBreak().EndForm();
  }
  Load(queue.SuppressNextField().StartForm("F10").EndForm().StartForm("F10"));
  EXPECT_THAT(FormCodes(), ElementsAre("F10"));
  EXPECT_THAT(Errors(), ElementsAre("Form [F99] missing from forms file. Form[F99] Field[0]\n",
                                    "Can't retrieve form"));
}

TEST_F(FormsTest, AFormThatFailsHalfwayLeavesNothingOnTheNextPage) {
  XmlForm broken("F10", "No layout");
  broken.desc.table_columns = 1;
  // Just the H item is stored, so the form is found and begun before its layout turns out to be
  // missing.
  forms.Add("F10H", broken.FieldInfoItem());
  XmlForm("F11", "Whole").AddTo(forms);
  Load(QueueWriter().StartForm("F10").StartForm("F11"));
  ASSERT_THAT(FormCodes(), ElementsAre("F11"));
  EXPECT_THAT(Phrases(0), Not(Contains(HasSubstr("F10"))));
}

// F11 fixes its own language and so ignores the job's French. The letter L01 follows the client,
// not the job. G10 has no French text: its page still counts as French but shows the English
// title.
TEST_F(FormsTest, TheLanguageComesFromTheFormTheJobAndTheClientInThatOrder) {
  XmlForm("F10", "Income", "Revenu").AddTo(forms);
  XmlForm("L01", "Letter", "Lettre").AddTo(forms);
  XmlForm english_only("F11", "Rents");
  english_only.desc.language = Language::kEnglish;
  english_only.AddTo(forms);
  GridForm("G10", "Only English").AddTo(forms);
  options.forced_language = Language::kFrench;
  Load(QueueWriter().StartForm("F10").StartForm("L01").StartForm("F11").StartForm("G10"));

  // Titles are padded with blanks, hence the one behind "Rents" in its first six characters.
  Texts seen;
  for (const PageEntry& page : pages())
    seen.push_back(LetterOf(page.language) + page.title.substr(0, 6));
  EXPECT_THAT(seen, ElementsAre("FRevenu", "ELetter", "ERents ", "FOnly E"));
  EXPECT_THAT(Errors(), IsEmpty());
}

// The title and form_code stay those of G10, while text, fields and loaded_form_code come from
// K10. Instance 2 and reason 3 are checked together as 2 * 10 + 3.
TEST_F(FormsTest, AClassicFormCanBorrowTheGridAndFieldsOfAnother) {
  GridForm lender("K10", "Lender");
  lender.page.Text(2, 0, "Name")
      .Field({.number = 1, .row = 2, .column = 5, .width = 9, .type = FORMSSTRINGLCODE});
  lender.AddTo(forms);
  GridForm borrower("G10", "Borrower");
  borrower.uses_grid_of = "K10";
  borrower.AddTo(forms);
  Load(QueueWriter().StartForm("G10", 2, 3).Text(1, "Ann"));
  EXPECT_EQ(Rows(0)[2], "Name Ann");
  const PageEntry& page = pages()[0];
  EXPECT_EQ(page.title, "Borrower" + At(27, ""));
  EXPECT_EQ(page.form_code + page.loaded_form_code, "G10K10");
  EXPECT_EQ(page.instance * 10 + page.reason, 23);
}

// The title's length of 31 matters, as it leaves the run of 64 blanks behind it. Taken for a
// reference, that run would cost the form its own "First row".
TEST_F(FormsTest, ARunOf64BlanksIsNoReferenceToAnotherForm) {
  GridForm form("G10", "A title of thirty-one letters..");
  form.page.Text(1, 0, "First row");
  form.AddTo(forms);
  Load(QueueWriter().StartForm("G10"));
  EXPECT_EQ(Rows(0)[1], "First row");
}

// G10 has less content than a grid needs and shows what there is. G11 has none, so its key and 26
// dashes stand in the first row, and it alone is reported.
TEST_F(FormsTest, DamagedGridsStillTakeTheirPage) {
  GridForm("G10", "Short").AddTo(forms);
  forms.AddBehindKey("G10E", "Short");
  GridForm("G11", "Empty").AddTo(forms);
  forms.AddBehindKey("G11E", "");
  Load(QueueWriter().StartForm("G10").StartForm("G11"));
  EXPECT_EQ(Rows(0)[0], "Short");
  EXPECT_EQ(Rows(1)[0], "G11E" + std::string(26, '-'));
  EXPECT_THAT(Errors(), ElementsAre("Expand forms problem"));
}

// F10 has no French text, and a request for it must fail instead of falling back to English.
TEST_F(FormsTest, ForDrawingAnItemIsReadInExactlyOneLanguage) {
  XmlForm("F10", "Income").AddTo(forms);
  Load(QueueWriter());
  EXPECT_FALSE(tax_return->catalogue().GetFormRecord("F10F"));
  EXPECT_TRUE(tax_return->catalogue().GetFormRecord("F10H"));
  EXPECT_EQ(tax_return->current_form().language, Language::kFrench);
}

class LetterFileTest : public LayoutTest {
 protected:
  // N24 is the form shown when the named file cannot be used; its field 1 takes the file's name.
  LetterFileTest() {
    GridForm stand_in("N24", "Letter not found");
    stand_in.page.Field({.number = 1, .row = 1, .width = 90, .type = FORMSSTRINGLCODE});
    stand_in.AddTo(forms);
    XmlForm("F10", "Next").AddTo(forms);
  }

  void LoadLetter(std::string_view content) {
    Load(
        QueueWriter().StartForm("LFI").Text(1, folder.Write("note.txt", content)).StartForm("F10"));
  }

  std::string Footer() const { return folder.PathOf("note.txt") + "  -  Page {Pagexofy}"; }
};

// Braces and tildes would be read as page codes, so they are replaced. A line holds 509
// characters, which pushes the y onto a line of its own. The form feed behind z moves z itself to
// a new page.
TEST_F(LetterFileTest, LinesAreMadeSafeAndALastLineMayOpenAPage) {
  LoadLetter("a {b}\t~Z\r\n" + std::string(509, 'x') + "y\nz\f");
  ASSERT_THAT(FormCodes(), ElementsAre("L13", "L13", "F10"));
  EXPECT_THAT(Values(0),
              ElementsAre("a {OpenCurly}b{CloseCurly} ~=Z", std::string(509, 'x'), "y", Footer()));
  EXPECT_THAT(Phrases(0)[3], ::testing::StartsWith("~DD150,450,1,7800,1,0,0,C   9.0~DT"));
  EXPECT_THAT(Values(1), ElementsAre("z", Footer()));
}

// Print files end their last page with a form feed, which then opens no page of its own.
TEST_F(LetterFileTest, AFormFeedThatEndsTheFileOpensNoPage) {
  for (const std::string_view end : {"\f", "\f\n", "\f\r\n"}) {
    LoadLetter("a\n\f\nb\n" + std::string(end));
    EXPECT_THAT(FormCodes(), ElementsAre("L13", "L13", "F10")) << end.size();
    EXPECT_THAT(Values(1), ElementsAre("", "b", Footer())) << end.size();
  }
}

TEST_F(LetterFileTest, AFullPageBreaksByItself) {
  std::string text;
  for (int line = 1; line <= 68; ++line) text += fmt::format("line {}\n", line);
  LoadLetter(text);
  EXPECT_EQ(Values(0).size(), 68U);
  EXPECT_THAT(Values(1), ElementsAre("line 68", Footer()));
  EXPECT_THAT(Phrases(1)[3], ::testing::StartsWith("~DD150,300,"));
}

TEST_F(LetterFileTest, AnEmptyFileLeavesNothingBehind) {
  LoadLetter("");
  ASSERT_THAT(FormCodes(), ElementsAre("F10"));
  EXPECT_THAT(Phrases(0), Not(Contains(HasSubstr("L13"))));
}

// Reading /dev/zero would never come to an end, so the kind of file has to be checked before its
// content is read.
TEST_F(LetterFileTest, WhatIsNoRegularFileIsNamedOnTheStandInForm) {
  Load(QueueWriter().StartForm("LFI").Text(1, "/dev/zero"));
  ASSERT_THAT(FormCodes(), ElementsAre("N24"));
  EXPECT_EQ(Rows(0)[1], "/dev/zero");
}

}  // namespace
}  // namespace quillforge::test
