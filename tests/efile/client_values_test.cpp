/*
 * Checks how values are looked up in a member's keyword records and how the numbered system values
 * are derived. FullMember supplies the permanent record, the year's record and the summary through
 * the virtual methods that ClientKeywordData and MappingSource read from. SystemValues collects
 * the numbers 1 to 16 in one list, so position n in an expectation is system value n. Times are
 * written in local time, which is why these tests pin TZ first.
 */
#include "efile/mapping/client_values.h"

#include <gmock/gmock.h>

#include "efile/mapping/mapping_source.h"
#include "foundation/returndata/family.h"
#include "foundation/returndata/section_map.h"
#include "sample/print_queue.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct KeywordRecord : CMemRec {
  using CMemRec::CMemRec;
  // The span points into items, so adding items later can leave an earlier span dangling.
  std::span<const KeywordItem> GetItems() const override { return items; }

  std::vector<KeywordItem> items;
};

struct FullMember : CFamMemAllData {
  explicit FullMember(const CFam* family = nullptr) : CFamMemAllData(family, 3) {}

  CMemRec* GetPermanentData() override { return &permanent; }
  const MemberSummary* GetSummary() const override { return &summary; }
  CMemRec& GetRecord(int kind, int instance) override {
    // The instance is ignored for the yearly record; other kinds, such as the print section, stay
    // with the base class.
    return kind == section_kind::kYearly ? year : CFamMemAllData::GetRecord(kind, instance);
  }

  KeywordRecord permanent{this, section_kind::kMaster, 0};
  KeywordRecord year{this, section_kind::kYearly, 0};
  MemberSummary summary;
};

TEST(ClientValues, ComeFromThePermanentDataBeforeTheYearsRecord) {
  FullMember member;
  member.permanent.items = {{5, "a 1"}, {5, "b c 2"}, {0, "x"}};
  member.year.items = {{6, "d"}, {5, "e 3"}};
  const ClientKeywordData values(member, 0);
  // Keyword 5 is in both records and the permanent one wins; 6 is found only in the year's record.
  // Keyword 0 is never found, although an item carries it.
  EXPECT_EQ(values.GetValue(5), "a 1");
  EXPECT_EQ(values.GetValue(6), "d");
  EXPECT_EQ(values.GetValue(0), std::nullopt);
  EXPECT_THAT(values.GetValues(5), ElementsAre("a 1", "b c 2"));
  // 200005 means keyword 5 with number 2: the value ending in 2 matches and loses that number. No
  // permanent value ends in 3, so 300005 falls through to the year's "e 3".
  EXPECT_THAT(values.GetValues(200005), ElementsAre("b c"));
  EXPECT_THAT(values.GetValues(300005), ElementsAre("e"));
}

TEST(ClientValues, AreFoundWithinGroupsBranchesAndJurisdictions) {
  FullMember member;
  member.year.items = {{7, "outside"}, {100, "g 1"},   {7, "a 4"}, {9999, ""},
                       {100, "g 2"},   {7, "b"},       {200, "5"}, {7, "c"},
                       {9951, "ON"},   {9952, "QC"},   {9989, ""}, {7, "d"},
                       {8, ""},        {9952, "late"}, {9999, ""}, {7, "outside"}};
  const ClientKeywordData values(member, 0);
  // Group 2 runs from "g 2" to the next 9999, which leaves out "a 4" and both "outside" items.
  EXPECT_THAT(values.GetValuesInGroup({.group_keyword = 100, .group_value = 2, .keyword = 7}),
              ElementsAre("b", "c", "d"));
  // The branch opened by 200 ends at 9989, so "d" is no longer part of it.
  EXPECT_THAT(values.GetValuesInGroup({.branch_keyword = 200, .branch_value = 5, .keyword = 7}),
              ElementsAre("c"));
  EXPECT_THAT(values.GetValuesInGroup({.keyword = 7, .keyword_value = 4}), ElementsAre("a"));
  // With a jurisdiction the answer is the text stored under 9952 rather than under 7, and the
  // later 9952 adds nothing.
  EXPECT_THAT(values.GetValuesInGroup({.keyword = 7, .jurisdiction = 2}), ElementsAre("QC"));
}

std::vector<std::string> SystemValues(const MappingSource& source) {
  std::vector<std::string> values;
  for (int number = 1; number <= 16; ++number) {
    // "none" marks a number without a value, as distinct from one whose value is empty.
    values.push_back(source.GetSystemValue(SystemValueId{number}).value_or("none"));
  }
  return values;
}

TEST(SystemValues, OfAQueueAloneAreMostlyEmpty) {
  const test::ScopedVariable zone("TZ", "EST5");
  CFamMemAllData member(nullptr, 0);
  member.GetRecord(section_kind::kPrint, 0).Store(sample::QueueWriter().Finish());
  const MappingSource source(member, {});
  EXPECT_THAT(source.client_values().GetValues(12502), IsEmpty());
  EXPECT_THAT(SystemValues(source), ElementsAre("", "", "", "", "", "", "", "false", "0", "0", "",
                                                "", "", "false", "2024-02-01T07:00:00", "none"));
}

TEST(SystemValues, DescribeAMemberOfAFamily) {
  const test::ScopedVariable zone("TZ", "UTC0");
  const CFam family(2024, FamilyFileKind::kCorporation);
  FullMember member(&family);
  // 61 seconds become 00:01:01 in value 4, and -1 becomes the date of asterisks in value 5.
  member.summary = {.first_time = 61, .second_time = -1, .client_code = "ACME"};
  // The day stands first, so 05/03 turns into 03-05. The text with 13 feeds value 7, the one with
  // 17 feeds values 12 and 13.
  member.permanent.items = {{12502, "05/03/2024  13"}, {12502, "06/04/2024 17 sent"}};
  const MappingSource source(member, {.type = TaxType::kT1});
  EXPECT_THAT(SystemValues(source),
              ElementsAre("ACME", "0.P24", "WIP", "1970-01-01T00:01:01", "****-**-**T00:00:00", "",
                          "2024-03-05T00:00:00", "false", "3", "2024", "", "2024-04-06T00:00:00",
                          "06/04/2024", "false", "1970-01-01T00:00:00", "none"));

  // Statuses are ranked: 0x00020000 alone reads Printed, but together with 0x00100000 or
  // 0x12000000 the other status wins.
  for (const auto& [flags, status] : {std::pair(0x00120000, "Efile acknowledged"),
                                      {0x00020000, "Printed"},
                                      {0x12020000, "No return needed"},
                                      {0x18000000, "WIP"}}) {
    // The source already exists when the flags change, so the status has to be read from the
    // summary at each call.
    member.summary.status_flags = flags;
    EXPECT_EQ(source.GetSystemValue(SystemValueId::kFilingStatus), status);
  }
}

}  // namespace
}  // namespace quillforge
