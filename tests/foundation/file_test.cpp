/*
 * Checks that file access goes through the client library for some product codes and to the disk
 * for the others, and that File reads and closes correctly in both cases. The fake library logs
 * one letter per call, so the tests can compare the exact order of calls.
 */
#include "foundation/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

// Stands in for the client library. It holds the one file "stored", always under handle 0, and
// never sets errno.
class FileSwitchTest : public testing::Test {
 protected:
  // The log is static and outlives each fixture, so it has to be emptied for every test.
  FileSwitchTest() { calls_.clear(); }
  ~FileSwitchTest() override { SetClientLibrary(client_library_); }

  static int Note(char call, int answer) {
    calls_ += call;
    return answer;
  }

  // Static because the lambdas below capture nothing and so can reach only static members.
  static inline std::string calls_;
  const test::ScopedSettings settings_;
  // Keeps what SetClientLibrary returns, which the destructor puts back. The open call answers 0
  // for "stored" and -1 for any other path, so 0 has to count as a valid handle.
  const FileCalls client_library_ = SetClientLibrary({
      .open = [](std::string_view path, int, int, int) { return Note('o', -(path != "stored")); },
      .read = [](int, std::span<uint8_t>) { return Note('r', 0); },
      .write = [](int, ByteView) { return Note('w', 0); },
      .seek = [](int, int, SeekOrigin) { return Note('s', 0); },
      .close = [](int) { return Note('c', 0); },
  });
};

TEST_F(FileSwitchTest, OnlyTheOnlineEditionsUseTheClientLibrary) {
  for (const int product : {0, 2, 5, 21, 22, 23, 24}) {
    SCOPED_TRACE(product);
    g_iProductCode = product;
    const bool online = product == 22 || product == 23;
    calls_.clear();
    EXPECT_EQ(FileAccess("stored", kAccessWrite), online ? 0 : -1);
    {
      File file("stored");
      EXPECT_EQ(file.is_open(), online);
      file.Read({});
      file.Write({});
      file.Seek(0);
    }
    // FileAccess gives "oc", because it opens and closes the file to test it. The File gives
    // "orwsc", its last letter coming from the destructor at the end of the inner block.
    EXPECT_EQ(calls_, online ? "ocorwsc" : "");
  }
}

TEST_F(FileSwitchTest, AnOpenThatFailsWithoutAReasonFoundNoFile) {
  g_iProductCode = 22;
  // An errno of 0 after a failed open is turned into ENOENT, but a reason already present is kept.
  for (const auto& [before, after] : {std::pair(0, ENOENT), std::pair(EACCES, EACCES)}) {
    errno = before;
    EXPECT_EQ(FileOpen("other", kOpenBinary, kShareReadWrite, 0), -1);
    EXPECT_EQ(errno, after);
  }
}

TEST_F(FileSwitchTest, AMovedFileIsClosedOnce) {
  g_iProductCode = 22;
  {
    File first("stored");
    File second(std::move(first));
    File third("stored");
    third = std::move(second);
    // The one close so far is for the file that third held before the assignment. The moved-from
    // objects must add none when the block ends.
    EXPECT_EQ(calls_, "ooc");
  }
  EXPECT_EQ(calls_, "oocc");
}

TEST(File, ReadsWholeStretchesOrNothing) {
  const test::TempFolder folder;
  for (const Edition edition : {Edition::kConsumer, Edition::kOnline}) {
    const test::ScopedSettings settings({.edition = edition});
    File file(folder.Write("data", "ab\r\ncd"), kOpenText);
    EXPECT_EQ(AsText(file.ReadAt(1, 3).value()), "b\r\n");
    EXPECT_EQ(file.Size(), 6);
    // Reading goes on at offset 4, where ReadAt stopped, so Size must leave the position as it
    // was.
    EXPECT_EQ(AsText(file.ReadExactly(2).value()), "cd");
    EXPECT_EQ(AsText(file.ReadAll().value()), "ab\r\ncd");
    EXPECT_FALSE(file.ReadAt(4, 3));
    EXPECT_FALSE(file.ReadAt(-1, 1));
    // Cut to 32 bits this offset would be 0, and the read would wrongly succeed.
    EXPECT_FALSE(file.ReadAt(int64_t{1} << 32, 1));
    EXPECT_FALSE(file.ReadAt(0, SIZE_MAX));
  }
}

}  // namespace
}  // namespace quillforge
