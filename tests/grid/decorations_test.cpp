/*
 * Checks what is drawn around and over a page's content: paper and frame, identification line,
 * copy mark, watermark and the overlay that shows where fields lie. Most tests set up a page, draw
 * one of these, and compare the entries that a recording target has logged; one watermark test
 * draws on a real bitmap instead. Positions are mostly in form units, 8000 by 10500 for an upright
 * sheet, while the grid tests count in device units.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "foundation/forms/field_type.h"
#include "output/print/device_target.h"
#include "tests/grid/grid_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

// Starts a new page, so the log holds this drawing alone. Options and entry fields have to be set
// before the call, because it draws at once.
void Decorate(TestPage& test, std::string right_header = "code") {
  PageContent& content = test.NewPage().content();
  content.left_header = "name";
  content.right_header = std::move(right_header);
  test.page().DrawDecorations();
}

TEST(Decorations, PaperIsTintedInADocumentFramedOnAScreenAndLeftAloneInAPrinter) {
  TestPage document;
  document.entry().form_code = "Q01";
  document.output.tinted = true;
  Decorate(document);
  EXPECT_THAT(document.target.log, ElementsAre("fill 0,0-8000,10500 #f7f1fc"));

  TestPage device(kDeviceTraits);
  Decorate(device);
  EXPECT_THAT(device.target.log, IsEmpty());
  device.options.printing = false;
  Decorate(device);
  // An entry gives the start and end of a line joined by a hyphen, so a double hyphen is that
  // hyphen and a minus sign: the first line runs from (8020, 153) to (-3, 153). The frame goes
  // top, left, bottom, right.
  EXPECT_THAT(device.target.log,
              ElementsAre("fill 3,153-8015,10653 #ffffff", "line 8020,153--3,153 w6 #999999",
                          "line -3,153--3,10653 w6 #999999", "line -3,10653-8020,10653 w6 #999999",
                          "line 8020,10653-8020,153 w6 #999999"));
}

TEST(Decorations, IdentificationLineKeepsToItsEdgeOfTheSheet) {
  const struct {
    TargetTraits traits;
    bool landscape;
    int kind;
    const char* name;
    const char* code;
    // Empty where no logo may be registered at all.
    std::optional<int> logo_y;
  } cases[] = {
      {kPdfTraits, false, 1, "500,95 H6.5", "7950,95 H6.5 end", 133},
      {kPdfTraits, false, 9, "500,10450 H6.5", "7950,95 H6.5 end", 10485},
      {kPdfTraits, false, 5, "95,10450 H6.5 at 90", "95,50 H6.5 end at 90"},
      {kPdfTraits, false, 13, "500,95 H6.5", "7950,95 H6.5 end"},
      {kDeviceTraits, true, 3, "500,10450 H6.5", "7950,10450 H6.5 end", 10485},
      {kPdfTraits, true, 1, "10405,500 H6.5 at -90", "10405,8000 H6.5 end at -90"},
      {kPdfTraits, true, 6, "95,8000 H6.5", "10500,8000 H6.5 end"},
      {kViewerTraits, true, 5, "500,95 H6.5", "10500,95 H6.5 end"},
  };
  for (const auto& [traits, landscape, kind, name, code, logo_y] : cases) {
    // The protocol must make no difference to the place of the line.
    for (const Protocol protocol : {Protocol::kXml, Protocol::kClassic}) {
      SCOPED_TRACE(kind);
      TestPage test(traits);
      test.options.printing = true;
      test.entry().desc = {.id_line_kind = kind, .protocol = protocol, .landscape = landscape};
      Decorate(test);
      // Documents log their paper as a fill and a printer does not, so fills are removed before
      // the texts are compared.
      std::erase_if(test.target.log, [](const auto& line) { return line.starts_with("fill"); });
      EXPECT_THAT(test.target.log, ElementsAre("text " + std::string(name) + " 'name'",
                                               "text " + std::string(code) + " 'code'"));
      const std::vector<DrawnGraphic>& logos = test.tax_return.graphics;
      EXPECT_EQ(logos.empty() ? std::nullopt : std::optional(logos[0].placement.at.y), logo_y);
      // A landscape page is turned only on a target that does so itself.
      EXPECT_EQ(test.page().geometry().rotated, landscape && traits.turns_landscape_pages);
    }
  }
}

TEST(Decorations, TestPrintNamesItsFormAndAQuarterPageHasOnlyThePlaceholder) {
  TestPage test;
  test.entry().desc.id_line_kind = 1;
  Decorate(test, "Test 5 ");
  // The form's name is added behind a header that announces a test print.
  EXPECT_THAT(test.target.words(), ElementsAre("name", "Test 5 T11"));

  test.options.quarter_page = true;
  test.tax_return.known_facts.test_mode = true;
  // Edition and language both change between the two calls; only the second combination gets the
  // placeholder.
  test.tax_return.known_facts.product_code = ProductCode(Edition::kOnline, Language::kEnglish);
  Decorate(test);
  EXPECT_THAT(test.target.words(), IsEmpty());
  test.tax_return.known_facts.product_code = ProductCode(Edition::kProfessional, Language::kFrench);
  Decorate(test);
  EXPECT_THAT(test.target.words(),
              ElementsAre(MatchesRegex("T11     ..:..:.. ../../.."),
                          "THIS SPACE RESERVED FOR THE IDENTIFICATION LINE WHEN PRINTING"));
}

TEST(Decorations, CopyMarkIsForThreeKindsOfPage) {
  // A printing device gets neither paper nor frame, which lets the whole log be compared.
  TestPage test(kDeviceTraits);
  test.tax_return.known_facts.page_mark = PageMark::kF;
  test.entry().desc.page_kind = 8;
  Decorate(test);
  EXPECT_THAT(test.target.log, ElementsAre("text 10,10490 H8 '*F'"));
  test.entry().desc.page_kind = 2;
  Decorate(test);
  EXPECT_THAT(test.target.log, IsEmpty());
}

TEST(Watermark, IsAnOutlineThatSparesPrintedBarcodes) {
  const struct {
    TargetTraits traits;
    const char* form;
    bool landscape;
    // The text is centred on the sheet, at 8000 / 2 and 10500 / 2. On the device a landscape page
    // adds a quarter turn to the usual slant: 30 + 90 = 120. Form K10 goes without a watermark in
    // a document but keeps it in the viewer.
    std::vector<std::string> drawn;
  } cases[] = {
      {kPdfTraits, "F01", false, {"text 4000,5250 RB80 middle at 30 'COPY' #000080 outline w10"}},
      {kDeviceTraits, "F01", true, {"text 4000,5250 RB80 middle at 120 'COPY' outline w10"}},
      {kViewerTraits, "K10", false, {"text 4000,5250 RB80 middle at 30 'COPY' #000080 outline w1"}},
      {kPdfTraits, "K10", false, {}},
  };
  for (const auto& [traits, form, landscape, drawn] : cases) {
    TestPage test(traits);
    test.tax_return.known_facts.watermark = "COPY";
    test.entry().form_code = form;
    test.entry().desc.landscape = landscape;
    test.page().DrawWatermark();
    EXPECT_EQ(test.target.log, drawn);
  }
}

// The data announces a barcode that is not there. The watermark has to stay away even so, since
// the form decides and not the barcode that was drawn.
TEST(Watermark, SparesABarcodeFormWhoseBarcodesFailed) {
  TestPage test;
  test.tax_return.known_facts.watermark = "COPY";
  test.entry().form_code = "K10";
  test.page().content().data = "~PK10E1";  // without a barcode object
  test.page().Develop_XML();
  EXPECT_THAT(test.target.texts, IsEmpty());
}

TEST(Watermark, OnlyDarkensAScreen) {
  GridPage test;
  test.tax_return.known_facts.watermark = "COPY";
  // 95 columns of 8 pixels make the width of 760.
  const OutputGeometry screen = {.device = {760, 992}, .printable = {760, 992}, .cell = {8, 16}};
  std::optional<CBitmap> bitmap = CBitmap::Create(screen.device);
  CDC device(*bitmap);
  // Only the left half is painted white; the right half keeps what a new bitmap holds, so the
  // watermark crosses two different grounds.
  device.FillSolidRect({.right = 380, .bottom = 992}, kRgbWhite);
  CTaxFont fonts;
  fonts.SetScale(screen.cell.width, screen.device.height);
  DeviceTarget target(device, fonts);
  const std::vector<ColorRef> before = bitmap->Pixels();

  CPrtPage(test.tax_return, 0, target, screen, {}).DrawWatermark();
  const std::vector<ColorRef> after = bitmap->Pixels();
  // At least 501 white pixels must have changed, or the watermark would hardly be visible.
  EXPECT_LT(std::ranges::count(after, kRgbWhite), std::ranges::count(before, kRgbWhite) - 500);
  // Compares each pixel's colour as one number; none may be higher than before.
  EXPECT_TRUE(std::ranges::equal(after, before, std::less_equal()));
}

const std::vector<HeaderFieldEntry> kGridEntries = {
    {.kind = 6, .number = 3, .row = 4, .width = 95, .height_or_picture = 2},
    {.kind = FORMSCENTSCODE, .number = 7, .row = 5, .column = 30, .width = 10},
    {.kind = FORMSDATECODE, .number = 8, .row = 5, .column = 40, .height_or_picture = 19},
    {.kind = 11, .number = 9}};

TEST(DesignOverlay, FramesSectionsAndFieldsOnADevice) {
  GridPage test(kDeviceTraits);
  test.entry().title = "Return";
  // A new page has new content, so the entries are assigned again for each drawing.
  const auto draw = [&] {
    test.NewPage().content().header_fields = kGridEntries;
    test.page().DrawFieldLayout();
  };
  draw();
  EXPECT_THAT(test.target.words(), ElementsAre("T11E   Return", "T11:7", "T11:8"));
  // Two fields with four sides each. The count must hold before single lines are looked up below.
  ASSERT_THAT(test.target.lines, SizeIs(8));
  // Row 5 begins at 5 x 200 = 1000.
  EXPECT_EQ(test.target.log[1], "line 3407,1000-2192,1000 w8 #0000ff");
  // The seventh line is the bottom of the second field; it ends on the last unit of row 5, 6 x 200
  // - 1 = 1199.
  EXPECT_EQ(test.target.lines[6].to, (Point{6007, 1199}));

  test.tax_return.known_facts.test_mode = true;
  test.entry().desc.id_line_kind = 1;
  draw();
  // In test mode the labels name the section and the type of each field instead of the form.
  EXPECT_THAT(test.target.words(), ElementsAre("TLOOP 3", "7 \xA2", "8 DateWords"));

  GridPage document;
  document.page().content().header_fields = kGridEntries;
  document.page().DrawFieldLayout();
  // Outside test mode a document shows nothing of the overlay.
  EXPECT_THAT(document.target.log, IsEmpty());
}

TEST(DesignOverlay, WorksInFormUnitsOnAnyTarget) {
  TestPage test;
  test.tax_return.known_facts.test_mode = true;
  // Rows and columns are positions in form units here, not cell numbers: row 200 puts its label at
  // 225, just below. The entry of kind 11 gets no label.
  test.page().content().header_fields = {
      {.kind = 1, .row = 100, .width = 8000, .height_or_picture = 500},
      {.kind = FORMSDOLLARCODE, .number = 7, .row = 200, .column = 1000, .height_or_picture = 83},
      {.kind = FORMSDATECODE, .number = 8, .row = 300, .column = 1000, .height_or_picture = 36},
      {.kind = 11, .number = 9, .width = 100, .height_or_picture = 19}};
  test.page().DrawFieldLayoutForm();
  ASSERT_THAT(test.target.words(), ElementsAre("PHEAD", "7 $", "8 DD/MM/YYYY"));
  EXPECT_EQ(test.target.texts[0].at, (Point{7900, 128}));
  EXPECT_EQ(test.target.texts[1].at, (Point{668, 225}));
  EXPECT_EQ(test.target.lines[9].from.x, 1830);
}

}  // namespace
}  // namespace quillforge::test
