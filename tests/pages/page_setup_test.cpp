/*
 * Checks how a page turns its form, target and options into measures and colours: a PageGeometry
 * maps page units to device units, and a PagePalette answers colour indexes. The tests put their
 * inputs into a TestPage before they first ask for the page. page() then goes on answering with
 * that same page, so a test that changes an input afterwards calls NewPage(). Colours are written
 * blue, green, red from the high byte down.
 */
#include <gmock/gmock.h>

#include <climits>

#include "tests/support/test_page.h"

namespace quillforge::test {
namespace {

using Table = PagePalette::Table;

TEST(PageGeometry, MapsWithATruncationAtEachStep) {
  TestPage test;
  test.output = kDocumentGeometry;
  PageGeometry& geometry = test.page().geometry();
  // The scale is in thousandths: 1000 * 986 / 1000 = 986, then 986 * 49453 / 8000 = 6095.08, cut
  // to 6095.
  geometry.scale = {986, 500};
  EXPECT_EQ(geometry.MapX(1000), 6095);

  geometry.offset = {100, 1000};
  geometry.origin = {10, -20};
  // The offset goes in before the scale and the origin after it: (900 + 100) * 0.986 + 10 = 996,
  // which lands on 6156.
  EXPECT_EQ(geometry.MapX(900), 6156);
  // Half of 2001 is cut to 1000 before the origin makes it 980, hence 5973; carrying the half
  // along would give 5976.
  EXPECT_EQ(geometry.MapY(1001), 5973);
  // MapY stops at 0, while the variant without the offset and the one for lengths keep their sign.
  EXPECT_EQ(geometry.MapY(-2000), 0);
  EXPECT_EQ(geometry.MapYNoOffset(-2000), -6217);
  EXPECT_EQ(geometry.MapLengthY(-2000), -6095);
  EXPECT_EQ(geometry.UnmapLengthY(6096), 2000);
  // The way back is not exact: 900 went out as 6156 and returns as 901.
  EXPECT_EQ(geometry.UnmapX(6156), 901);
  EXPECT_EQ(geometry.UnmapYNoOffset(5973), 1979);
}

TEST(PageGeometry, FarPositionsDoNotWrapAround) {
  TestPage test;
  test.output = kDocumentGeometry;
  PageGeometry& geometry = test.page().geometry();
  EXPECT_EQ(geometry.MapY(40000), 243809);

  // Results beyond the range of int stick at its ends, even when each factor is at its largest.
  geometry.scale = geometry.offset = geometry.origin = {INT_MAX, INT_MAX};
  EXPECT_EQ(geometry.MapX(INT_MAX), INT_MAX);
  EXPECT_EQ(geometry.UnmapY(INT_MIN), INT_MIN);
}

TEST(PageSetUp, MeasuresFollowTheFormAndTheTarget) {
  const OutputGeometry printer = {.device = {2375, 3100}, .printable = {2400, 3150}};
  const FormDesc layout = {.protocol = Protocol::kXml};
  const FormDesc wide_layout = {.protocol = Protocol::kXml, .landscape = true};
  // The expected cells fit 95 columns by 62 rows: 49453 / 95 = 520 and 64000 / 62 = 1032. The 19
  // columns count (2375 / 19 = 125), but 70 or -1 rows still give the height of 62. The wide PDF
  // form swaps its page and cell, whereas the wide form on the printer keeps an upright page.
  const struct {
    TargetTraits target;
    OutputGeometry output;
    FormDesc form;
    Size page, device, grid_cell;
    int baseline_offset;
  } cases[] = {
      {kPdfTraits, kDocumentGeometry, layout, {8000, 10500}, {49453, 64000}, {520, 1032}, -258},
      {kPdfTraits,
       kDocumentGeometry,
       wide_layout,
       {10500, 8000},
       {64000, 49453},
       {1032, 520},
       -130},
      {kDeviceTraits, printer, wide_layout, {8000, 10500}, {2400, 3150}, {25, 50}, -15},
      {kDeviceTraits,
       printer,
       {.grid_columns = 19, .grid_rows = 70},
       {8000, 10500},
       {2375, 3100},
       {125, 50},
       -15},
      {kViewerTraits,
       kDocumentGeometry,
       {.grid_rows = -1, .landscape = true},
       {8000, 10500},
       {64000, 49453},
       {673, 797},
       -199},
  };
  for (const auto& c : cases) {
    TestPage test(c.target);
    test.output = c.output;
    test.entry().desc = c.form;
    const PageGeometry& geometry = test.page().geometry();
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(geometry.page, c.page);
    EXPECT_EQ(geometry.device, c.device);
    EXPECT_EQ(geometry.grid_cell, c.grid_cell);
    EXPECT_EQ(geometry.baseline_offset, c.baseline_offset);
  }
}

TEST(PageSetUp, OnlyAScreenHasMargins) {
  TestPage screen(kDeviceTraits);
  screen.options.printing = false;
  EXPECT_EQ(screen.page().geometry().ToDevice(Point{}), (Point{9, 153}));
  // Unmapping takes the margin off again: 163 - 153 = 10.
  EXPECT_EQ(screen.page().geometry().UnmapY(163), 10);

  TestPage viewer(kViewerTraits);
  EXPECT_EQ(viewer.page().geometry().ToDevice(Point{}), Point{});
}

TEST(PageSetUp, TintTellsTheFormsFamily) {
  const struct {
    TaxType type;
    std::string form;
    ColorRef tint;
  } cases[] = {
      {TaxType::kT1, "A12", 0xF7F1FC},    {TaxType::kT1, "A77", 0xECF2F2},
      {TaxType::kT3, "S03", 0xFFF2F0},    {TaxType::kT1, "K10", kRgbWhite},
      {TaxType::kT2, "U11", 0xEDF8ED},    {TaxType::kT2, "T20", kRgbWhite},
      {TaxType::kT5013, "G01", 0xF9F2FF}, {TaxType::kT2, "", 0xECF2F2},
  };
  for (const auto& [type, form, tint] : cases) {
    TestPage test(kPdfTraits, {.type = type});
    test.entry().form_code = form;
    EXPECT_EQ(test.page().palette().background(), kRgbWhite);
    test.output.tinted = true;
    EXPECT_EQ(test.NewPage().GetColour(kTransparent), tint) << form;
  }
}

TEST(PageSetUp, OldQuebecReturnsAreBlueUnlessTheyHoldTheNewForm) {
  TestPage test(kPdfTraits, {.year = 2004});
  test.entry().form_code = "A12";
  EXPECT_EQ(test.page().GetColour(kQuebecInk), 0x964308U);
  // One Q01 entry anywhere in the return is enough; the page being drawn is still A12.
  test.tax_return.page_table.push_back({.form_code = "Q01"});
  EXPECT_EQ(test.NewPage().GetColour(kQuebecInk), 0x53078AU);
}

TEST(PagePalette, OptionsChangeTheTable) {
  constexpr ColorRef kTint = 0xEDF8ED;
  // kDropOut takes the background on screen and white on paper. Greying spares white and the
  // transparent background, and indexes outside the table answer black.
  const struct {
    PagePalette::Options options;
    int index;
    ColorRef colour;
  } cases[] = {
      {{}, kPrintedShade, kRgbWhite},
      {{.printing = true}, kPrintedShade, 0xE6E6E6},
      {{.background = kTint}, kDropOut, kTint},
      {{.background = kTint, .printing = true}, kDropOut, kRgbWhite},
      {{.in_colour = false}, kRed, Rgb(76, 76, 76)},
      {{.greyed = true}, kDefaultColour, 0x999999},
      {{.greyed = true}, kWhite, kRgbWhite},
      {{.background = kTint, .greyed = true}, kTransparent, kTint},
      {{}, kLabelGrey, 0xD9D9D9},
      {{}, 32, kRgbBlack},
      {{}, -1, kRgbBlack},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PagePalette(c.options).GetColour(ColourIndex{c.index}), c.colour) << &c - cases;
  }
}

TEST(PagePalette, MacrosLayTheirColoursOverTheTable) {
  PagePalette palette({.printing = true});
  palette.Define(Table::kMain, kPrintedShade, 0x000001);
  // With nothing more specific defined, the main table answers for tagged text too. The values 1
  // to 4 then show which table each lookup reads.
  EXPECT_EQ(palette.GetColour(kPrintedShade, true), 0x000001U);
  palette.Define(Table::kInk, kPrintedShade, 0x000002);
  palette.Define(Table::kTagged, kPrintedShade, 0x000003);
  palette.Define(Table::kFill, kPrintedShade, 0x000004);
  EXPECT_EQ(palette.GetColour(kPrintedShade, false), 0x000002U);
  EXPECT_EQ(palette.GetColour(kPrintedShade, true), 0x000003U);
  EXPECT_EQ(palette.GetFillColour(kPrintedShade), 0x000004U);

  // Definitions for these indexes are ignored, so they stay black.
  for (const int index : {-1, 0, 32}) {
    palette.Define(Table::kInk, ColourIndex{index}, 0x000005);
    EXPECT_EQ(palette.GetColour(ColourIndex{index}), kRgbBlack);
  }
}

}  // namespace
}  // namespace quillforge::test
