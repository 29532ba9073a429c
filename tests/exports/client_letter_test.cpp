/*
 * Checks the client letter at the front of the PDF, once as the sample return brings it and once
 * from a script, written by the test, that fills two pages.
 */
#include <gmock/gmock.h>

#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"

namespace quillforge::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

std::string FirstPageOf(const SampleCall& call) {
  return PdfFile(sample::CallGetPDF(call).bytes).PageTexts().at(0);
}

TEST(ClientLetter, OpensTheSampleReturnInBothLanguages) {
  EXPECT_THAT(FirstPageOf(SampleCall()),
              AllOf(HasSubstr("Dear Ms. Côté-Marsh,"), HasSubstr("Your 2024 income tax return"),
                    HasSubstr("$1,466.38"), HasSubstr("Deductions of $14,456.18"),
                    HasSubstr("Yours sincerely"), Not(HasSubstr("balance"))));
  EXPECT_THAT(FirstPageOf(SampleCall(Language::kFrench)),
              AllOf(HasSubstr("Madame Hélène Côté-Marsh"), HasSubstr("1 466,38"),
                    HasSubstr("8 465,80"), HasSubstr("Noémie Beaudoin")));
}

TEST(ClientLetter, RunsOverTwoPagesOfAnAccessibleDocument) {
  const SampleCall call;
  std::string script = "<B>Summary</B>\n";
  for (int line = 1; line <= 60; ++line) {
    // %484 gives 1,466.38 for the sample return, so each line that is worked out must show
    // 2,932.76.
    script += " Line " + std::to_string(line) + ": <I>%( %484 * 2 )</I>\n";
  }
  // The script must be in the call's folder before the PDF is made; it then takes the place of the
  // sample's letter.
  call.folder.Write("ZQ1WLET.24E", script);

  const PdfFile pdf(sample::CallGetPDF(call, {.tagged = true}).bytes);
  pdf.ExpectPdfUa();
  const std::vector<std::string> pages = pdf.PageTexts();
  EXPECT_THAT(pages.at(0), AllOf(HasSubstr("Line 53: 2,932.76"), Not(HasSubstr("Line 54"))));
  EXPECT_THAT(pages.at(1), AllOf(HasSubstr("Line 54: 2,932.76"), Not(HasSubstr("Summary"))));
  // The third page already belongs to the return, so the letter ends on the second.
  EXPECT_THAT(pages.at(2), HasSubstr("Social insurance number"));
}

}  // namespace
}  // namespace quillforge::test
