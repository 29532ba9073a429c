/*
 * Checks two forms by reading the finished PDF back: the sample return's summary, in both
 * languages, and a small form that the test installs itself. For the small form, a tagged PDF is
 * made and the page's text is compared with the document's structure, since some printed text must
 * stay out of the latter.
 */
#include <gmock/gmock.h>

#include "sample/form_items.h"
#include "sample/grid_form.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"

namespace quillforge::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(ClassicForm, SummaryAddsUpToTheReturnInBothLanguages) {
  const PdfFile english(sample::CallGetPDF(SampleCall(), {.form_names = {"F90"}}).bytes);
  EXPECT_THAT(english.PageTexts().at(0),
              AllOf(HasSubstr("Tax summary Page 1 of 1"), HasSubstr("Total income 82,700.84"),
                    HasSubstr("Total deductions 14,456.18"), HasSubstr("Refund 1,466.38")));

  const PdfFile french(
      sample::CallGetPDF(SampleCall(Language::kFrench), {.form_names = {"F90"}}).bytes);
  EXPECT_THAT(french.PageTexts().at(0),
              AllOf(HasSubstr("Sommaire de l'impôt Page 1 de 1"), HasSubstr("Hélène Côté-Marsh"),
                    HasSubstr("Remboursement 1 466,38")));
}

TEST(ClassicForm, TaggedPageReadsItsTextAndWatermarkButNoDecorations) {
  constexpr int kWatermarkField = 19950;
  PlainCall call({});
  sample::GridForm form("F01", "Classic");
  form.desc.page_kind = 6;
  form.page.Text(1, 0, "\xDA\xC4\xBF").Text(2, 0, "\xB3\xA6Total\xA7");
  sample::FormsFileWriter forms;
  form.AddTo(forms);
  sample::AddGlobalsForm(forms);
  // CallGetPDF takes the forms from the call's folder, for its type and year, so they must be
  // installed there first.
  forms.Install(call.folder.path(), call.type, call.year);
  call.buffers.queue = sample::QueueWriter({.page_mark = PageMark::kO})
                           .StartForm("TZZ")
                           .Text(kWatermarkField, "DRAFT")
                           .EndForm()
                           .StartForm("F01")
                           .EndForm()
                           .Finish();

  const PdfFile pdf(sample::CallGetPDF(call, {.tagged = true}).bytes);
  pdf.ExpectPdfUa();
  EXPECT_THAT(pdf.PageTexts().at(0), HasSubstr("*O"));
  // The page mark belongs to the page's text but not to its structure. The line above proves that
  // the mark was printed, without which its absence here would mean nothing.
  EXPECT_THAT(pdf.Structure(), AllOf(HasSubstr("Total"), HasSubstr("DRAFT"), Not(HasSubstr("*O"))));
}

}  // namespace
}  // namespace quillforge::test
