/*
 * Draws boxes, rules, hatching and images straight on a page and compares the recorded calls with
 * exact coordinates. Y grows downwards, so a box reaches up from its bottom and a vertical rule
 * runs up from its start. The same shape can come out as a stroked line or as a filled rectangle,
 * depending on the target, and turned by 90 degrees on a landscape printer page.
 */
#include <gmock/gmock.h>

#include <climits>

#include "tests/support/test_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Covers x 100 to 300 and y 400 to 500.
constexpr Box kBox = {.left = 100, .bottom = 500, .width = 200, .height = 100};

TEST(Shapes, BoxIsFilledAndItsEdgesCloseAtTheCorners) {
  TestPage test;
  // The fill comes first so that the edges lie on top of it. Each edge runs on by half the pen, 16
  // / 2 = 8, which closes the corners: 392 to 508 and 92 to 308.
  test.page().DrawBox(kBox, Pen::kMedium, kRed, kPaleGrey);
  EXPECT_THAT(test.target.log,
              ElementsAre("fill 100,400-300,500 #eeeeee", "line 100,392-100,508 w16 #0000ff",
                          "line 300,392-300,508 w16 #0000ff", "line 92,400-308,400 w16 #0000ff",
                          "line 92,500-308,500 w16 #0000ff"));
}

TEST(Shapes, BoxLeavesOutWhatIsTransparent) {
  TestPage test(kDeviceTraits);
  test.options.printing = false;
  test.page().DrawBox(kBox, Pen::kNone, kBlack, kDefaultColour);
  test.page().DrawBox(kBox, Pen::kThin, kTransparent, kTransparent);
  // Drop-out colour vanishes on screen but is filled with white on paper.
  test.page().DrawBox(kBox, Pen::kNone, kBlack, kDropOut);
  EXPECT_THAT(test.target.log, IsEmpty());

  test.options.printing = true;
  test.NewPage().DrawBox(kBox, Pen::kNone, kBlack, kDropOut);
  EXPECT_THAT(test.target.log, ElementsAre("fill 100,400-300,500 #ffffff"));
}

TEST(Shapes, RulesRunRightAndUpAndDoubleOnesHaveASecondLine) {
  TestPage test;
  // An extended rule grows by half its pen, 4 / 2 = 2, at both ends. The second line of a double
  // rule lies 20 lower.
  test.page().DrawHLine({.x = 100, .y = 50, .length = 300, .extended = true}, Pen::kDouble, kBlack);
  test.page().DrawVLine({.x = 100, .y = 50, .length = 30, .dotted = true}, PenOfThickness(9),
                        kBlack);
  test.page().DrawHLine({.x = 100, .y = 50, .length = 0}, Pen::kThin, kBlack);
  EXPECT_THAT(test.target.log, ElementsAre("line 98,50-402,50 w4", "line 98,70-402,70 w4",
                                           "line 100,20-100,50 w9 dotted"));

  test.NewPage().DrawBox(kBox, Pen::kDouble, kBlack, kTransparent);
  // Four edges plus second lines for top and bottom; the sides stay single.
  ASSERT_THAT(test.target.log, SizeIs(6));
  EXPECT_EQ(test.target.log[4], "line 100,420-300,420 w4");
  EXPECT_EQ(test.target.log[5], "line 100,520-300,520 w4");
}

TEST(Shapes, DeviceGetsSolidRulesAsRectangles) {
  TestPage test(kDeviceTraits);
  CPrtPage& page = test.page();
  // A pen of 16 centred on x = 100 fills 92 to 108. The next rule is given from right to left and
  // its ends are put in order, while dotted, always stroked and slanted lines remain strokes.
  page.DrawVLine({.x = 100, .y = 500, .length = 200}, Pen::kMedium, kHatched);
  page.DrawLine({.from = {400, 50}, .to = {100, 50}}, Pen::kMedium, kBlack);
  page.DrawLine({.from = {0, 50}, .to = {9, 50}, .dotted = true}, Pen::kThin, kBlack);
  page.DrawLine({.from = {0, 50}, .to = {9, 50}, .always_stroked = true}, Pen::kThin, kBlack);
  page.DrawLine({.from = {0, 50}, .to = {9, 60}}, Pen::kHairline, kBlack);
  EXPECT_THAT(test.target.log,
              ElementsAre("fill 92,300-108,500", "fill 100,42-400,58", "line 0,50-9,50 w7 dotted",
                          "line 0,50-9,50 w7", "line 0,50-9,60 w1"));
}

TEST(Shapes, HatchingStaysInsideItsBoxAndEndsWhateverItsSize) {
  TestPage test;
  test.page().FillRect(kBox, kHatched);
  // Strokes climb at 45 degrees, each with a constant x + y: 580, 660 and 740. The next, 820,
  // would miss the box, whose far corner sums to 800.
  EXPECT_THAT(test.target.log, ElementsAre("line 100,480-180,400 w7", "line 160,500-260,400 w7",
                                           "line 240,500-300,440 w7"));

  test.NewPage().FillRect({INT_MAX, INT_MIN, INT_MAX, INT_MAX}, kHatched);
  // The number of strokes must stay bounded, and the edges must not overflow on the way.
  EXPECT_LT(test.target.lines.size(), 2000U);
}

TEST(Shapes, LandscapePageIsTurnedOnAPrinter) {
  TestPage test(kDeviceTraits);
  test.entry().desc.landscape = true;
  CPrtPage& page = test.page();
  // A point x,y goes to y,10500 - x, so x 100 to 300 becomes y 10400 down to 10200.
  page.FillRect(kBox, kBlack);
  page.DrawLine({.from = {100, 200}, .to = {300, 400}}, Pen::kThin, kBlack);
  page.DrawText({.x = 100, .y = 200, .text = "ab", .colour = kWhiteOnBlack});
  EXPECT_THAT(test.target.log,
              ElementsAre("fill 400,10200-500,10400", "line 200,10400-400,10200 w7",
                          "fill 120,10300-220,10400", "text 200,10400 H10 at 90 'ab' #ffffff"));

  page.DrawImage({.x = 100, .y = 200, .name = "/FD", .width = -30, .height = 40});
  ASSERT_THAT(test.tax_return.graphics, SizeIs(1));
  const GraphicPlacement& placed = test.tax_return.graphics[0].placement;
  EXPECT_EQ(placed.at, (Point{200, 10400}));
  // Width and height change places and the negative width keeps its sign.
  EXPECT_EQ(placed.size, (Size{40, -30}));
  EXPECT_TRUE(placed.rotated);
}

}  // namespace
}  // namespace quillforge::test
