#include "pages/tax_font.h"

#include <gmock/gmock.h>

#include "foundation/font_code.h"
#include "platform/graphics/device_context.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using ::testing::ElementsAre;

class TaxFont : public ::testing::Test {
 protected:
  static constexpr int kColumnWidth = 50;

  // Ten device units to the point.
  TaxFont() { fonts_.SetScale(kColumnWidth, 7560); }

  int Width(std::string_view code, std::string_view text) {
    return fonts_.GetFontHandle(code)->Measure(text).width;
  }

  // Declared before the fonts so that the settings are in place while those are built and
  // destroyed.
  test::ScopedSettings settings_{{.year = 2024}};
  CTaxFont fonts_;
};

TEST_F(TaxFont, SizesFollowTheScaleAndTheFactor) {
  EXPECT_EQ(fonts_.GetFontHandle("HB11.5")->height(), 115);
  EXPECT_EQ(fonts_.SetFont("H10", 0.5, 0)->height(), 50);
  // A code without a size gives 10 points, here 100 units.
  EXPECT_EQ(fonts_.GetFontHandle("H")->height(), 100);
}

TEST_F(TaxFont, MeasuresWithThePublishedWidthsOfTheFaces) {
  // At 100 points the font is 1000 units high, so widths in thousandths of the height can be read
  // off directly.
  EXPECT_EQ(Width("H100", "0i"), 556 + 222);
  EXPECT_EQ(Width("HB100", "i"), 278);
  EXPECT_EQ(Width("R100", "\xE9"), 444);
  EXPECT_EQ(Width("C100", "Wi"), 1200);
  EXPECT_LT(Width("N100", "0"), 500);
  // The trace must stay empty, as a font that cannot be made leaves a line there.
  for (const char face : kFaceLetters) {
    const test::TraceCapture trace;
    EXPECT_GT(Width(std::string{face} + "BI12", "A"), 0) << face;
    EXPECT_THAT(trace.lines(), ElementsAre()) << face;
  }
}

TEST_F(TaxFont, GridTypeAdvancesByOneColumn) {
  // A full row of a narrow letter makes even a small error per character add up to a visible one.
  const std::string row(95, 'i');
  for (const char* code : {"Cg10", "C10", "CgB12", "10"}) {
    EXPECT_EQ(Width(code, row), 95 * kColumnWidth) << code;
  }
  // This size keeps its natural width, 0.6 of 120 units.
  EXPECT_EQ(Width("C12", "i"), 72);
}

TEST_F(TaxFont, SharesEqualFontsAndDropsTheOldestButNotFromUnderADevice) {
  CDC device;
  device.state().font = fonts_.GetFontHandle("H10");
  // The device keeps this font alive, so its address cannot be reused and the later comparisons
  // hold.
  const CFont* const first = device.state().font.get();
  EXPECT_EQ(fonts_.GetFontHandle("10H P").get(), fonts_.GetFontHandle("10H").get());
  EXPECT_NE(fonts_.GetFontHandle("HI10").get(), first);
  const auto turned = fonts_.SetFont("H10", 1, 1);
  // Four fonts are cached by now; a different third argument each time makes a new one until the
  // cache is full.
  for (size_t cached = 4; cached < CTaxFont::kCapacity; ++cached) fonts_.SetFont("H10", 1, cached);
  EXPECT_EQ(fonts_.GetFontHandle("H10").get(), first);

  fonts_.GetFontHandle("R9");
  // H10 was used just before and is dropped all the same: age counts, not last use.
  EXPECT_NE(fonts_.GetFontHandle("H10").get(), first);
  EXPECT_EQ(fonts_.SetFont("H10", 1, 1), turned);
  EXPECT_EQ(device.GetTextExtent("0").width, 56);
}

TEST_F(TaxFont, TheFirstFontStandsInForOneThatCannotBeMade) {
  const test::TraceCapture trace;
  EXPECT_EQ(CTaxFont().GetFontHandle("H10"), nullptr);
  const auto first = fonts_.GetFontHandle("R12");
  EXPECT_EQ(fonts_.GetFontHandle("H99999999999"), first);
  EXPECT_THAT(trace.lines(),
              ElementsAre("CTaxFont not initialized", "cannot create font in SetFont [H10]",
                          "cannot create font in SetFont [H99999999999]"));
}

}  // namespace
}  // namespace quillforge
