// A host may write its own result on standard output, such as a PDF for a web server to send:
// nothing of the library's may land there.

#include <gmock/gmock.h>

#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"
#include "tests/support/print_server.h"

namespace quillforge::test {
namespace {

using testing::HasSubstr;

TEST(StandardOutput, NoExportWritesToIt) {
  const PrintServer server;
  SampleCall call;
  // The letter's division by zero and every opened forms file are worth a trace line.
  call.folder.Write("ZQ1WLET.24E", "Owed: %( 1 / 0 )\n");
  // The capture takes file descriptor 1 itself, so that writes past stdio are seen too.
  testing::internal::CaptureStdout();
  const sample::HostAnswer untagged = sample::CallGetPDF(call);
  EXPECT_EQ(sample::CallGetPDF(call, {.tagged = true}).status, QUILLFORGE_OK);
  EXPECT_EQ(sample::CallWritePDF(call, call.folder.PathOf("return.pdf")), QUILLFORGE_OK);
  EXPECT_EQ(sample::CallGetSVGPages(call).status, QUILLFORGE_OK);
  EXPECT_EQ(sample::CallGetBlankForm(call, "F01").status, QUILLFORGE_OK);
  call.page_indexes = {0};
  EXPECT_EQ(sample::CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  EXPECT_EQ(sample::CallExpandBuffer(call, "0001<~E12000,1,50\n<~DAB/20>").status, QUILLFORGE_OK);
  EXPECT_EQ(StatusCheckNative(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(untagged.status, QUILLFORGE_OK);
  EXPECT_THAT(PdfFile(untagged.bytes).PageTexts().at(0), HasSubstr("Owed: 99,999,999,999.00"));
  EXPECT_EQ(server.Jobs().size(), 1U);
}

}  // namespace
}  // namespace quillforge::test
