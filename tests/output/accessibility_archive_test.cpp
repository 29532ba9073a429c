/*
 * Checks how a line of tokens becomes a field record, and how the archive finds such records in a
 * zip file in the data folder. The fixture's tests put a zip into a temporary folder and query the
 * archive, which opens the file on a query and not when it is built. Queries name a form by a key
 * of its code and a language letter, such as ABCE.
 */
#include "output/pdf/accessibility_archive.h"

#include <gmock/gmock.h>

#include "platform/windows1252.h"
#include "sample/accessibility_writer.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// Numbers are read leniently: 70000 wraps at 65536 to 4464, and " +12abc" gives 12, while "abc"
// and a number beyond 32 bits leave the default. DF:F does not undo an earlier DF:T, and the
// carriage return in "T\r" makes it a value other than T.
TEST(AccessRecord, ParsesTokens) {
  const struct {
    std::string_view line;
    AccessFieldInfo expected;
  } kCases[] = {
      {"EI:12¡SQ:3¡HT:H1", {.reading_order = 12, .slot = 3, .heading_level = 1}},
      {"EI:70000¡ID: +12abc¡SQ:abc¡RI:99999999999", {.reading_order = 4464, .id = 12}},
      {"EI:1¡XX:T¡GA¡LN:T¡LN:¡¡HL:T¡HL:F", {.reading_order = 1, .line_number = true}},
      {"EI:1¡DF:T¡DF:F¡AL:F", {.reading_order = 1, .french = true, .silent = true}},
      {"EI:1¡DF:T\r", {.reading_order = 1}},
      // The second byte of "á" is that of the separator.
      {"EI:1¡TX:Málaga\rété\r", {.reading_order = 1, .text = std::string("Málagaété"_cp1252)}},
      {"EI:1¡RI:2¡CI:0¡TS:T¡TH:T¡ST:T",
       {.reading_order = 1,
        .row = 2,
        .column = 0,
        .table_start = true,
        .table_header = true,
        .split_table = true}},
  };
  for (const auto& [line, expected] : kCases) EXPECT_EQ(ParseAccessRecord(line), expected) << line;
}

class Archive : public testing::Test {
 protected:
  std::vector<int> IndexesOf(std::string_view form_key) {
    std::vector<int> indexes;
    for (const AccessFieldInfo& record : archive_.RecordsOf(form_key).records()) {
      indexes.push_back(record.reading_order);
    }
    return indexes;
  }

  // The settings take the folder's path, so the folder must be declared, and thus built, before
  // them.
  test::TempFolder folder_;
  test::ScopedSettings settings_{
      {.year = 2005, .type = TaxType::kT3, .data_folder = folder_.path()}};
  sample::AccessibilityWriter writer_{TaxType::kT3, 2005};
  AccessibilityArchive archive_;
};

TEST_F(Archive, ReadsOnlyRecordLinesOfWellNamedMembers) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL within the string. Reading ends there, so EI:5 is lost as well as
  // EI:4, and the indented EI:2 does not count as a record line.
  writer_.AddMember("xxxxxxxe_abc.a", "# note\nEI:\nEI:1\r\n EI:2\nEI:3\n\0EI:4\nEI:5\n"s);
  writer_.AddMember("xxxxxxxX_DEF.a", "EI:1\n");
  writer_.AddMember("xxxxxxxE_GHIx.a", "EI:1\n");
  writer_.AddMember("xxxxxxxE_JKL.b", "EI:1\n");
  folder_.Write("zq3wfoa5.zip", writer_.ToBytes());

  EXPECT_THAT(IndexesOf("ABCE"), ElementsAre(1, 3));
  for (const char* key : {"abcE", "ABCF", "DEFX", "GHIE", "JKLE"}) {
    EXPECT_THAT(IndexesOf(key), IsEmpty()) << key;
  }
}

TEST_F(Archive, MapsEnglishIndexesIntoFrenchForms) {
  writer_.AddForm("ABC", Language::kEnglish,
                  {{.reading_order = 7, .id = 40}, {.reading_order = 8, .id = 41}, {5}});
  writer_.AddForm("ABC", Language::kFrench, {{.reading_order = 9, .id = 40}, {6}});
  writer_.WriteTo(folder_.path());

  // Index 7 has id 40, which the French form holds at index 9. Id 41 has no French record and
  // index 5 has no id, so both come back unchanged.
  EXPECT_EQ(archive_.MapFieldIndex("ABCF", 7), 9);
  EXPECT_EQ(archive_.MapFieldIndex("ABCF", 8), 8);
  EXPECT_EQ(archive_.MapFieldIndex("ABCF", 5), 5);
  for (const char* key : {"ABCE", "ABF", "XYZF", ""}) EXPECT_EQ(archive_.MapFieldIndex(key, 7), 7);
}

TEST_F(Archive, ReportsAMissingFileAndTriesAgain) {
  testing::internal::CaptureStderr();
  EXPECT_THAT(IndexesOf("ABCE"), IsEmpty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to open zip file: " + folder_.PathOf("zq3wfoa5.zip") + "\n");

  writer_.AddForm("ABC", Language::kEnglish, {{.reading_order = 1, .slot = 4}});
  writer_.WriteTo(folder_.path());
  EXPECT_THAT(archive_.RecordsOf("ABCE").records(), ElementsAre(Field(&AccessFieldInfo::slot, 4)));
}

TEST_F(Archive, KeepsTheMembersBeforeADamagedOne) {
  for (const char* code : {"AAA", "BBB", "CCC"}) writer_.AddForm(code, Language::kEnglish, {{1}});
  Bytes bytes = writer_.ToBytes();
  // The first match is the name in the member's local header. Adding 6 passes its five characters
  // and one byte more, so the name stays readable and what follows it is damaged.
  bytes[AsText(bytes).find("BBB.a") + 6] ^= 0x55;
  folder_.Write("zq3wfoa5.zip", bytes);

  const test::TraceCapture trace;
  EXPECT_THAT(IndexesOf("AAAE"), ElementsAre(1));
  EXPECT_THAT(IndexesOf("BBBE"), IsEmpty());
  EXPECT_THAT(IndexesOf("CCCE"), IsEmpty());
  // Three queries leave one line, so the failed load is neither repeated nor reported again.
  EXPECT_THAT(trace.lines(), ElementsAre(HasSubstr("LoadAccessibilityZip")));
}

}  // namespace
}  // namespace quillforge
