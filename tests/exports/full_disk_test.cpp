// What the exports do when the disk is full, on a real file system that has no room left.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/exports/returns.h"
#include "tests/support/print_server.h"
#include "tests/support/scoped.h"
#include "tests/support/small_disk.h"

namespace quillforge::test {
namespace {

using sample::CallGetPDF;
using sample::CallGetSVGPages;
using sample::CallPrint;
using sample::CallWritePDF;

// Room for a small return's PDF, and some pages more.
constexpr size_t kDiskSize = size_t{256} << 10;

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

struct Replacement {
  int32_t first = -1;
  bool filled = false;
  int32_t when_full = -1;
  bool kept = false;  // the earlier file, byte for byte, with nothing beside it
  int32_t with_room = -1;
  bool replaced = false;
};

TEST(FullDisk, WritePDFFailsAndLeavesTheEarlierFileAsItWas) {
  if (const auto& why = WhyNoSmallDisk()) GTEST_SKIP() << *why;
  const PlainCall call({"C01", "C02"});
  const auto outcome = OnSmallDisk<Replacement>(kDiskSize, [&](const std::string& disk) {
    Replacement outcome;
    const std::string path = disk + "return.pdf";
    outcome.first = CallWritePDF(call, path);
    const std::string earlier = ReadFile(path);
    outcome.filled = FillDisk(disk);
    outcome.when_full = CallWritePDF(call, path, "C02");
    outcome.kept = ReadFile(path) == earlier &&
                   NamesIn(disk) == std::vector<std::string>{"filler", "return.pdf"};
    std::filesystem::remove(disk + "filler");
    outcome.with_room = CallWritePDF(call, path, "C02");
    outcome.replaced = ReadFile(path) != earlier;
    return outcome;
  });
  ASSERT_TRUE(outcome) << "no small disk could be mounted";
  ASSERT_EQ(outcome->first, QUILLFORGE_OK);
  ASSERT_TRUE(outcome->filled);
  EXPECT_EQ(outcome->when_full, QUILLFORGE_DOCUMENT_FAILED);
  EXPECT_TRUE(outcome->kept);
  EXPECT_EQ(outcome->with_room, QUILLFORGE_OK);
  EXPECT_TRUE(outcome->replaced);
}

struct InMemory {
  bool filled = false;
  bool pdf_same = false;
  bool pages_same = false;
  int32_t printed = -1;
};

// A return's pages wait in memory, and a print job goes to the server as it is made, so a full
// temporary folder changes nothing.
TEST(FullDisk, DocumentsInMemoryNeedNoTemporaryFile) {
  if (const auto& why = WhyNoSmallDisk()) GTEST_SKIP() << *why;
  const PrintServer server;
  SampleCall call;
  call.page_indexes = {0};
  const std::string pdf = CallGetPDF(call, {.tagged = true}).bytes;
  const std::string pages = CallGetSVGPages(call).pages;
  const auto outcome = OnSmallDisk<InMemory>(kDiskSize, [&](const std::string& disk) {
    InMemory outcome;
    const ScopedVariable temporary_folder("TMPDIR", disk);
    outcome.filled = FillDisk(disk);
    outcome.pdf_same = CallGetPDF(call, {.tagged = true}).bytes == pdf;
    outcome.pages_same = CallGetSVGPages(call).pages == pages;
    outcome.printed = CallPrint(call, PrintServer::kPrinter);
    return outcome;
  });
  ASSERT_TRUE(outcome) << "no small disk could be mounted";
  ASSERT_TRUE(outcome->filled);
  EXPECT_TRUE(outcome->pdf_same);
  EXPECT_TRUE(outcome->pages_same);
  EXPECT_EQ(outcome->printed, QUILLFORGE_OK);
  EXPECT_EQ(server.Jobs().size(), 1U);
}

}  // namespace
}  // namespace quillforge::test
