/*
 * Checks the numbering that packs a member, a kind and a copy into one section number, in both
 * directions. The thousands hold the member, and combinations outside the accepted values give no
 * number.
 */
#include "foundation/returndata/section_map.h"

#include <gmock/gmock.h>

#include <set>

namespace quillforge {
namespace {

TEST(SectionMap, NumbersSections) {
  EXPECT_EQ(CSectionMap::GetSectionNumber(1, 1, 0), 1011);
  EXPECT_EQ(CSectionMap::GetSectionNumber(1, 22, 0), 1013);
  EXPECT_EQ(CSectionMap::GetSectionNumber(2, 7, 3), 2164);
  EXPECT_EQ(CSectionMap::GetSectionNumber(29, 18, 6), 29355);
  // Each case spoils one argument: the member, then the kind, then the copy.
  for (const auto& [member, kind, copy] :
       {std::tuple(0, 1, 0), {30, 1, 0}, {1, 25, 0}, {1, 3, 0}, {1, 60, 0}, {1, 1, 7}}) {
    EXPECT_EQ(CSectionMap::GetSectionNumber(member, kind, copy), std::nullopt);
  }
  // A member's range runs on into the next thousand, and 30 has a range although it gets no
  // section numbers.
  EXPECT_EQ(CSectionMap::GetMemberRange(30)->last, 31009);
  EXPECT_FALSE(CSectionMap::GetMemberRange(31));
}

TEST(SectionMap, DecodesEveryNumberThatItGives) {
  const std::vector<int> kinds = CSectionMap::GetKinds();
  ASSERT_EQ(std::set(kinds.begin(), kinds.end()).size(), 46);
  EXPECT_THAT(std::vector(kinds.begin(), kinds.begin() + 4), testing::ElementsAre(1, 22, 2, 7));
  for (const int kind : kinds) {
    for (int copy = 0; copy <= CSectionMap::GetMaxCopy(); ++copy) {
      const DecodedSection section =
          CSectionMap::Decode(CSectionMap::GetSectionNumber(29, kind, copy).value());
      // The name is compared with itself, so only the member, copy and kind are checked here.
      EXPECT_EQ(section, (DecodedSection{29, copy, kind, section.name}));
    }
  }
  EXPECT_EQ(CSectionMap::Decode(1353), (DecodedSection{1, 6, 59, "snapq9"}));
  EXPECT_EQ(CSectionMap::Decode(5), DecodedSection{.name = "family"});
  EXPECT_EQ(CSectionMap::Decode(900), DecodedSection{.name = "???"});
  EXPECT_EQ(CSectionMap::Decode(2005), DecodedSection{.member = 2});
}

}  // namespace
}  // namespace quillforge
