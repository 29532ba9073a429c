/*
 * Runs the PDF export against real files and judges it by its status and by reading the written
 * file back. An export without pages must leave the target as it was. The last case needs a child
 * process with fewer privileges, as folder modes do not bind root.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "tests/exports/returns.h"
#include "tests/support/child_process.h"
#include "tests/support/pdf_file.h"

namespace quillforge::test {
namespace {

using sample::CallWritePDF;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// Holds root to the modes of folders, as anybody else is held.
bool DropFolderPrivileges() {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[2] = {};
  if (syscall(SYS_capget, &header, sets) != 0) return false;
  // Both capabilities lie in the first 32 bits, hence sets[0]. Version 3 of the interface needs
  // two sets, and the second goes back as it was read.
  const uint32_t kept = ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
  sets[0].effective &= kept;
  sets[0].permitted &= kept;
  sets[0].inheritable &= kept;
  return syscall(SYS_capset, &header, sets) == 0;
}

TEST(WritePDF, WritesThePagesOfTheFormListInTheReturnsOrder) {
  const SampleCall call;
  const std::string path = call.folder.PathOf("out.pdf");
  // Five entries give two pages: an entry that adds nothing new is no error.
  ASSERT_EQ(CallWritePDF(call, path, " S09.2 , F0, F02, F02.1, F01.x"), QUILLFORGE_OK);
  const PdfFile pdf(ReadFile(path));
  EXPECT_THAT(pdf.PageTexts(), ElementsAre(HasSubstr("Total income"), HasSubstr("(continued)")));
  EXPECT_THAT(pdf.Info(), AllOf(HasSubstr("Zarmo Pro T1 2024 v14.00"), HasSubstr("1.4\n")));
}

TEST(WritePDF, ReplacesAFileOnlyWhenAskedAndOnlyOnSuccess) {
  const PlainCall call({"C01"});
  const std::string path = call.folder.Write("out.pdf", "earlier");
  // Declining to overwrite counts as success, so the status alone does not tell that a file was
  // written.
  EXPECT_EQ(CallWritePDF(call, path, "", /*overwrite=*/false), QUILLFORGE_OK);
  EXPECT_EQ(CallWritePDF(call, path, "C02"), QUILLFORGE_EMPTY_PDF);
  EXPECT_EQ(ReadFile(path), "earlier");

  // A list of blanks alone selects the whole return.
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
  EXPECT_FALSE(fs::exists(call.folder.PathOf("out.pdf")));
}

// A host's "/dev/stdout", sent to a file, is such a link, in a folder that only root may write.
TEST(WritePDF, WritesThroughALinkInAFolderItCannotWrite) {
  const PlainCall call({"C01"});
  const std::string file = call.folder.Write("out.pdf", "");
  const std::string links = call.folder.PathOf("links");
  fs::create_directory(links);
  fs::create_symlink(file, links + "/stdout");
  // Without write permission no file can be made beside the link, so the export has to write into
  // the link's target itself.
  fs::permissions(links, fs::perms::owner_read | fs::perms::owner_exec);
  // Capabilities dropped from the permitted set cannot be taken back, so the drop must not happen
  // in the test process itself.
  const auto status = InChildProcess([&]() -> std::optional<std::string> {
    if (!DropFolderPrivileges()) return std::nullopt;
    return std::to_string(CallWritePDF(call, links + "/stdout"));
  });
  fs::permissions(links, fs::perms::owner_all);
  EXPECT_EQ(status, std::to_string(QUILLFORGE_OK));
  EXPECT_THAT(PdfFile(ReadFile(file)).PageTexts(), ElementsAre("C01E"));
}

}  // namespace
}  // namespace quillforge::test
