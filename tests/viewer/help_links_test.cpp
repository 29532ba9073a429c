/*
 * Checks how a form code, a field number and a province become the link of a help page, and how
 * the drill catalogue maps form codes and leads from one field to others. The drill tests write a
 * catalogue into a temporary folder, point the settings at it and only then open the lookup. The
 * dialog tests bring both together, as the code is mapped before the link is built.
 */
#include "output/viewer/help_links.h"

#include <gmock/gmock.h>

#include "output/viewer/field_information.h"
#include "sample/drill_catalogue_writer.h"
#include "sample/xml_form.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

// A row without a province uses "FD". The rows show special numbers beside the general case: on
// F02, 414 leads to the page for 41300, while 4567 has no rule of its own and keeps its number.
// The province matters only where the form gives no federal page: 5000 with "ON" leads to the
// Ontario page at that line, and an unknown form such as Z99 to the same page without a line.
TEST(HelpLinks, FollowTheRulesInTheirOrder) {
  const struct {
    const char* form;
    int field;
    const char* link;
    const char* province = "FD";
  } cases[] = {
      {"F02", 101, "/kb/hf_10100.htm"},
      {"E11", 1101, "/kb/hf_10100.htm"},
      {"F01", 53, "/kb/hf_elect_can.htm"},
      {"F01", 101, "/kb/hf_ident.htm"},
      {"F02", 460, "/kb/hf_484.htm"},
      {"F02", 414, "/kb/hf_41300.htm"},
      {"F02", 4567, "/kb/hf_4567.htm"},
      {"F02", 233, ""},
      {"F02", 233, "/kb/hp_yt.htm", "YK"},
      {"F02", 5000, "/kb/hp_on.htm#on_5000", "ON"},
      {"S02", 26, ""},
      {"S16", 121, "/kb/hf_12000.htm"},
      {"S16", 300, "/kb/hf_part_b.htm"},
      {"SA4", 9999, "/kb/hf_nonref_tc.htm"},
      {"S45", 201, "/kb/hf_11400.htm"},
      {"S45", 301, "/kb/hf_part_b.htm"},
      {"S45", 9999, ""},
      {"E20", 499, "/kb/hf_499.htm"},
      {"E20", 500, ""},
      {"Q01", 7, "/kb/hq_11.htm"},
      {"Q01", 9999, "/kb/hq_conjoint.htm"},
      {"Q02", 94, "/kb/hq_101.htm"},
      {"A59", 94, "/kb/hq_101.htm"},
      {"Q02", 961, "/kb/hq_96.1.htm"},
      {"E12", 1106, "/kb/hq_107.htm"},
      {"A54", 9999, "", "QC"},
      {"N57", 1, "/kb/hq_51.htm"},
      {"P14", 5804, "/kb/ON_428_step_A.htm"},
      {"P14", 100, "/kb/ON_428_5812.htm"},
      {"P14", 7777, "/kb/ON_428_7777.htm"},
      {"Z99", 5000, "/kb/hp_on.htm", "on"},
  };
  // This lookup is never opened, so the form codes reach the rules unmapped.
  const DrillLookup no_catalogue;
  for (const auto& [form, field, link, province] : cases) {
    EXPECT_EQ(FormHelp(no_catalogue, form, province).BuildHelpLink(field), link) << form << field;
  }
}

class DrillTest : public testing::Test {
 protected:
  // A failed assertion here leaves only this function, not the test that called it.
  void Open(const sample::DrillCatalogueWriter& catalogue) {
    catalogue.Install(folder_.path(), TaxType::kT1, 2008);
    ASSERT_TRUE(drill_.Open(2008, TaxType::kT1).ok());
  }

  // The order of these members matters: the settings take the folder's path, so the folder must be
  // built before them, and it is destroyed after them.
  const test::TempFolder folder_;
  const test::ScopedSettings settings_{{.data_folder = folder_.path()}};
  DrillLookup drill_;
};

// Codes match without regard to case, and the first entry wins: "Z01" finds "z01" and gives F02,
// not Q02. The reverse search moves its cursor past each match, so repeated calls give "z01", then
// "Z02", then nothing.
TEST_F(DrillTest, MapsCodesBothWays) {
  Open(sample::DrillCatalogueWriter().AddCodeTable(
      {{"z01", "F02"}, {"Z01", "Q02"}, {"Z02", "f02"}}));
  EXPECT_EQ(drill_.MapCode("Z01"), "F02");
  EXPECT_FALSE(drill_.MapCode("Z0"));
  size_t cursor = 0;
  EXPECT_EQ(drill_.code_table().FindReverse("F02", cursor), "z01");
  EXPECT_EQ(drill_.code_table().FindReverse("F02", cursor), "Z02");
  EXPECT_FALSE(drill_.code_table().FindReverse("F02", cursor));

  // Only a catalogue for 2008 is installed, yet the dialog for 2007 maps Z01 to F02 and so finds
  // the page for field 101.
  CDlgDrill information(2007, TaxType::kT1, Language::kEnglish);
  information.SetField(nullptr, "Z01 0 1", {.number = 101});
  EXPECT_EQ(information.GetHelpLink(), "/kb/hf_10100.htm");
}

TEST_F(DrillTest, ATableThatClaimsTooMuchMapsNothing) {
  // The table holds a single pair. The headers claim a second one, a negative count, a negative
  // width, and sizes whose product does not fit in 32 bits.
  for (const auto& [width, count] : {std::pair{3, 2}, {3, -1}, {-1, 1}, {INT32_MAX, INT32_MAX}}) {
    ByteWriter table;
    table.ZeroEndedText("TRE").I32(width).I32(count).ZeroEndedText("F02").ZeroEndedText("Z01");
    Open(sample::DrillCatalogueWriter().AddSet(CatalogItemType::kCodeTable, "000", table.bytes()));
    EXPECT_FALSE(drill_.MapCode("Z01"));
  }
}

TEST_F(DrillTest, FollowsTheLinksOfAField) {
  Open(sample::DrillCatalogueWriter()
           .AddDrillSet("F02", {{1, 2, "S01", 3, 4}, {1, 9, "S02", 0, 0}, {1, 2, "S03E", 5, 6}})
           .AddDrillSet("BIG", std::vector<sample::DrillLink>(8334)));
  // The third number, 77, plays no part in the match, but the last one does: the link stored under
  // 1, 9 is passed over. The cursor belongs to the caller, so the search in BIG between the two
  // calls does not disturb it.
  const FieldRef field = {"F02", 1, 77, 2};
  size_t cursor = 0;
  EXPECT_EQ(drill_.FindNext(field, cursor), (FieldRef{"s01", 3, 0, 4}));
  EXPECT_FALSE(drill_.FindFirst({"BIG"}));
  EXPECT_EQ(drill_.FindNext(field, cursor), (FieldRef{"S03E", 5, 0, 6}));
  EXPECT_FALSE(drill_.FindNext(field, cursor));
}

TEST_F(DrillTest, DescribesAFieldByItsOwnFormAlone) {
  sample::XmlForm form("Z10", "Credits", "Montants");
  form.desc.province = "ON";
  // Field 1 stands in both the head and the foot, with different types, so the checks below can
  // tell which definition was taken.
  form.head.Height(100).Field({.number = 1, .x = 10, .type = FORMSDATECODE});
  form.foot.Height(100).Field({.number = 1, .x = 20, .y = 30, .type = FORMSCENTSCODE});
  const CFormFieldsRdr item(form.FieldInfoItem());
  const PageFieldRec record = {
      .number = 1, .type = FORMSDATECODE, .place = {.section = SectionType::kPageHead}};

  CDlgDrill information(2023, TaxType::kT1, Language::kFrench);
  information.SetField(&item, "Z10 1 2", record);
  const FieldInformation& field = information.field();
  EXPECT_EQ(field.form_title, "Montants");
  EXPECT_EQ(field.section_name, "PHEAD    ");
  EXPECT_EQ(field.type_name, "FORMSDATECODE        235 ");
  ASSERT_TRUE(field.definition);
  // The record names the page head, but the definition comes from the foot, the later of the two.
  // The type name above still follows the record, while kind and position follow the definition.
  EXPECT_EQ(field.definition->section, SectionType::kPageFoot);
  EXPECT_EQ(field.definition->kind, FieldKind::kAmount);
  EXPECT_EQ(field.definition->position, (Point{20, 30}));
  EXPECT_EQ(information.GetHelpLink(), "/kb/hp_on.htm");

  // Without a form item the old definition must go; the reference taken above sees the change, as
  // it refers to the dialog's own data.
  information.SetField(nullptr, "Z11 0 1", record);
  EXPECT_FALSE(information.HasHelpLink());
  EXPECT_FALSE(field.definition);

  CDlgDrill corporation(2023, TaxType::kT2, Language::kEnglish);
  corporation.SetField(&item, "F02 0 1", record);
  EXPECT_FALSE(corporation.HasHelpLink());
}

}  // namespace
}  // namespace quillforge
