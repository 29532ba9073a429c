/*
 * Exercises the file, lock, library, clock and random functions against the real system. Tests
 * that touch files work in a TempFolder of their own, and several count its entries afterwards to
 * show that nothing was left behind. Environment variables are set through ScopedVariable, and the
 * limit on file size is set in a child process, to keep such changes out of the other tests.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/local_file.h"
#include "platform/os/random.h"
#include "platform/os/runtime_files.h"
#include "platform/os/shared_library.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

namespace fs = std::filesystem;

// Links count as entries of their own, and the default-made iterator is the end.
auto CountFiles(const test::TempFolder& folder) {
  return std::distance(fs::directory_iterator(folder.path()), {});
}

void WriteThrough(const std::string& path, int flags, std::string_view text) {
  const int handle = RuntimeOpen(path, flags, kShareReadWrite, kPermitWrite);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(RuntimeWrite(handle, AsBytes(text)), std::ssize(text));
  EXPECT_EQ(RuntimeClose(handle), 0);
}

TEST(RuntimeFiles, TranslatesTheOpenFlags) {
  const test::TempFolder folder;
  const std::string path = folder.PathOf("trace");
  // These flags do not create a file, so an absent one is an error.
  EXPECT_EQ(RuntimeOpen(path, 0x8002, 0x40, 0), -1);
  EXPECT_EQ(errno, ENOENT);
  WriteThrough(path, 0x410A, "one\n");
  // The second write with these flags lands after the first, whereas the flags of the next call
  // write from the start and keep the rest, so O replaces only the first letter.
  WriteThrough(path, 0x410A, "two\n");
  WriteThrough(path, 0x8002, "O");
  EXPECT_EQ(test::ReadFile(path), "One\ntwo\n");
  // Here the old text is dropped before the write; otherwise its tail would follow the new word.
  WriteThrough(path, 0x8302, "new");
  EXPECT_EQ(test::ReadFile(path), "new");

  const int read_only = RuntimeOpen(path, 0x8010, 0x40, 0);
  EXPECT_EQ(RuntimeWrite(read_only, AsBytes("x")), -1);
  // The file holds three bytes, so two before its end is offset 1.
  EXPECT_EQ(RuntimeSeek(read_only, -2, SeekOrigin::kEnd), 1);
  // From offset 1, the largest int would lead past what the int result can hold.
  EXPECT_EQ(RuntimeSeek(read_only, std::numeric_limits<int>::max(), SeekOrigin::kCurrent), -1);
  RuntimeClose(read_only);
}

TEST(RuntimeFiles, IgnoresLetterCaseOnlyWhenTheExactNameIsAbsent) {
  const test::TempFolder folder;
  const std::string lower = folder.Write("zq1wfo23", "lower");
  const std::string upper = folder.PathOf("ZQ1WFO23");
  EXPECT_EQ(FindFileIgnoringCase(upper), lower);
  EXPECT_EQ(RuntimeAccess(upper, kAccessExists), 0);
  EXPECT_FALSE(PathExists(upper));
  EXPECT_EQ(FindFileIgnoringCase(folder.PathOf("absent/ZQ1WFO23")), std::nullopt);

  // Creating under the upper-case name must make a second file. Had the search that ignores case
  // been used, the lower-case file would have been emptied.
  WriteThrough(upper, kOpenReadWrite | kOpenCreate | kOpenTruncate, "upper");
  EXPECT_EQ(test::ReadFile(lower), "lower");
  EXPECT_EQ(FindFileIgnoringCase(lower), lower);
  EXPECT_EQ(FindFileIgnoringCase(upper), upper);
}

TEST(Files, OnlyRegularFilesAreReadOrReplaced) {
  const test::TempFolder folder;
  const std::string pipe = folder.PathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe that has no writer normally blocks, so a call that did not look at the kind of
  // file first could hang here.
  for (const std::string& path : {pipe, folder.path()}) {
    EXPECT_EQ(RuntimeOpen(path, kOpenBinary, kShareReadWrite, 0), -1) << path;
    EXPECT_FALSE(ReadRegularFile(path)) << path;
    EXPECT_FALSE(ReplaceFile(path, AsBytes("x"))) << path;
  }
  const std::string file = folder.Write("file", "abc");
  // The limit is inclusive: three bytes pass with a limit of 3 and fail with 2.
  EXPECT_EQ(ReadRegularFile(file, 3), (Bytes{'a', 'b', 'c'}));
  EXPECT_FALSE(ReadRegularFile(file, 2));
}

TEST(Files, AReplacedFileKeepsItsPermissionsAndItsLinks) {
  const test::TempFolder folder;
  const std::string file = folder.PathOf("return.pdf");
  ASSERT_TRUE(ReplaceFile(file, AsBytes("first")));
  fs::permissions(file, fs::perms{0600});
  fs::create_symlink(file, folder.PathOf("link"));

  ASSERT_TRUE(ReplaceFile(folder.PathOf("link"), AsBytes("second")));
  EXPECT_EQ(test::ReadFile(file), "second");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms{0600});
  // The two entries are the file and its link: the link was followed, not replaced, and no working
  // file remains.
  EXPECT_EQ(CountFiles(folder), 2);
}

TEST(Files, AFailedReplacementLeavesNoTrace) {
  const test::TempFolder folder;
  const std::string file = folder.Write("return.pdf", "old");
  // Runs in the child process of EXPECT_EXIT, so the limit of 1000 bytes does not reach the other
  // tests. Ignoring SIGXFSZ makes the write of 5000 bytes fail with an error; by default the
  // signal would kill the process.
  const auto replace_on_a_full_disk = [&] {
    const rlimit limit = {1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    std::_Exit(ReplaceFile(file, Bytes(5000)));
  };
  // The child exits with the result of ReplaceFile, so the code for false means that the failure
  // was reported.
  EXPECT_EXIT(replace_on_a_full_disk(), testing::ExitedWithCode(false), "");
  EXPECT_EQ(test::ReadFile(file), "old");
  EXPECT_EQ(CountFiles(folder), 1);
}

TEST(LocalFile, ATemporaryFileHasNoName) {
  const test::TempFolder folder;
  const test::ScopedVariable temporary_folder("TMPDIR", folder.path());
  auto file = LocalFile::CreateTemporary("ZQ#");
  ASSERT_TRUE(file);
  // Counted while the file is still open, so it has no entry even during use.
  EXPECT_EQ(CountFiles(folder), 0);

  // Writing at 2 leaves two zero bytes in front: 0 0 a b c, cut to 0 0 a b. Reading six bytes from
  // offset 1 therefore gives three, and the rest of the buffer keeps its nines.
  ASSERT_TRUE(file->WriteAt(2, AsBytes("abc")));
  ASSERT_TRUE(file->Truncate(4));
  Bytes read(6, 9);
  EXPECT_EQ(file->ReadAt(1, read), 3);
  EXPECT_THAT(read, testing::ElementsAre(0, 'a', 'b', 9, 9, 9));

  const test::ScopedVariable absent_folder("TMPDIR", folder.PathOf("absent"));
  EXPECT_FALSE(LocalFile::CreateTemporary("ZQ#"));
}

TEST(LocalFile, HasOneCreatorAndOneLockHolder) {
  const test::TempFolder folder;
  const std::string path = folder.PathOf("file");
  auto first = LocalFile::Open(path, LocalFile::Mode::kCreateNew);
  EXPECT_FALSE(LocalFile::Open(path, LocalFile::Mode::kCreateNew));
  auto second = LocalFile::Open(path, LocalFile::Mode::kUpdate);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->TryLock());
  // Both handles belong to this process, so the lock must tell open files apart, not just
  // processes. Closing the first one releases it.
  EXPECT_FALSE(second->TryLock());
  first.reset();
  EXPECT_TRUE(second->TryLock());
}

TEST(SharedLibrary, LoadsByAbsolutePathOnly) {
  Dl_info c_library;
  // Asks the loader where a known function lives, which gives a library path that is valid on any
  // host.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&getppid), &c_library), 0);
  // The loader could find this bare name by its own search, but Load must refuse it.
  EXPECT_FALSE(SharedLibrary::Load(fs::path(c_library.dli_fname).filename().string()));
  EXPECT_FALSE(SharedLibrary::Load("/absent/library.so"));
  const auto library = SharedLibrary::Load(c_library.dli_fname);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Find<int()>("Absent"), nullptr);
  EXPECT_EQ(library->Find<int()>("getppid")(), getppid());
}

TEST(Clock, GivesTheTimeOfTheHostsZone) {
  const test::ScopedVariable zone("TZ", "NST3:30");
  // The zone is three and a half hours behind UTC, that is -210 minutes. The time is one second
  // past midnight UTC on 2 February, so the local clock shows 20:30:01 on the day before.
  EXPECT_EQ(LocalTime(1706832001), (CalendarTime{2024, 2, 1, 20, 30, 1, -210}));
  // The year of this time does not fit the calendar fields, and the answer is an empty
  // CalendarTime.
  EXPECT_EQ(LocalTime(std::numeric_limits<int64_t>::max()), CalendarTime());
}

TEST(Random, NeverRepeats) { EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16)); }

}  // namespace
}  // namespace quillforge
