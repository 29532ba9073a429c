#include <gmock/gmock.h>

#include <numeric>

#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"
#include "tests/support/print_server.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

using sample::CallPrint;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Print, SendsTheSelectedPagesAsOneJob) {
  const PrintServer server;
  PlainCall call({"C01", "C02", "C0L"});
  call.page_indexes = {2, 0};
  ASSERT_EQ(CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  call.language = Language::kFrench;
  ASSERT_EQ(CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);

  const std::vector<PrintedJob> jobs = server.Jobs();
  ASSERT_EQ(jobs.size(), 2U);
  EXPECT_EQ(jobs[0].attributes.at("job-name"), "Tovex tax return");
  EXPECT_EQ(jobs[1].attributes.at("job-name"), "Déclaration de revenu par Sorvelin");
  EXPECT_THAT(PdfFile(ReadFile(jobs[0].pdf_path)).PageTexts(), ElementsAre("C01E", "C0LE"));
}

// Text extraction orders and spaces the same marks differently, so the characters are compared.
// How many dots a leader has depends on the printer's resolution.
std::vector<std::string> SortedCharacters(std::vector<std::string> pages) {
  for (std::string& page : pages) {
    std::erase_if(page, [](char c) { return c == ' ' || c == '.'; });
    std::ranges::sort(page);
  }
  return pages;
}

TEST(Print, PaperHasTheTextOfThePdf) {
  const PrintServer server;
  SampleCall call;
  const std::vector<std::string> in_pdf = PdfFile(sample::CallGetPDF(call).bytes).PageTexts();
  call.page_indexes.resize(in_pdf.size());
  std::iota(call.page_indexes.begin(), call.page_indexes.end(), 0);
  ASSERT_EQ(CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  const std::string job = server.Jobs().at(0).pdf_path;
  EXPECT_EQ(SortedCharacters(PdfFile(ReadFile(job)).PageTexts()), SortedCharacters(in_pdf));
  // The summary shows its arrow three times and its bullet twice, and no resource may be named
  // twice on a sheet.
  EXPECT_EQ(RunTool({"qpdf", "--check", job}).status, 0);
}

TEST(Print, NoSelectionPrintsNothingAndABadPrinterFails) {
  PrintServer server;
  PlainCall call({"C01"});
  EXPECT_EQ(CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  call.page_indexes = {0};
  EXPECT_EQ(CallPrint(call, "unknown"), QUILLFORGE_PRINT_FAILED);
  EXPECT_EQ(CallPrint(call, PrintServer::kRejectingPrinter), QUILLFORGE_PRINT_FAILED);
  EXPECT_THAT(server.Jobs(), IsEmpty());
  server.Stop();
  EXPECT_EQ(CallPrint(call, PrintServer::kPrinter), QUILLFORGE_PRINT_FAILED);
}

}  // namespace
}  // namespace quillforge::test
