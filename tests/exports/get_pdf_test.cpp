/*
 * Asks GetPDF for documents and reads the returned bytes back as a PDF, checking page texts,
 * outline, document information, structure, paper and compressed streams. Tests that expect a
 * document go through PdfOf, which checks the status and opens the bytes; tests that expect none
 * look at the status of CallGetPDF instead. The input is either a SampleCall, a full return, or a
 * PlainCall, which is given form codes and is then altered field by field. PdfChoices carries what
 * varies between requests for the same return, such as tagging, password and destination.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "sample/print_queue.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

using sample::CallGetPDF;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// Hands the password on to PdfFile, so an encrypted document is read like a plain one. The check
// is EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a value;
// after a failed call the test therefore goes on with whatever bytes came back.
PdfFile PdfOf(const sample::HostCall& call, const sample::PdfChoices& choices = {}) {
  const sample::HostAnswer answer = CallGetPDF(call, choices);
  EXPECT_EQ(answer.status, QUILLFORGE_OK);
  return PdfFile(answer.bytes, choices.password);
}

TEST(GetPDF, PrintsTheSampleReturnsValuesInEachLanguage) {
  const std::vector<std::string> english = PdfOf(SampleCall()).PageTexts();
  // AllOf inside Contains asks for one page that holds both texts; finding them on two different
  // pages is not enough. The " ?" around a decimal sign accepts a blank there, so "82,700.84" and
  // "82,700 . 84" both match.
  EXPECT_THAT(english, Contains(AllOf(HasSubstr("Hélène Côté-Marsh 046 454 286"),
                                      HasSubstr("Gatineau Quebec J8X 2K4"))));
  EXPECT_THAT(english, Contains(AllOf(ContainsRegex("12600 -2,315 ?\\. ?60"),
                                      ContainsRegex("15000 82,700 ?\\. ?84"))));
  EXPECT_THAT(english, Contains(AllOf(ContainsRegex("Total donations 3,273 ?\\. ?00"),
                                      HasSubstr("Page 2 of 2"))));

  // The same amount is grouped with a blank and has a decimal comma in French: 82 700,84 for
  // 82,700.84.
  EXPECT_THAT(PdfOf(SampleCall(Language::kFrench)).PageTexts(),
              Contains(AllOf(HasSubstr("Revenu total"), ContainsRegex("15000 82 700 ?, ?84"))));
}

TEST(GetPDF, TaggingGivesPdfUaAndChangesNoMark) {
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const SampleCall call(language);
    const PdfFile tagged = PdfOf(call, {.tagged = true});
    tagged.ExpectPdfUa();
    // Only blanks are left out of the comparison, so the number of pages and every other
    // character, in its order, must be the same with and without tags.
    const auto without_blanks = [](std::vector<std::string> pages) {
      for (std::string& page : pages) std::erase(page, ' ');
      return pages;
    };
    EXPECT_EQ(without_blanks(tagged.PageTexts()), without_blanks(PdfOf(call).PageTexts()));
  }
}

TEST(GetPDF, ATaggedReturnReadsInOrder) {
  const std::string structure = PdfOf(SampleCall(), {.tagged = true}).Structure();
  // Each search starts where the text before it was found, so the list fixes an order and lets
  // anything stand between two entries. The assertion ends the test at the first text that is
  // missing, because a search from npos would fail for all that follow.
  size_t position = 0;
  for (const char* next : {"H1",
                           "Income Tax and Benefit Return",
                           "H2",
                           "First name",
                           "Hélène",
                           "Last name",
                           "LI",
                           "Lbl",
                           "LBody",
                           "Link",
                           "Employment income",
                           "10100",
                           "78,450",
                           "Other employment income",
                           "Table",
                           "THead",
                           "TH",
                           "Amount",
                           "TBody",
                           "TR",
                           "TD",
                           "2024-01-03",
                           "TD",
                           "Rivière-Claire",
                           "TR"}) {
    position = structure.find(next, position);
    ASSERT_NE(position, std::string::npos) << next << " is not in its place in\n" << structure;
  }
}

TEST(GetPDF, ConformsWithoutAnAccessibilityArchive) {
  const SampleCall call;
  // remove() returns false when there was no such file, so the test cannot pass merely because the
  // archive has another name.
  ASSERT_TRUE(std::filesystem::remove(call.folder.PathOf("zq1wfoa24.zip")));
  const PdfFile pdf = PdfOf(call, {.tagged = true});
  pdf.ExpectPdfUa();
  EXPECT_THAT(pdf.PageTexts(), Contains(HasSubstr("Rivière-Claire")));
}

TEST(GetPDF, PaperFollowsYearAndOrientation) {
  // Sizes are in points, 72 to the inch: 576 x 756 is 8 by 10.5 inches, and 612 x 792 is 8.5 by
  // 11. The landscape form C0L swaps the two sides. The larger paper comes with 2024 for the first
  // type of return, while a T2 return of that year keeps the smaller.
  EXPECT_THAT(PdfOf(PlainCall({"C01", "C0L"}, 2023)).Info(),
              AllOf(HasSubstr("1 size:  576 x 756"), HasSubstr("2 size:  756 x 576")));
  EXPECT_THAT(PdfOf(PlainCall({"C01"}, 2024)).Info(), HasSubstr("1 size:  612 x 792"));
  EXPECT_THAT(PdfOf(PlainCall({"B01"}, 2024, TaxType::kT2)).Info(), HasSubstr("576 x 756"));
}

TEST(GetPDF, TheOutlineGroupsPagesByAgency) {
  // A "(" opens the children of the entry before it and a ")" closes them. C02 comes last in the
  // call but stands beside C01, so a group gathers its forms from anywhere in the return.
  EXPECT_THAT(PdfOf(PlainCall({"C01", "Q10", "D01", "E01", "C02"})).Outline(),
              ElementsAre("ANN LEE", "(", "Form E01", ")",                     //
                          "Federal return", "(", "Form C01", "Form C02", ")",  //
                          "Quebec return", "(", "Form Q10", ")",               //
                          "Tax diagnostics", "(", "Form D01", ")"));
  EXPECT_THAT(PdfOf(PlainCall({"VB1", "N28"}, 2023, TaxType::kT2)).Outline(),
              ElementsAre(testing::_, "Alberta return", "(", "Form VB1", ")",  //
                          "Federal return", "(", "Form N28", ")"));
}

TEST(GetPDF, DocumentInformationNamesClientCopyAndProduct) {
  PlainCall call({"C01"});
  call.language = Language::kFrench;
  EXPECT_THAT(PdfOf(call, {.federal = true}).Info(),
              AllOf(HasSubstr("2023 - LEE, ANN - Déclaration fédérale par courrier\n"),
                    HasSubstr("T1 2023\n"), HasSubstr("Sorvelia v2023.2400")));
  // This call goes online and also drops the federal choice. The line break in the pattern makes
  // the title end right after the client's name, where the title above went on with the year and
  // the copy.
  call.online = true;
  EXPECT_THAT(PdfOf(call).Info(),
              AllOf(ContainsRegex("Title: +LEE, ANN\n"), HasSubstr("Marnuvo v2023.2400")));
}

TEST(GetPDF, APasswordIsNeededToOpenIt) {
  const PlainCall call({"C01"});
  for (const bool tagged : {false, true}) {
    // The braces, the blank and the backslash must all count as part of the password.
    const PdfFile pdf = PdfOf(call, {.tagged = tagged, .password = "a} {b\\"});
    EXPECT_THAT(pdf.PageTexts(), ElementsAre("C01E"));
    if (tagged) pdf.ExpectPdfUa();
    EXPECT_NE(RunTool({"pdftotext", pdf.path(), "-"}).status, 0);
    // "a" is what would be left of the password if it were cut at its first brace, and it must not
    // open the document.
    EXPECT_NE(RunTool({"pdftotext", "-upw", "a", pdf.path(), "-"}).status, 0);
  }
}

// A corporation's federal template follows the form VC1 over as many pages as its segments need,
// and it may run past 65,535 bytes.
TEST(GetPDF, SeesAFieldBufferBeyondSixteenBitsWhole) {
  // The buffer ends up with 4 + 68,320 + 100 + 1 = 68,425 bytes. Its 68,420 digits fill 40
  // segments and start a 41st: 5 go on the first page and 36 on five more, which with VC1 makes 7
  // pages. A length kept in sixteen bits would wrap to 2,889, and the pages would be far fewer.
  PlainCall call({"VC1"}, 2023, TaxType::kT2);
  // Digits are packed densely: a segment holds at most 1708 of them, so these take 41.
  call.buffers.fields = Bytes(4, 'T');
  call.buffers.fields.resize(4 + 40 * 1708 + 100, '7');
  call.buffers.fields.push_back('D');
  ASSERT_GT(call.buffers.fields.size(), 65535U);
  // 5 segments on the first page, 8 on each later one, and a page more for VC1.
  EXPECT_EQ(PdfOf(call).PageTexts().size(), 7U);
}

TEST(GetPDF, BracesInAValueAreText) {
  PlainCall call({"C01"});
  // This queue replaces the one that PlainCall made. The value starts with a closing brace that
  // nothing opened and goes on with text shaped like an option, and the page must show it
  // character for character.
  call.buffers.queue = sample::QueueWriter()
                           .StartForm("C01")
                           .Text(PlainCall::kValueField, "} tag={x \\ {unknown}")
                           .Finish();
  const PdfFile pdf = PdfOf(call, {.tagged = true});
  pdf.ExpectPdfUa();
  EXPECT_THAT(pdf.PageTexts(), ElementsAre("C01E } tag={x \\ {unknown}"));
}

TEST(GetPDF, EqualCallsGiveEqualPages) {
  const SampleCall call;
  const PdfFile first = PdfOf(call, {.tagged = true});
  const PdfFile second = PdfOf(call, {.tagged = true});
  EXPECT_EQ(first.Structure(), second.Structure());
  EXPECT_EQ(first.PageTexts(), second.PageTexts());
  // Compared inside EXPECT_TRUE, so that a failure does not print the contents of two pictures.
  EXPECT_TRUE(first.Picture(2, 50) == second.Picture(2, 50));
}

TEST(GetPDF, NoStreamIsLongerThanZlibAtItsBestWouldMakeIt) {
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const SampleCall call(language);
    for (const bool tagged : {false, true}) {
      const std::vector<PdfFile::DeflatedStream> streams =
          PdfOf(call, {.tagged = tagged}).DeflatedStreams();
      // Without this check the loop below would pass on a document in which no stream was found.
      EXPECT_GT(streams.size(), 2U);
      for (const PdfFile::DeflatedStream& stream : streams) {
        // Each stream is measured against zlib's result for the same data, so an equal length
        // passes and a shorter one does too. The first 40 bytes tell which stream failed.
        EXPECT_LE(stream.length, ZlibBestLength(stream.data)) << stream.data.substr(0, 40);
      }
    }
  }
}

TEST(GetPDF, WithoutAPageThereIsNoDocument) {
  PlainCall call({"C01"});
  // The return has one page, at index 0, so index 7 selects nothing.
  call.page_indexes = {7};
  EXPECT_EQ(CallGetPDF(call).status, QUILLFORGE_EMPTY_PDF);
  // The selection is cleared first, so that the missing data folder alone is what leaves no page.
  call.page_indexes = {};
  call.data_folder += "missing";
  EXPECT_EQ(CallGetPDF(call).status, QUILLFORGE_EMPTY_PDF);
}

TEST(GetPDF, RefusesNullAndNegativeArguments) {
  // Calls the entry point itself with null and zero for everything but four arguments, so each
  // line below shows what one of them does.
  const auto call = [](int32_t queue_length, int32_t year, void** block, int32_t* length) {
    return GetPDF(nullptr, queue_length, nullptr, 0, nullptr, nullptr, 0, nullptr, 0, 0, 0, 0, 0, 0,
                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, year, 1, 1, 0, nullptr, nullptr, nullptr, block,
                  length);
  };
  sample::HostBlock pdf;
  // The baseline: null buffers of length zero are accepted, and the answer is only that there is
  // no page. Each call after it changes one argument, which must then be the cause of the other
  // status.
  EXPECT_EQ(call(0, 2023, &pdf.block, &pdf.length), QUILLFORGE_EMPTY_PDF);
  EXPECT_EQ(call(1, 2023, &pdf.block, &pdf.length), QUILLFORGE_PDF_NOT_STARTED);
  EXPECT_EQ(call(-1, 2023, &pdf.block, &pdf.length), QUILLFORGE_PDF_NOT_STARTED);
  EXPECT_EQ(call(0, -1, &pdf.block, &pdf.length), QUILLFORGE_PDF_NOT_STARTED);
  EXPECT_EQ(call(0, 2023, nullptr, &pdf.length), QUILLFORGE_PDF_NOT_STARTED);
  EXPECT_EQ(call(0, 2023, &pdf.block, nullptr), QUILLFORGE_PDF_NOT_STARTED);
  // No call above made a document, so both outputs must still hold their initial values.
  EXPECT_EQ(pdf.block, nullptr);
  EXPECT_EQ(pdf.length, 0);
  EXPECT_EQ(CallGetPDF(PlainCall({"C01"}), {.form_names = {nullptr}}).status,
            QUILLFORGE_PDF_NOT_STARTED);
}

}  // namespace
}  // namespace quillforge::test
