/*
 * Tests how a font code string is parsed into a size, a face and style flags, and which size step
 * the current year and return type call for.
 */
#include "foundation/font_code.h"

#include <gtest/gtest.h>

#include "tests/support/scoped.h"

namespace quillforge {
namespace {

TEST(FontCode, RoundsTheFirstSizeThatIsNotZero) {
  const struct {
    std::string_view code;
    // The expected points for whole and for quarter steps. With quarters, 10 * 0.986 = 9.86 goes
    // to the nearest step, 9.75; with whole points it becomes 9, although 10.9 becomes 11. "H0 12
    // 8" skips the zero and takes 12.
    double factor, whole, quarters;
  } cases[] = {
      {"HB11.5", 1, 11, 11.5}, {"H10.9", 1, 11, 11},    {"H7.4", 1, 7, 7.5},
      {"H10", 0.5, 5, 5},      {"H10", 0.986, 9, 9.75}, {"H0 12 8", 1, 12, 12},
      {"R12def", 1, 12, 12},   {"H.", 1, 0, 0},         {"H10", -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ParseFontCode(c.code, SizeStep::kWholePoints, c.factor).points, c.whole);
    EXPECT_EQ(ParseFontCode(c.code, SizeStep::kQuarterPoints, c.factor).points, c.quarters);
  }
}

TEST(FontCode, TheLastKnownFaceWinsAndLetterCaseMatters) {
  const FontCode font = ParseFontCode("NRg9T bIP", SizeStep::kWholePoints);
  EXPECT_EQ(font.FaceOr('C'), 'T');
  // With a list given, only its letters count: T is not among them, so the R before it wins.
  EXPECT_EQ(font.FaceOr('H', "COHSNRV"), 'R');
  // T comes after the 9, so the face in force at the size is still R.
  EXPECT_EQ(font.face_at_size, 'R');
  EXPECT_TRUE(font.Mentions('N') && font.italic && font.grid_width);
  EXPECT_FALSE(font.bold || font.underline);
  EXPECT_EQ(ParseFontCode("h10", SizeStep::kWholePoints).FaceOr('C'), 'C');
}

TEST(FontCode, OnlyIndividualReturnsFrom2024HaveQuarterPoints) {
  const auto step = [](int year, TaxType type) {
    const test::ScopedSettings settings({.year = year, .type = type});
    return CurrentSizeStep();
  };
  EXPECT_EQ(step(2024, TaxType::kT1), SizeStep::kQuarterPoints);
  EXPECT_EQ(step(2023, TaxType::kT1), SizeStep::kWholePoints);
  EXPECT_EQ(step(2024, TaxType::kT2), SizeStep::kWholePoints);
}

}  // namespace
}  // namespace quillforge
