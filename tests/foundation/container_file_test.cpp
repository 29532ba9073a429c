/*
 * Checks a file that holds numbered sections behind a 144-byte header and a directory. The fixture
 * makes such a file in a temporary folder, either through CZQFile itself or from bytes built by
 * BuildContainerFile, and the tests look at offsets, errors and raw content. They cover how space
 * is reused, how the directory grows, what is refused, and that a refused change leaves the old
 * sections readable. The last test repeats this on a disk without room.
 */
#include "foundation/returndata/container_file.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/returndata/family.h"
#include "sample/container_writer.h"
#include "tests/support/files.h"
#include "tests/support/small_disk.h"

namespace quillforge {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Optional;

class ContainerFile : public testing::Test {
 protected:
  void Create() { ASSERT_TRUE(file_.Open(path_, {.tax_year = 2024, .create = true})); }

  void OpenWith(ByteView content) { ASSERT_TRUE(file_.Open(folder_.Write("data", content), {})); }

  int64_t OffsetOf(int number) { return file_.ReadDirectory().value().Find(number)->offset; }

  // The order counts: path_ is made from folder_, and file_ is destroyed before the folder.
  test::TempFolder folder_;
  std::string path_ = folder_.PathOf("data");
  CZQFile file_;
};

TEST_F(ContainerFile, CreatesHeaderDirectoryAndVersionSection) {
  EXPECT_FALSE(file_.Open(path_, {}));
  EXPECT_EQ(file_.GetLastError(), ContainerError::kNotOpen);

  file_.SetSubtype("CORP");
  ASSERT_TRUE(file_.Open(path_, {.tax_year = 2024, .create = true, .with_version = true}));
  const std::string bytes = test::ReadFile(path_);
  // Octal escapes before a digit are written with three digits, or they would take in the digit.
  EXPECT_EQ(bytes.substr(0, 10), "ZARMO\00024\0\0"s);
  EXPECT_EQ(bytes.substr(88, 2), "2\0"s);
  EXPECT_EQ(bytes.substr(108, 5), "\0COR\0"s);
  // Numbers are stored as text. From 140 on come the directory's 20 places, then the first entry:
  // section 4 at offset 1104 with 8 bytes. An entry has 48 bytes, so the data starts at 144 + 20 *
  // 48 = 1104.
  EXPECT_EQ(bytes.substr(132, 30), "0\0\0\0001\0\0\00020\0\0004\0\0\0\0\0\0\0001104\0\0\0\0008\0"s);
  // The second entry is free, which the number -1 marks.
  EXPECT_EQ(bytes.substr(192, 48), "-1" + std::string(42, '\0') + "0\0\0\0"s);
  EXPECT_EQ(bytes.substr(1104), "001\0\0\0\0\0"s);
  // Section 0 is the header itself.
  EXPECT_EQ(file_.GetSize(0), 144);
  EXPECT_EQ(file_.Read(0, 2), (Bytes{'Z', 'A'}));
}

TEST_F(ContainerFile, RewritesInPlaceOrInTheFirstGapThatFits) {
  OpenWith(sample::BuildContainerFile(2024, {{1, Bytes(10, 1)}, {2, Bytes(10, 2)}, {3, {3}}}));
  const int64_t start = OffsetOf(1);

  // The sections start at 0, 10 and 20 from start. Cutting section 1 to 4 bytes opens a gap of 6,
  // and section 2 may use its own old place as well, so its 16 bytes just fit from 4 to 20.
  ASSERT_TRUE(file_.Write(1, Bytes(4, 1)));
  EXPECT_EQ(OffsetOf(1), start);
  ASSERT_TRUE(file_.Append(2, Bytes(6, 2)));  // just fills what section 1 gave up
  EXPECT_EQ(OffsetOf(2), start + 4);
  // With 17 bytes it no longer fits there and goes behind section 3, at 21. The 16 bytes it leaves
  // take the 5 of section 9, and 11 stay free.
  ASSERT_TRUE(file_.Append(2, Bytes(1, 2)));
  EXPECT_EQ(OffsetOf(2), start + 21);
  ASSERT_TRUE(file_.Append(9, Bytes(5, 9)));
  EXPECT_EQ(OffsetOf(9), start + 4);

  EXPECT_EQ(file_.GetSpace()->free_bytes, 11);
  ASSERT_TRUE(file_.Compact());
  EXPECT_EQ(file_.GetSpace()->free_bytes, 0);
  // Four writes and the compaction make five updates.
  EXPECT_EQ(file_.GetUpdateStamp()->count, 5);
  for (const auto& [number, size] : {std::pair(1, 4), {2, 17}, {3, 1}, {9, 5}}) {
    EXPECT_EQ(file_.Read(number), Bytes(size, number));
  }
}

TEST_F(ContainerFile, GrowsAFullDirectory) {
  Create();
  for (uint8_t number = 1; number <= 21; ++number)
    ASSERT_TRUE(file_.Write(number, Bytes(3, number)));
  // The 21st section does not fit into 20 places, so the directory doubles to 40 and the data
  // moves back to make room.
  EXPECT_EQ(OffsetOf(1), 144 + 40 * 48);
  for (uint8_t number = 1; number <= 21; ++number) EXPECT_EQ(file_.Read(number), Bytes(3, number));
  EXPECT_TRUE(file_.ReadDirectory(41));
  // The argument is a limit that the number of places must stay below: 40 places pass with 41 and
  // fail with 40.
  EXPECT_FALSE(file_.ReadDirectory(40));
  EXPECT_EQ(file_.GetLastError(), ContainerError::kDirectoryTooLarge);
  // Growing the directory leaves no second file in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

TEST_F(ContainerFile, DeletesSections) {
  OpenWith(sample::BuildContainerFile(2024, {{4, {1}}, {5, {1}}, {1011, {1}}, {2011, {1}}}));
  // Section 77 is not there, which is no error for DeleteList. The header, 0, counts as present,
  // and -1, the mark of a free entry, does not.
  const int asked[] = {0, 4, 5, 1011, 2011, -1};
  ASSERT_TRUE(file_.DeleteRange(1000, 1999));
  ASSERT_TRUE(file_.DeleteList(std::vector{5, 77}));
  EXPECT_THAT(file_.CheckSections(asked), Optional(ElementsAre(1, 1, 0, 0, 1, 0)));
  EXPECT_EQ(file_.GetHeaderFlag(), '1');
  ASSERT_TRUE(file_.DeleteAll());
  EXPECT_FALSE(file_.Exists(4));
  EXPECT_EQ(file_.GetLastError(), ContainerError::kNoSuchSection);
  EXPECT_FALSE(file_.Write(0, Bytes(1)));
}

TEST_F(ContainerFile, ChangesTheHeader) {
  Create();
  ASSERT_TRUE(file_.SetHeaderField('X') && file_.SetUpdateCount(kMaxContainerNumber));
  file_.SetSubtype("T2");
  ASSERT_TRUE(file_.Write(1, {}));
  // The count goes from its maximum to 1, not to 0.
  EXPECT_EQ(file_.GetUpdateStamp()->count, 1);
  EXPECT_EQ(file_.GetHeaderFlag(), 'X');
  EXPECT_EQ(file_.GetSubtype(), "T2");
}

TEST_F(ContainerFile, RefusesADamagedFileAndLeavesItAlone) {
  const std::string sound(AsText(sample::BuildContainerFile(2024, {{1, Bytes(10, 1)}})));
  const auto with = [&](size_t offset, const std::string& text) {
    return std::string(sound).replace(offset, text.size(), text);
  };
  const std::pair<std::string, ContainerError> kCases[] = {
      {sound.substr(0, 143), ContainerError::kShortHeader},
      {with(4, "X"), ContainerError::kWrongSignature},
      {with(140, "999"), ContainerError::kReadFailed},
      {with(140, "-1"), ContainerError::kReadFailed},
      {with(144 + 8, "100"), ContainerError::kReadFailed},  // a section within the header
      {with(144 + 16, "999999999999999"), ContainerError::kReadFailed},
      {sound.substr(0, sound.size() - 1), ContainerError::kReadFailed},
  };
  for (const auto& [content, error] : kCases) {
    OpenWith(AsBytes(content));
    // The operators try the next call only after one has failed, so a false result means that all
    // three were refused. The last error is that of Compact.
    EXPECT_FALSE(file_.Read(1) || file_.Write(2, Bytes(1)) || file_.Compact());
    EXPECT_EQ(file_.GetLastError(), error);
    EXPECT_EQ(test::ReadFile(path_), content);
  }
}

TEST_F(ContainerFile, RefusesASectionWhoseOffsetWouldNotFit) {
  // Section 1 already has the largest size, so anything behind it would start at an offset above
  // that number.
  OpenWith(sample::BuildContainerFile(2024, {{1, Bytes(kMaxContainerNumber)}}));
  EXPECT_FALSE(file_.Write(2, Bytes(1)));
  EXPECT_EQ(file_.GetLastError(), ContainerError::kWriteFailed);
  EXPECT_EQ(file_.GetSize(1), kMaxContainerNumber);
}

TEST_F(ContainerFile, AHeldHandleGivesRawAccessAndKeepsOthersOut) {
  Create();
  EXPECT_FALSE(file_.Rewind());
  ASSERT_TRUE(file_.OpenHandle(/*compact_first=*/true));
  EXPECT_FALSE(file_.OpenHandle(false));
  EXPECT_FALSE(CZQFile().Open(path_, {}));

  // A read that asks for too much gives what is left, here the 144 + 20 * 48 bytes of an empty
  // file; only a read at the very end fails.
  EXPECT_EQ(file_.RawRead(5000)->size(), 1104);
  EXPECT_FALSE(file_.RawRead(1));
  EXPECT_EQ(file_.GetLastError(), ContainerError::kReadFailed);
  ASSERT_TRUE(file_.Rewind() && file_.RawWrite(AsBytes("OTHER")));
  file_.CloseHandle();
  // The raw write replaced the five letters of the signature, so the file can be read again only
  // once the object expects the new ones.
  file_.SetSignature("OTHER");
  EXPECT_TRUE(file_.Exists(0));
}

TEST_F(ContainerFile, GivesAFamilyTheMembersThatHaveAYearlySection) {
  CFamFile family("client.C24", 2024);
  EXPECT_EQ(family.kind(), FamilyFileKind::kCorporation);
  EXPECT_FALSE(family.Load());
  EXPECT_EQ(family.GetMember(1), nullptr);

  // The thousands give the member, so 1013 and 14013 stand for 1 and 14. Section 2011 has another
  // last part and makes no member.
  OpenWith(sample::BuildContainerFile(2024, {{1013, {}}, {2011, {}}, {14013, {}}}));
  EXPECT_THAT(EnumFamilyMembers(file_), Optional(ElementsAre(1, 14)));
  ASSERT_TRUE(family.Load(file_));
  EXPECT_EQ(family.GetPrincipalMember()->GetYear(), 2024);
  EXPECT_EQ(family.GetMember(14)->GetMemberNumber(), 14);
}

struct FullDiskOutcome {
  bool filled = false;
  bool refused[3] = {};  // a rebuild, a compaction, a section that moves behind the others
  bool deleted = false;  // which needs no room
  ContainerError errors[3] = {};
  bool kept = false;  // every section as it was, and no other file beside it
  bool written_with_room = false;
};

// A write that finds no room fails, and the file still describes what it held before.
TEST(ContainerFileOnAFullDisk, RefusesWritesAndKeepsEverySection) {
  if (const auto& why = test::WhyNoSmallDisk()) GTEST_SKIP() << *why;
  const auto outcome =
      test::OnSmallDisk<FullDiskOutcome>(size_t{128} << 10, [](const std::string& disk) {
        FullDiskOutcome outcome;
        const std::string path = disk + "data";
        CZQFile file;
        // The function only fills in the outcome, and the checks follow outside. An early return
        // leaves filled false, which the assertion on it then reports.
        if (!file.Open(path, {.tax_year = 2024, .create = true})) return outcome;
        // Twenty sections take up every place, so the next one forces the directory to be rebuilt.
        for (uint8_t number = 1; number <= 20; ++number) file.Write(number, Bytes(10, number));
        outcome.filled = test::FillDisk(disk);

        const std::function<bool()> kWrites[] = {
            [&] { return file.Write(21, Bytes(10, 21)); },
            [&] { return file.Compact(); },
            [&] {
              // Deleting section 20 frees a place, so this write fails for want of room for its
              // data and not over the directory. It has to run last, since the first write counts
              // on a full directory.
              outcome.deleted = file.DeleteList(std::vector{20});
              return file.Write(1, Bytes(size_t{64} << 10, 1));
            },
        };
        for (size_t i = 0; i < std::size(kWrites); ++i) {
          outcome.refused[i] = !kWrites[i]();
          outcome.errors[i] = file.GetLastError();
        }
        outcome.kept = !file.Exists(20) && !file.Exists(21) &&
                       std::distance(std::filesystem::directory_iterator(disk), {}) == 2;
        for (uint8_t number = 1; number <= 19; ++number) {
          outcome.kept = outcome.kept && file.Read(number) == Bytes(10, number);
        }
        std::filesystem::remove(disk + "filler");
        outcome.written_with_room =
            file.Write(21, Bytes(10, 21)) && file.Compact() && file.Read(1) == Bytes(10, 1);
        return outcome;
      });
  ASSERT_TRUE(outcome) << "no small disk could be mounted";
  ASSERT_TRUE(outcome->filled);
  EXPECT_TRUE(outcome->deleted);
  EXPECT_THAT(outcome->refused, testing::Each(true));
  EXPECT_THAT(outcome->errors, testing::Each(ContainerError::kWriteFailed));
  EXPECT_TRUE(outcome->kept);
  EXPECT_TRUE(outcome->written_with_room);
}

}  // namespace
}  // namespace quillforge
