// The federal PDF417 macros, on a document's page.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sample/federal_fields.h"
#include "tests/symbols/barcode_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Far enough to the right that the second column, 3570 units to the left, still has a positive x:
// 4500 - 3570 = 930.
constexpr int kX = 4500;
constexpr int kY = 4000;

constexpr sample::FederalData kSmallBlocks = {.header = "0001 T1 2024",
                                              .block0 = "B0|SIN 046454286|15000 8270084",
                                              .block3 = "B3|26000 6824466|48400 146638",
                                              .block4 = "B4|LAST BLOCK",
                                              .block10 = "B10|DEPENDANTS 0"};

sample::FederalBuffer SmallBlocks() { return sample::FederalFieldsBuffer(kSmallBlocks); }

// Gives one entry for each graphic in the order of drawing; a failed scan leaves "unreadable" in
// its place, so the later entries keep their positions.
std::vector<std::string> ScannedData(const FakeReturn& tax_return) {
  std::vector<std::string> data;
  for (const DrawnGraphic& graphic : tax_return.graphics) {
    const std::optional<ScannedSymbol> scanned = ScanPicture(graphic);
    data.push_back(scanned ? scanned->data : "unreadable");
  }
  return data;
}

// Three macros give four graphics, because 4003 draws block 3 and then block 4. That puts block 4
// at index 2, at x 930, while the others stand at the macro's own x.
TEST(FederalMacros, EachMacroEncodesItsBlockAndCategoryFourStandsBesideThree) {
  const sample::FederalBuffer fields = SmallBlocks();
  BarcodePage test;
  test.tax_return.known_facts.fields = fields.bytes;
  for (const int number : {4000, 4003, 4009}) test.Draw({.number = number, .x = kX, .y = kY});

  EXPECT_THAT(ScannedData(test.tax_return), ElementsAre(kSmallBlocks.block0, kSmallBlocks.block3,
                                                        kSmallBlocks.block4, kSmallBlocks.block10));
  const auto placed_at = [&](size_t i) { return test.tax_return.graphics.at(i).placement.at; };
  EXPECT_EQ(placed_at(0), (Point{kX, kY + 1500}));
  EXPECT_EQ(placed_at(2), (Point{kX - 3570, kY + 1500}));
  EXPECT_EQ(test.tax_return.graphics[0].placement.size, (Size{3070, 1500}));
}

// Five segments on the first page of a form of these years, and a grid of eight on each later one.
TEST(FederalMacros, EachPageOfTheTemplateTakesItsShareOfTheSegments) {
  // The template must be long enough to reach past the segments of the first two pages and still
  // fill all eight places of the third.
  std::string fields = "0001";
  for (int line = 0; fields.size() < 40'000; ++line) {
    fields += fmt::format("9100 LINE {:05} OF THE TEMPLATE, WITH ITS AMOUNT {}\n", line, line * 37);
  }
  BarcodePage test(kPdfTraits, {.year = 2010});
  test.tax_return.known_facts.fields = AsBytes(fields);
  test.page().position().page_number = 3;
  test.Draw({.number = 4002, .x = kX, .y = kY});

  ASSERT_EQ(test.tax_return.graphics.size(), 8);
  for (int slot = 0; slot < 8; ++slot) {
    const DrawnGraphic& graphic = test.tax_return.graphics[slot];
    // Odd slots go to the left column, and each pair of slots takes 1830 off y. Slot 3 is
    // therefore at x 4500 - 3570 = 930 and y 4000 - 1830 + 1500 = 3670.
    EXPECT_EQ(graphic.placement.at, (Point{kX - slot % 2 * 3570, kY - slot / 2 * 1830 + 1500}))
        << slot;
    // Segments count from 0: page one takes 0 to 4 and page two 5 to 12, so page three starts at
    // 13.
    EXPECT_EQ(ScanPicture(graphic)->segment_index, 13 + slot);
  }
}

TEST(FederalMacros, NothingIsDrawnForOtherCopiesMacrosWithoutCategoryOrAReturnWithoutData) {
  const sample::FederalBuffer fields = SmallBlocks();
  BarcodePage test;
  test.tax_return.known_facts.fields = fields.bytes;
  for (const int number : {4001, 4004, 4005, 4008}) test.Draw({.number = number, .x = kX, .y = kY});
  test.owner.copy_kind_two_or_three = true;
  test.tax_return.known_facts.copy_kind = 2;
  test.Draw({.number = 4000, .x = kX, .y = kY});
  // Resets the copy kind together with the fields, so the last macro meets a return that has no
  // federal data at all.
  test.tax_return.known_facts = {};
  test.Draw({.number = 4003, .x = kX, .y = kY});
  EXPECT_THAT(test.tax_return.graphics, IsEmpty());
  EXPECT_THAT(test.target.log, IsEmpty());
}

TEST(FederalMacros, WithoutItsBlockThe2005ReturnShowsTheGuideText) {
  BarcodePage test(kPdfTraits, {.year = 2005, .language = Language::kFrench});
  // The buffer has data, but not block 0, which macro 4000 asks for; an empty buffer would test a
  // different case.
  const sample::FederalBuffer fields = sample::FederalFieldsBuffer({.block3 = "B3 ONLY"});
  test.tax_return.known_facts.fields = fields.bytes;
  test.Draw({.number = 4000, .x = kX, .y = kY});
  EXPECT_THAT(test.tax_return.graphics, IsEmpty());
  EXPECT_EQ(test.target.words().size(), 4);
  // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
  // and the next letter, c, is one.
  EXPECT_EQ(test.target.log.at(1),
            "text 0,4600 HB13.9 'd\xe9"
            "claration.'");
}

// Macro 4003 still gives one graphic for each of its two blocks, but both placeholders stand at
// the same point: the second is not moved 3570 to the left as the real symbol is.
TEST(FederalMacros, AViewerShowsOnePlaceholderForEachSymbolAtTheMacro) {
  const sample::FederalBuffer fields = SmallBlocks();
  BarcodePage test(kViewerTraits);
  test.tax_return.known_facts.fields = fields.bytes;
  test.Draw({.number = 4003, .x = kX, .y = kY});
  ASSERT_EQ(test.tax_return.graphics.size(), 2);
  for (const DrawnGraphic& graphic : test.tax_return.graphics) {
    EXPECT_EQ(graphic.name, "/PDF417_FED");
    EXPECT_EQ(graphic.placement.at, (Point{kX, kY + 1500}));
  }
}

}  // namespace
}  // namespace quillforge::test
