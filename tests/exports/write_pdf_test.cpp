#include <gmock/gmock.h>

#include <filesystem>

#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"

namespace quillforge::test {
namespace {

using sample::CallWritePDF;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(WritePDF, WritesThePagesOfTheFormListInTheReturnsOrder) {
  const SampleCall call;
  const std::string path = call.folder.PathOf("out.pdf");
  ASSERT_EQ(CallWritePDF(call, path, " S09.2 , F0, F02, F02.1, F01.x"), QUILLFORGE_OK);
  const PdfFile pdf(ReadFile(path));
  EXPECT_THAT(pdf.PageTexts(), ElementsAre(HasSubstr("Total income"), HasSubstr("(continued)")));
  EXPECT_THAT(pdf.Info(), AllOf(HasSubstr("Zarmo Pro T1 2024 v14.00"), HasSubstr("1.4\n")));
}

TEST(WritePDF, ReplacesAFileOnlyWhenAskedAndOnlyOnSuccess) {
  const PlainCall call({"C01"});
  const std::string path = call.folder.Write("out.pdf", "earlier");
  EXPECT_EQ(CallWritePDF(call, path, "", /*overwrite=*/false), QUILLFORGE_OK);
  EXPECT_EQ(CallWritePDF(call, path, "C02"), QUILLFORGE_EMPTY_PDF);
  EXPECT_EQ(ReadFile(path), "earlier");

  EXPECT_EQ(CallWritePDF(call, path, " "), QUILLFORGE_OK);
  EXPECT_THAT(PdfFile(ReadFile(path)).PageTexts(), ElementsAre("C01E"));
}

TEST(WritePDF, ReportsAFileThatCannotBeMade) {
  PlainCall call({"C01"});
  EXPECT_EQ(CallWritePDF(call, call.folder.PathOf("missing/out.pdf")), QUILLFORGE_DOCUMENT_FAILED);
  EXPECT_EQ(CallWritePDF(call, call.folder.path()), QUILLFORGE_DOCUMENT_FAILED);
  EXPECT_EQ(CallWritePDF(call, ""), QUILLFORGE_DOCUMENT_FAILED);

  call.buffers.queue.clear();
  EXPECT_EQ(CallWritePDF(call, call.folder.PathOf("out.pdf")), QUILLFORGE_EMPTY_PDF);
  EXPECT_FALSE(std::filesystem::exists(call.folder.PathOf("out.pdf")));
}

}  // namespace
}  // namespace quillforge::test
