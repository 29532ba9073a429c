/*
 * Takes a DrillCatalogue through writing, extending, searching and refusing, on a file in a
 * temporary data folder. The fixture keeps one catalogue object, which the tests open again in
 * another mode for each stage. A set is begun, written and ended before the next one, and Commit
 * finishes the session. The bytes written are compared with those of a separate sample writer, so
 * a change to the stored format must be made on both sides.
 */
#include "foundation/datafiles/drill_catalogue.h"

#include <gmock/gmock.h>

#include <cerrno>

#include "sample/drill_catalogue_writer.h"
#include "tests/foundation/data_folder.h"

namespace quillforge {
namespace {

using enum CatalogItemType;
using testing::ElementsAre;
using enum DrillCatalogue::FindResult;

class DrillCatalogueTest : public test::DataFolderTest {
 protected:
  // The && chain stops at the first refusal, so a failed BeginSet is not followed by a write or an
  // EndSet.
  bool Add(CatalogItemType type, std::string_view id, std::string_view content) {
    return catalogue_.BeginSet(type, id) && catalogue_.WriteSet(AsBytes(content)) &&
           catalogue_.EndSet();
  }

  // ReadSet reads from the set that FindSet has just selected, so the search must come first.
  std::string Content(CatalogItemType type, std::string_view id) {
    if (catalogue_.FindSet(type, id) != kFound) return "missing";
    return std::string(AsText(catalogue_.ReadSet(catalogue_.GetSetLength()).value()));
  }

  const std::string path_ = BuildDrillFileName(TaxType::kT1, 2008);
  const Bytes sample_ = sample::DrillCatalogueWriter()
                            .AddSet(kDrillDown, "ABCD", AsBytes("one"))
                            .AddSet(CatalogItemType{9}, "X", AsBytes("two"))
                            .Build();
  DrillCatalogue catalogue_;
};

TEST_F(DrillCatalogueTest, WritesTheStoredFormatAndExtendsIt) {
  ASSERT_TRUE(catalogue_.Open(path_, kOpenTruncate).ok());
  ASSERT_TRUE(Add(kDrillDown, "ABCD", "one") && Add(CatalogItemType{9}, "X", "two"));
  ASSERT_TRUE(catalogue_.Commit());
  EXPECT_EQ(test::ReadFile(folder_.PathOf("ZQ1WDX08")), AsText(sample_));

  ASSERT_TRUE(catalogue_.Open(path_, kOpenReadWrite).ok());
  // The identifier differs from the stored "ABCD" only in letter case, and the set is replaced,
  // not doubled.
  ASSERT_TRUE(Add(kDrillDown, "abcd", "replaced") && catalogue_.Commit());

  ASSERT_TRUE(catalogue_.Open(path_, kOpenReadOnly).ok());
  // No set has been selected since the file was opened, so there is nothing to read yet.
  EXPECT_FALSE(catalogue_.ReadSet(1));
  EXPECT_EQ(Content(kDrillDown, "AbCd"), "replaced");
  EXPECT_EQ(Content(CatalogItemType{9}, "X"), "two");
  EXPECT_EQ(catalogue_.FindSet(kCalc, "ABCD"), kNoSuchSet);
}

TEST_F(DrillCatalogueTest, RefusesToWriteOutOfOrder) {
  ASSERT_TRUE(catalogue_.Open(path_, kOpenTruncate).ok());
  const test::TraceCapture trace;
  // Because the first call returns false, || goes on to the second, and both leave their line in
  // the trace.
  EXPECT_FALSE(catalogue_.WriteSet(AsBytes("x")) || catalogue_.EndSet());
  EXPECT_TRUE(catalogue_.BeginSet(kCalc, "AAAA"));
  EXPECT_FALSE(catalogue_.BeginSet(kDrillDown, "BBBB"));
  EXPECT_TRUE(catalogue_.EndSet() && catalogue_.Commit());
  EXPECT_FALSE(catalogue_.Commit() || catalogue_.BeginSet(kCalc, "CCCC"));
  EXPECT_THAT(trace.lines(),
              ElementsAre("Error write to set but no set identifier\n",
                          "Error EndSet called but no current set\n",
                          "Error create new set item type drilldown, ident BBBB before EndSet "
                          "previous one (AAAA)\n",
                          "Error connot create new set CCCC, catalogue is commmited\n"));
}

TEST_F(DrillCatalogueTest, TellsWhyItCannotOpen) {
  EXPECT_EQ(catalogue_.Open(path_, kOpenReadOnly).error, ENOENT);
  ForEachDamage("ZQ1WDX08", AsText(sample_), [&] {
    EXPECT_EQ(catalogue_.Open(path_, kOpenReadOnly).error, DrillCatalogue::kCorrupted);
  });
  EXPECT_EQ(catalogue_.Open(path_, kOpenReadOnly).message, "Existing drill down file is corrupted");

  std::string huge_count(AsText(sample_));
  // The four bytes 8 places after the start of "CAT_HDR" become 0x7FFFFFFF, low byte first. Open
  // must answer such a count with an error of its own, different from the one for a cut file.
  huge_count.replace(huge_count.find("CAT_HDR") + 8, 4, "\xFF\xFF\xFF\x7F");
  folder_.Write("ZQ1WDX08", huge_count);
  EXPECT_EQ(catalogue_.Open(path_, kOpenReadOnly).message,
            "Could not read the existing drill down file");
}

}  // namespace
}  // namespace quillforge
