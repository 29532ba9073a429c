/*
 * Checks font lookup by name and style against fonts installed on the host, then the cutting of a
 * face down to a few characters. FontFinder turns a name into a FontFile, which FontFace::Load
 * opens. The subset test writes its bytes to a temporary file and loads that, so the result is
 * judged as a font.
 */
#include <gmock/gmock.h>

#include "platform/fonts/font_face.h"
#include "platform/fonts/font_finder.h"
#include "tests/support/files.h"

namespace quillforge::test {
namespace {

using testing::EndsWith;

TEST(FontFinderTest, FindsAFaceOrItsStandInByName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Helvetica-BoldOblique", "/LiberationSans-BoldItalic.ttf"},
      {"Times-Roman", "/LiberationSerif-Regular.ttf"},
      {"liberation mono italic", "/LiberationMono-Italic.ttf"},
      {"Roboto-Regular", "/Roboto-Regular.ttf"},
      {"RobotoCondensed-MediumItalic", "/RobotoCondensed-MediumItalic.ttf"},
      {"GnuMICR", "/OCRA.ttf"},
  };
  for (const auto& [face, file] : cases) {
    EXPECT_THAT(FontFinder().Find(face).value_or(FontFile()).path, EndsWith(file));
  }
  EXPECT_EQ(FontFinder().Find("Roboto-LightBold"), std::nullopt);
}

TEST(FontFinderTest, PrefersTheSearchFolders) {
  const TempFolder folder;
  const std::string own = folder.Write("gnumicr.TTF", "");
  folder.Write("Roboto-Bold.txt", "");
  const FontFinder finder({folder.PathOf("missing"), folder.path()});
  // The absent first folder is passed over, and gnumicr.TTF matches although its letters differ in
  // case.
  EXPECT_EQ(finder.Find("GnuMICR").value().path, own);
  EXPECT_EQ(finder.Find("Roboto-Bold"), FontFinder().Find("Roboto-Bold"));
}

TEST(FontFinderTest, MatchesTheNearestStyleAndSaysWhatIsLacking) {
  const FontFinder finder;
  const FontMatch light = finder.Match("Roboto Light", {.bold = true, .italic = true}).value();
  EXPECT_THAT(light.file.path, EndsWith("/Roboto-LightItalic.ttf"));
  // Bold is lacking in the file found and must be added in drawing, while its italic is real, so
  // no slant is asked for.
  EXPECT_TRUE(light.embolden);
  EXPECT_FALSE(light.slant);
  EXPECT_EQ(finder.Match("B10", {.bold = true}).value().file, finder.Find("Courier New Bold"));
}

TEST(FontFaceTest, ASubsetKeepsItsCharactersAndTheirStandIns) {
  const FontFile whole = FontFinder().Find("Helvetica").value();
  const FontFace face = FontFace::Load(whole).value();
  const Bytes bytes = face.Subset(CharacterSet().set('W').set('e').set('?')).value();
  EXPECT_LT(bytes.size(), 5000U);

  const TempFolder folder;
  const FontFace subset = FontFace::Load({folder.Write("subset.ttf", bytes)}).value();
  constexpr uint8_t kEAcute = 0xE9;
  EXPECT_EQ(subset.Advance('W'), 944);
  EXPECT_EQ(subset.Advance(kEAcute), face.Advance('e'));
  // The subset lacks i, so the width of the question mark stands in, as e does for é above.
  EXPECT_EQ(subset.Advance('i'), face.Advance('?'));
  EXPECT_FALSE(subset.CanDraw(' '));
}

}  // namespace
}  // namespace quillforge::test
