/*
 * Checks reading and writing of a file made of a signature, a version, a table of section offsets
 * and the sections themselves. A reader must open the file and then select a section before
 * reading. A writer begins a section and then adds bytes to it. Failures show up in the return
 * value, and many also as a numbered error, which the tests collect through an overridden handler
 * or the trace.
 */
#include "foundation/datafiles/sys_file.h"

#include <gmock/gmock.h>

#include "foundation/byte_writer.h"
#include "sample/sys_file_writer.h"
#include "tests/foundation/data_folder.h"

namespace quillforge {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the error codes in the order they are reported, so a test can check both which errors came
// and how many.
class WatchedReader : public SysFileIn {
 public:
  std::vector<int> errors;

 private:
  void OnError(const SysFileError& error) override {
    errors.push_back(static_cast<int>(error.code));
  }
};

class SysFileTest : public test::DataFolderTest {
 protected:
  // Version 7. Section 0 is absent, section 1 follows the header, and section 2 lies outside.
  const std::string literal_ =
      "T2QX\7\0\0\0\0\0\0\0"s + "\0\0\0\0\xB0\x0F\0\0\0\0\1\0"s + Zeros(3992) + "abcdef";
  // Must stay below literal_, because members are initialised in the order they are declared. The
  // offset 0x0FB0 is 4016, the size of the header: 12 + 12 + 3992 bytes.
  const std::string path_ = folder_.Write("zq1wef23", literal_);
  WatchedReader reader_;
};

TEST_F(SysFileTest, ReadsASectionFromLiteralBytes) {
  ASSERT_TRUE(reader_.Open(path_, "T2QX", 1, 7));
  EXPECT_EQ(reader_.GetVersion(), 7);
  // Opening selects no section, so there is nothing to seek in yet.
  EXPECT_FALSE(reader_.SeekInSection(0));
  ASSERT_TRUE(reader_.SelectSection(1));
  EXPECT_EQ(AsText(reader_.Read(2).value()), "ab");
  EXPECT_TRUE(reader_.Skip(1));
  EXPECT_EQ(AsText(reader_.Read(1).value()), "d");
  EXPECT_FALSE(reader_.Read(SIZE_MAX));

  Bytes buffer(3, 9);
  EXPECT_TRUE(reader_.SeekInSection(4));
  EXPECT_FALSE(reader_.Read(buffer));
  // Only e and f are left, so the read fails but still delivers them and sets the rest of the
  // buffer to zero.
  EXPECT_THAT(buffer, ElementsAre('e', 'f', 0));
  // The index counts two-byte words, so word 1 is at offset 2. The next read still finds the end
  // of the file, so this call does not leave the position after the word.
  EXPECT_EQ(reader_.ReadSectionWord(1), 'c' + 256 * 'd');
  EXPECT_FALSE(reader_.Read(1));
}

TEST_F(SysFileTest, ASectionThatIsNotThereReadsAsZeros) {
  // The file has version 7, so a range of 0 to 0 accepts it without a version check.
  ASSERT_TRUE(reader_.Open(path_, "T2QX", 0, 0));
  for (const int section : {0, 2, -1, 1000}) {
    // Starts from a good selection each time, so the zeros show that a failed selection drops the
    // earlier one instead of reading on in it.
    reader_.SelectSection(1);
    EXPECT_FALSE(reader_.SelectSection(section));
    Bytes buffer(2, 9);
    EXPECT_FALSE(reader_.Read(buffer));
    EXPECT_THAT(buffer, ElementsAre(0, 0));
  }
  EXPECT_THAT(reader_.errors, ElementsAre(1810, 1810, 1810, 1810));
}

TEST_F(SysFileTest, AFailedOpenSaysWhyAndHoldsNoFile) {
  const int open_files = test::CountOpenFiles();
  ASSERT_TRUE(reader_.Open(path_, "T2QX", 7, 7));
  EXPECT_FALSE(reader_.Open(folder_.PathOf("absent"), "T2QX", 1, 7));
  EXPECT_FALSE(reader_.Open(folder_.Write("empty", ""), "T2QX", 1, 7));
  // One byte short of the 4016-byte header.
  EXPECT_FALSE(reader_.Open(folder_.Write("cut", literal_.substr(0, 4015)), "T2QX", 1, 7));
  EXPECT_FALSE(reader_.Open(path_, "ABCD", 1, 7));
  EXPECT_FALSE(reader_.Open(path_, "T2QX", 1, 6));
  EXPECT_FALSE(reader_.Open(path_, "T2QX", 8, 9));
  // The failed opens also let go of the file opened first, so there is no section to select.
  EXPECT_FALSE(reader_.SelectSection(1));
  EXPECT_THAT(reader_.errors, ElementsAre(1807, 1808, 1808, 1808, 1809, 1809, 1810));
  EXPECT_EQ(test::CountOpenFiles(), open_files);
}

TEST_F(SysFileTest, ReadsIndexedItems) {
  // The index names the data section, 999, then the last item number, 2, then one offset for each
  // item. Item 0 has offset 0 and gives nothing. Item 3 shares item 2's good offset, so only its
  // number rules it out.
  const Bytes index = ByteWriter().U16(999).U16(2).U32(0).U32(6).U32(1).U32(1).Release();
  // At each offset a two-byte length comes before the text. The one at offset 6 promises 9 bytes
  // where only 3 follow, so item 1 gives nothing at all.
  const Bytes data = ByteWriter().U8(0).U16(3).Text("abc").U16(9).Text("cut").Release();
  folder_.Write("zq1wef23", sample::BuildSysFile("T2QX", 1, {{5, index}, {999, data}}));
  ASSERT_TRUE(reader_.Open(path_, "T2QX", 1, 7));
  const struct {
    int item;
    size_t limit;
    std::string_view bytes;
    bool whole;
  } kCases[] = {{2, 3, "abc", true}, {2, 2, "ab", false}, {0, 9, "", false},
                {1, 9, "", false},   {3, 9, "", false},   {-1, 9, "", false}};
  for (const auto& c : kCases) {
    const auto item = reader_.ReadIndexedItem(5, c.item, c.limit);
    EXPECT_EQ(AsText(item.bytes), c.bytes) << c.item;
    EXPECT_EQ(item.whole, c.whole) << c.item;
  }
}

TEST_F(SysFileTest, TheWriterCreatesAndUpdates) {
  {
    // Replaces the file that the fixture wrote. The block ends the writer before the next one
    // opens the same path.
    SysFileOut created(path_, "T2QX", 3);
    EXPECT_TRUE(created.BeginSection(0) && created.WriteSection(Bytes{1}) &&
                created.WriteSection(Bytes{2}));
  }
  {
    // An update keeps the signature and version already in the file, so ABCD and 9 do not appear
    // in the result.
    SysFileOut updated(path_, "ABCD", 9, SysFileOut::Mode::kUpdate);
    EXPECT_TRUE(updated.BeginSection(999) && updated.WriteSection(Bytes{3}));
  }
  EXPECT_EQ(test::ReadFile(path_),
            AsText(sample::BuildSysFile("T2QX", 3, {{0, {1, 2}}, {999, {3}}})));

  const std::string cut = folder_.Write("cut", "T2QX");
  // The file is too short to hold a header, so the update is refused and its bytes stay as they
  // were.
  EXPECT_FALSE(SysFileOut(cut, "T2QX", 3, SysFileOut::Mode::kUpdate).BeginSection(1));
  EXPECT_EQ(test::ReadFile(cut), "T2QX");
}

TEST_F(SysFileTest, TheWriterReportsItsErrors) {
  const test::TraceCapture trace;
  SysFileOut nowhere(folder_.PathOf("absent/file"), "T2QX", 1);
  SysFileOut writer(folder_.PathOf("a_long_file_name"), "T2QX", 1);
  EXPECT_TRUE(writer.BeginSection(4));
  EXPECT_FALSE(writer.BeginSection(4));
  EXPECT_FALSE(writer.BeginSection(-1));
  EXPECT_FALSE(writer.BeginSection(1000));
  // Section 4 was begun, but after the refused calls there is no section open to write to.
  EXPECT_FALSE(writer.WriteSection(Bytes{1}));
  // The messages give only the last 12 characters of the path: a_long_file_name appears as
  // ng_file_name, and /absent/file fits exactly.
  for (const char* message :
       {"*\n*Got err 1801, ErrObject = 1, ErrType =2, /",
        "1802, ErrObject = 64, ErrType =4, ng_file_name\n*", "1804, ErrObject = 64, ErrType =4,",
        "1803, ErrObject = 64, ErrType =-1,", "1803, ErrObject = 64, ErrType =1000,",
        "1806, ErrObject = 64, ErrType =0,"}) {
    EXPECT_THAT(trace.lines(), testing::Contains(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace quillforge
