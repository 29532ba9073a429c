/*
 * Puts one picture on otherwise empty pages and checks how it arrives in the PDF and on paper.
 * PictureCall writes the forms and the print queue into a folder of its own, and the tests pass it
 * to GetPDF or Print. The results are then examined from outside, as objects listed by qpdf or as
 * a symbol that a scanner reads from the drawn page.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "platform/ascii.h"
#include "sample/form_items.h"
#include "sample/print_queue.h"
#include "sample/xml_form.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

// A portrait and a landscape page, each with nothing but the picture.
struct PictureCall : sample::HostCall {
  explicit PictureCall(std::string_view picture) {
    const std::vector<std::string> codes = {"C01", "C0L"};
    sample::FormsFileWriter forms;
    sample::QueueWriter queue({.type = type});
    for (const std::string& code : codes) {
      sample::XmlForm form(code, "Form " + code);
      form.desc.landscape = code.ends_with('L');
      form.head.Height(5000).Graphic({.x = 3000, .y = 4000, .height = 240, .name = picture});
      form.AddTo(forms);
      queue.StartForm(code).EndForm();
    }
    // Both forms are entered in each of the three sort lists.
    for (int list = 0; list < 3; ++list) sample::AddSortList(forms, list, codes);
    forms.Install(folder.path(), type, year);
    buffers.queue = queue.Finish();
    data_folder = folder.path();
    // Print sends nothing when no page is selected, so both pages are named here.
    page_indexes = {0, 1};
  }

  TempFolder folder;
};

// What a scanner reads in the middle of a page, clear of the header lines.
std::string Scan(const std::string& pdf_path, int page) {
  // The first crop cuts away the header lines, which would otherwise count as ink; the second
  // narrows the picture to the symbol. The angle is part of the answer, so a turned symbol does
  // not pass for an upright one.
  const GreyPicture middle = GreyPicture::OfPdfPage(pdf_path, page).Crop({500, 500, 2200, 2450});
  const std::optional<ScannedSymbol> symbol = middle.Crop(middle.Ink()).Scan();
  return symbol ? fmt::format("{} at {}", symbol->data, symbol->degrees) : "nothing";
}

TEST(Pictures, OnePictureOnManyPagesIsStoredOnceWithItsAlternativeText) {
  const PictureCall call("/Q6");
  const PdfFile pdf(sample::CallGetPDF(call, {.tagged = true}).bytes);
  pdf.ExpectPdfUa();
  const std::string objects = RunTool({"qpdf", "--json", pdf.path()}).output;
  // Splitting at a text gives one part more than it occurs, hence the - 1. Two pages share one
  // image object, yet each has its own alternative text. The "u:" is how qpdf's JSON marks a
  // Unicode string.
  EXPECT_EQ(Split(objects, R"("/Subtype": "/Image")").size() - 1, 1U);
  EXPECT_EQ(Split(objects, R"("/Alt": "u:Revenu Québec")").size() - 1, 2U);
}

TEST(Pictures, AKeyScansAsItsTextInThePdfAndOnPaper) {
  const PrintServer server;
  // The first key scans as all that follows its prefix, with blanks for underscores, the second as
  // its middle part alone.
  for (const auto& [name, text] : {std::pair("QKEY_U931_ZZ_85575149", "U931 ZZ 85575149"),
                                   std::pair("QKEY_1W_X0A1_KWN", "X0A1")}) {
    const PictureCall call(name);
    const PdfFile pdf(sample::CallGetPDF(call).bytes);
    EXPECT_EQ(Scan(pdf.path(), 1), fmt::format("{} at 0", text));

    ASSERT_EQ(sample::CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
    const std::string paper = server.Jobs().back().pdf_path;
    EXPECT_EQ(Scan(paper, 1), fmt::format("{} at 0", text));
    // Page 2 is the landscape form, which is turned to lie on the sheet, so its symbol reads at
    // 270 degrees.
    EXPECT_EQ(Scan(paper, 2), fmt::format("{} at 270", text));
  }
}

}  // namespace
}  // namespace quillforge::test
