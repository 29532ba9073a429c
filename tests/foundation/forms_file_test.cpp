/*
 * Tests CFormsFile, which opens a file of keyed items and reads each one through an index. Open
 * checks the header and index and returns the version, or 0 on failure; the items themselves are
 * checked only when they are read. The literal bytes fix the layout, and the sample writer
 * supplies larger files for walking the entries and finding titles.
 */
#include "foundation/datafiles/forms_file.h"

#include "foundation/byte_writer.h"
#include "sample/forms_file_writer.h"
#include "tests/foundation/data_folder.h"

namespace quillforge {
namespace {

using namespace std::string_literals;

// The index lies at 0x74 = 116 and takes 0x18 = 24 bytes, two entries of 12. The items follow at
// 140 and 146, which are the offsets 0x8C and 0x92 in the entries, so a change in length before
// them means new offsets.
class FormsFileTest : public test::DataFolderTest {
 protected:
  // Version 1532, and an index of two entries in front of their items.
  const std::string header_and_index_ = "....\xFC\5\0\0\x74\0\0\0\x18\0\0\0"s + Zeros(100) +
                                        "F01E\x8C\0\0\0\6\0\0\0"s + "W\x82xF\x92\0\0\0\3\0\0\0"s;
  const std::string literal_ = header_and_index_ + "F01Eabxyz";

  // The file is returned still open, so a test can go on reading from it.
  CFormsFile Open(const sample::FormsFileWriter& writer) {
    writer.Install(folder_.path(), TaxType::kT2, 2009);
    CFormsFile file;
    file.Open(TaxType::kT2, 2009);
    return file;
  }
};

TEST_F(FormsFileTest, ReadsItemsFromLiteralBytes) {
  folder_.Write("ZQ1WFO23", literal_);
  CFormsFile file;
  ASSERT_EQ(file.Open(TaxType::kT1, 2023), 1532);
  EXPECT_EQ(AsText(file.Read("W\x82xF")), "xyz");
  EXPECT_EQ(AsText(file.Read("F01E")), "F01Eab");
  EXPECT_EQ(AsText(file.Read("F01E", 5)), "F01Ea");
  EXPECT_EQ(file.GetLength("F01E"), 6);
  // The absent keys fall before the first entry, between the two and after the last, and two are
  // shorter than a full key.
  for (const char* absent : {"A00E", "F01F", "F01", "ZZZZ", ""}) {
    EXPECT_TRUE(file.Read(absent).empty()) << absent;
    EXPECT_EQ(file.GetLength(absent), 0) << absent;
  }
}

// Callers take a version of 0 for a file that did not open, though its items can be read.
TEST_F(FormsFileTest, AFileOfVersionZeroOpensButAnswersZero) {
  // Bytes 4 to 7 hold the version; the offsets after them stay valid, so the items can still be
  // found.
  std::string unversioned = literal_;
  unversioned.replace(4, 4, Zeros(4));
  folder_.Write("ZQ1WFO23", unversioned);
  CFormsFile file;
  EXPECT_EQ(file.Open(TaxType::kT1, 2023), 0);
  EXPECT_TRUE(file.is_open());
  EXPECT_EQ(AsText(file.Read("W\x82xF")), "xyz");
}

TEST_F(FormsFileTest, NamesTheFileThatItOpens) {
  const std::string french = folder_.Write("ZQ1WFO23.F", literal_);
  const std::string other = folder_.Write("other.E", literal_);
  const test::TraceCapture trace;
  EXPECT_EQ(CFormsFile().Open(TaxType::kT1, 2023, 'F'), 1532);
  // A path given by the caller replaces the standard name, but the language letter is still added
  // to it.
  EXPECT_EQ(CFormsFile().Open(TaxType::kT1, 2023, 'E', folder_.PathOf("other")), 1532);
  EXPECT_EQ(trace.lines(), (std::vector{french + "\n", other + "\n"}));
}

TEST_F(FormsFileTest, ADamagedFileFailsTheOpenAndIsClosed) {
  const int open_files = test::CountOpenFiles();
  const auto expect_failure = [&] {
    CFormsFile file;
    EXPECT_EQ(file.Open(TaxType::kT1, 2023), 0);
    // The object is still alive here, so the file must have been closed by Open itself and not by
    // the destructor.
    EXPECT_EQ(test::CountOpenFiles(), open_files);
    EXPECT_EQ(file.GetLength("F01E"), 0);
    EXPECT_EQ(file.GetFormTitle("F01E"), "");
  };
  expect_failure();
  ForEachDamage("ZQ1WFO23", header_and_index_, expect_failure);
}

TEST_F(FormsFileTest, ACutItemDoesNotPassForAWholeOne) {
  // The last item needs three bytes and has two. Open succeeds because header and index are
  // intact, and Read returns nothing instead of "xy".
  folder_.Write("ZQ1WFO23", literal_.substr(0, literal_.size() - 1));
  CFormsFile file;
  ASSERT_EQ(file.Open(TaxType::kT1, 2023), 1532);
  EXPECT_TRUE(file.Read("W\x82xF").empty());
}

TEST_F(FormsFileTest, WalksAndCountsItsEntries) {
  sample::FormsFileWriter writer;
  for (const char* key : {"W\x82xE", "WaaE", "F01H", "F01E", "F01F"}) writer.AddBehindKey(key, "!");
  const CFormsFile file = Open(writer);
  std::string items;
  // GetFirstEntry must overwrite this value, otherwise the walk would start beyond the five
  // entries.
  size_t position = 9;
  for (auto* entry = file.GetFirstEntry(position); entry; entry = file.GetNextEntry(position)) {
    items += AsText(file.Read(entry->key()));
  }
  // Entries come in key order, whatever the order of adding. Bytes compare as unsigned, so \x82
  // sorts after "a".
  EXPECT_EQ(items, "F01E!F01F!F01H!WaaE!W\x82xE!");
  EXPECT_EQ(position, 6);
  EXPECT_EQ(file.CountForms('H'), 2);
}

TEST_F(FormsFileTest, TakesATitleFromTheItemOrFromTheDescriptor) {
  const std::string longest(36, 'x');
  ByteWriter field_info;
  // The numbers depend on one another: two entries of 16 bytes after offset 56 end at 88, where
  // 156 bytes begin. These are 72 bytes of padding, two titles of 36 and 12 zeros.
  field_info.PadTo(8).U32(56).PadTo(28).U32(156).PadTo(48).U32(16).U32(2);
  field_info.PadTo(56 + 32 + 72).Text(longest).FixedText("Annexe 1", 36).Zeros(12);
  sample::FormsFileWriter writer;
  // A title in the item has 36 places. The first one fills them all, so reading must stop there
  // and leave out "grid".
  writer.Add("G01E", "g01e" + longest + "grid").AddBehindKey("G02E", "Short");
  writer.Add("X01E", "layout").Add("X01F", "layout").Add("X01H", field_info.bytes());
  // Every offset in this descriptor points far outside it, so the title has to be empty.
  writer.Add("X02E", "layout").Add("X02H", std::string(300, '\xFF'));
  // This descriptor would supply a title, but there is no X03E item to go with it.
  writer.Add("X03H", field_info.bytes());

  const CFormsFile file = Open(writer);
  EXPECT_EQ(file.GetFormTitle("G01E"), longest);
  EXPECT_EQ(file.GetFormTitle("G02E"), "Short");
  EXPECT_EQ(file.GetFormTitle("X01E"), longest);
  EXPECT_EQ(file.GetFormTitle("X01F"), "Annexe 1");
  EXPECT_EQ(file.GetFormTitle("X02E"), "");
  EXPECT_EQ(file.GetFormTitle("X03E"), "");
}

}  // namespace
}  // namespace quillforge
