/*
 * Checks CPrtMap, which combines a map of form records with a file of attributes to tell how a
 * form is treated at each of 16 destinations. The map finds and opens its files when it is first
 * asked, so the tests write files first and then query. If they cannot be loaded, it gives
 * fallback answers and tries again at a later query. The last test also watches the number of open
 * files, since a failed load must not keep one.
 */
#include "foundation/datafiles/form_map.h"

#include <gmock/gmock.h>

#include "sample/form_map_writer.h"
#include "tests/foundation/data_folder.h"

namespace quillforge {
namespace {

using namespace std::string_literals;

// The header of the map gives 0x28 = 40 as the place of the index and 12 as its length. The single
// index entry in turn gives 0x1C = 28 and 12 for the record, which therefore ends where the index
// begins.
class FormMapTest : public test::DataFolderTest {
 protected:
  // One form, whose short record puts its statuses 2 bytes into the status area.
  const std::string map_ = Zeros(8) + "\x28\0\0\0\x0C\0\0\0"s + Zeros(8) + "\x2A\0\0\0"s +
                           "F01\0\0\0\0\0\2\0\0\0"s + "F01?\x1C\0\0\0\x0C\0\0\0"s;
  // Three keywords, two of them internal.
  const std::string attributes_ =
      "....\3\0\2\0...."s + std::string(20 + 2, 'k') + "\2\0\1\3\4\5\0\0\0\0\0\0\0\0\0\1"s;

  static std::string Statuses(CPrtMap& map, std::string_view form) {
    std::string digits;
    for (int i = 0; i < 16; ++i) digits += std::to_string(map.GetDestinationStatus(i, form));
    return digits;
  }
};

TEST_F(FormMapTest, ReadsLiteralBytesOfTheFormsFilesYear) {
  // The settings name no year here. An empty forms file is enough, because its name alone makes
  // the map look for the other files of 21.
  folder_.Write("ZQ1WFO21", "");
  folder_.Write("ZQ1WFR21", map_);
  folder_.Write("ZQ1W7_21.ZQ", attributes_);
  CPrtMap map;
  EXPECT_EQ(Statuses(map, "F01E"), "2013450000000001");
  // A destination outside 0 to 15 gets the same answer as destination 0.
  EXPECT_EQ(map.GetDestinationStatus(-1, "F01"), 2);
  EXPECT_EQ(map.GetDestinationStatus(16, "F01"), 2);
  EXPECT_EQ(map.GetHeaderValue(), 42);

  // The map is already loaded, so only the read of the statuses comes up short, and substitute
  // values replace the stored ones.
  folder_.Write("ZQ1W7_21.ZQ", attributes_.substr(0, attributes_.size() - 1));
  EXPECT_EQ(Statuses(map, "F01"), "1000011050001000");
}

TEST_F(FormMapTest, TheBaseFormOrItsTypeLetterDecides) {
  sample::FormMapWriter()
      .Add({.code = "F02", .base_code = "F01", .statuses = "4444"})
      .Add({.code = "F01", .statuses = "1230"})
      .Add({.code = "F03", .base_code = "T99"})
      .Add({.code = "_01"})
      .Install(folder_.path(), TaxType::kT1, 2023);
  const struct {
    std::string_view form, base;
    bool has_record;
    std::string_view statuses;
  } kCases[] = {
      {"F01E", "F01", true, "1230000000000000"}, {"F02", "F01", true, "1230000000000000"},
      {"F03", "T99", true, "0000000050000000"},  {"_01", "_01", true, "0000000000000000"},
      {"M01", "M01", false, "5555555515555555"}, {"m01", "m01", false, "1100011150111111"},
      {"", "", false, "1100011150111111"},
  };
  CPrtMap map;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(map.GetBaseForm(c.form).code, c.base);
    EXPECT_EQ(map.GetBaseForm(c.form).has_record, c.has_record);
    EXPECT_EQ(Statuses(map, c.form), c.statuses);
  }
  // The list "F01,F02," has 8 characters and needs a size of 9. With 8 the last code is dropped
  // whole, not cut in the middle.
  EXPECT_EQ(map.GetDerivedForms("F01", 9), "F01,F02,");
  EXPECT_EQ(map.GetDerivedForms("F01", 8), "F01,");
  EXPECT_EQ(map.GetDerivedForms("F02"), "");
  EXPECT_EQ(map.GetDerivedForms(""), std::nullopt);
}

TEST_F(FormMapTest, EnumeratesOnlyTheKindsAskedFor) {
  sample::FormMapWriter writer;
  writer.Add({.code = "F02", .base_code = "F01"}).Add({.code = "F03", .listed = false});
  for (const char* code : {"F01", "M01", "Q01", "T01", "V01"}) writer.Add({.code = code});
  writer.Install(folder_.path(), TaxType::kT1, 2023);
  // Each flag is tried alone, and F01 appears in every result because plain forms need no flag.
  const std::pair<CPrtMap::Including, std::string_view> kCases[] = {
      {{}, "F01"},
      {{.special = true}, "F01Q01"},
      {{.unlisted = true}, "F01F03"},
      {{.derived = true}, "F01F02"},
      {{.type_v = true}, "F01V01"},
      {{.types_t_and_m = true}, "F01M01T01"},
  };
  CPrtMap map;
  for (const auto& [including, expected] : kCases) {
    std::string codes;
    // The same flags go to both calls, since GetNextForm filters anew at each step.
    for (auto form = map.GetFirstForm(including); form; form = map.GetNextForm(including)) {
      codes += form->code;
    }
    EXPECT_EQ(codes, expected);
  }
}

TEST_F(FormMapTest, PrintsEverythingAndHoldsNoFileUntilBothFilesAreSound) {
  // Counted before the map is asked anything, so that a file left open by a failed load shows as a
  // difference.
  const int open_files = test::CountOpenFiles();
  CPrtMap map;
  const auto expect_no_map = [&] {
    EXPECT_EQ(map.GetDestinationStatus(0, "F01"), 1);
    EXPECT_EQ(map.GetBaseForm("F01").code, "");
    EXPECT_EQ(test::CountOpenFiles(), open_files);
  };
  folder_.Write("ZQ1W7_23.ZQ", attributes_);
  expect_no_map();
  EXPECT_THAT(trace_.lines(),
              testing::Contains("CPrtMap file cant open  No such file or directory"));
  ForEachDamage("ZQ1WFR23", map_, expect_no_map);

  folder_.Write("ZQ1WFR23", map_);
  // With 11 bytes even the 12-byte start of the attributes is incomplete. The map file is sound,
  // yet it must not be used or kept open alone.
  folder_.Write("ZQ1W7_23.ZQ", attributes_.substr(0, 11));
  expect_no_map();
  folder_.Write("ZQ1W7_23.ZQ", attributes_);
  // The same object answers from the files once both are whole, so the earlier failures were not
  // remembered.
  EXPECT_EQ(map.GetDestinationStatus(0, "F01"), 2);
}

}  // namespace
}  // namespace quillforge
