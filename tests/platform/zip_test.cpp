/*
 * Packs members with PackZip, writes the archive to a temporary folder and reads it back with
 * ZipReader. Damage is made by changing one byte of a good archive, so each case fails for a
 * single reason.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/zip/zip_archive.h"
#include "tests/support/files.h"

namespace quillforge {
namespace {

// Gives 185,964 bytes, enough for the size to need three bytes in the directory.
std::string LongText() {
  std::string text;
  for (int line = 0; line < 20000; ++line) text += std::to_string(line * 7919) + '\n';
  return text;
}

TEST(Zip, ReadsBackWhatWasPacked) {
  const std::vector<ZipMember> members = {
      {"long.txt", LongText()}, {"empty", ""}, {"zero", std::string("a\0b", 3)}};
  const test::TempFolder folder;
  ZipReader zip(folder.Write("a.zip", PackZip(members)));

  ASSERT_EQ(zip.entry_count(), members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(zip.Entry(i).name, members[i].name);
    EXPECT_EQ(zip.Entry(i).size, members[i].content.size());
    EXPECT_EQ(zip.Read(i), members[i].content);
  }
  // The first index past the end must throw.
  EXPECT_THROW(zip.Entry(members.size()), ZipError);
  EXPECT_EQ(ZipReader(folder.Write("none.zip", PackZip({}))).entry_count(), 0);
}

TEST(Zip, TellsAMissingFileFromADamagedOne) {
  const test::TempFolder folder;
  EXPECT_THROW(ZipReader(folder.PathOf("missing.zip")), ZipNotFound);
  try {
    ZipReader zip(folder.Write("text.zip", "This is no archive."));
    FAIL();
  } catch (const ZipError& error) {
    EXPECT_EQ(dynamic_cast<const ZipNotFound*>(&error), nullptr);
  }
}

TEST(Zip, RefusesAMemberThatDoesNotMatchTheDirectory) {
  const std::vector<ZipMember> members = {{"a", LongText()}};
  const Bytes sound = PackZip(members);
  // The last "PK\1\2" starts the directory entry of the only member; the checksum lies 16 bytes
  // into it and the unpacked size 24, both with the low byte first. Clearing the third size byte
  // turns 185,964 into 54,892.
  const size_t entry = AsText(sound).rfind("PK\1\2");
  constexpr size_t kChecksum = 16;
  constexpr size_t kSize = 24;
  const struct {
    const char* fault;
    size_t at;
    uint8_t byte;
  } kCases[] = {
      {"checksum", entry + kChecksum, static_cast<uint8_t>(~sound[entry + kChecksum])},
      {"size of gigabytes", entry + kSize + 3, 0xF0},
      {"size too small", entry + kSize + 2, 0},
      {"data", 1000, static_cast<uint8_t>(~sound[1000])},
  };
  const test::TempFolder folder;
  for (const auto& [fault, at, byte] : kCases) {
    Bytes damaged = sound;
    damaged[at] = byte;
    // Opening must still succeed here, since an exception outside EXPECT_THROW fails the test; the
    // mismatch shows when the member is read.
    ZipReader zip(folder.Write("a.zip", damaged));
    EXPECT_THROW(zip.Read(0), ZipError) << fault;
  }
}

}  // namespace
}  // namespace quillforge
