// The macros that mark a form as a government's or the product's, or the page as a whole.

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/windows1252.h"
#include "tests/pages/macro_page.h"

namespace quillforge::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;

// The anchor of the marks, except where a test needs another place.
constexpr int kX = 1000;
constexpr int kY = 2000;

// The names and heights of the graphics that were drawn.
std::vector<std::pair<std::string, int>> Graphics(const MacroPage& macros) {
  std::vector<std::pair<std::string, int>> drawn;
  for (const DrawnGraphic& graphic : macros.test.tax_return.graphics) {
    drawn.emplace_back(graphic.name, graphic.placement.size.height);
  }
  return drawn;
}

// Without a size the logo is 350 high, and a size of 500 replaces that. Number 327 keeps its name
// on a French page and has a height of its own.
TEST(MacroMarks, LogoTakesTheNameOfItsLanguageAndItsOwnHeight) {
  MacroPage macros;
  macros.test.entry().language = Language::kFrench;
  macros.Draw({.number = 202, .x = kX, .y = kY});
  macros.Draw({.number = 202, .x = kX, .y = kY, .size = 500});
  macros.Draw({.number = 327, .x = kX, .y = kY});
  EXPECT_THAT(Graphics(macros),
              ElementsAre(std::pair{"/N2F", 350}, std::pair{"/N2F", 500}, std::pair{"/Q7", 457}));
}

// 2005 and 2006 are the two sides of the change of name. Number 1002 writes both languages side by
// side, 1000 apart, while 215 writes only that of the page.
TEST(MacroMarks, AgencyIsNamedAsInTheReturnsYear) {
  MacroPage before({.year = 2005});
  before.Draw({.number = 1002, .x = kX, .y = kY});
  EXPECT_THAT(before.log(), ElementsAre("text 1500,1900 H7 'Canada Customs'",
                                        "text 1500,2000 H7 'and Revenue Agency'",
                                        "text 2500,1900 H7 'Agence des douanes'",
                                        "text 2500,2000 H7 'et du revenu du Canada'"));
  EXPECT_THAT(Graphics(before), ElementsAre(std::pair{"/FD", 200}));

  MacroPage after({.year = 2006, .language = Language::kFrench});
  after.Draw({.number = 215, .x = kX, .y = kY, .size = 300});
  EXPECT_THAT(after.log(),
              ElementsAre("text 1500,1900 H7 'Agence du revenu'", "text 1500,2000 H7 'du Canada'"));
  EXPECT_THAT(Graphics(after), ElementsAre(std::pair{"/FD", 300}));
}

TEST(MacroMarks, MailMarkFollowsTheYearOfTheCall) {
  MacroPage macros({.year = 2015});
  // The page was made for 2015, so the two years differ while the mark is drawn.
  macros.test.tax_return.known_facts.tax_year = 2020;
  macros.Draw({.number = 246, .x = kX, .y = kY});
  macros.test.entry().language = Language::kFrench;
  // Both marks are still in the list afterwards. The French one is 855 high and the English one
  // 870.
  macros.test.NewPage();
  macros.Draw({.number = 246, .x = kX, .y = kY});
  EXPECT_THAT(Graphics(macros),
              ElementsAre(std::pair{"/CRA_MAIL_E", 870}, std::pair{"/CRA_MAIL_F", 855}));
}

// The name of the graphic depends on the edition as well as the macro, and the text beside it
// repeats only a part of that name. A size replaces the usual height, as the 100 of number 318
// does.
TEST(MacroMarks, QuebecKeysNameTheSoftwareAndTheForm) {
  MacroPage partner({.edition = Edition::kPartner});
  partner.Draw({.number = 316, .x = kX, .y = kY});
  partner.Draw({.number = 317, .x = kX, .y = kY});
  partner.Draw({.number = 318, .x = kX, .y = kY, .size = 100});
  EXPECT_THAT(Graphics(partner),
              ElementsAre(std::pair{"QKEY_1W_X0A1_KWN", 240}, std::pair{"QKEY_1X_X0A2_KWN", 240},
                          std::pair{"QKEY_1X_X0A3_KWN", 100}));
  EXPECT_THAT(partner.log(), Contains("text 1200,2000 H11.5 'X0A3'"));

  MacroPage macros;
  macros.Draw({.number = 320, .x = kX, .y = kY, .parameters = {.a = 12}});
  // With A at 1 nothing is drawn, neither graphic nor text, which is why the lists below hold two
  // entries for three calls.
  macros.Draw({.number = 320, .x = kX, .y = kY, .parameters = {.a = 1}});
  macros.Draw({.number = 319, .x = kX, .y = kY});
  EXPECT_THAT(Graphics(macros),
              ElementsAre(std::pair{"QKEY_U931_ZZ_85575149", 240}, std::pair{"QKEY_1Y_X004", 200}));
  EXPECT_THAT(macros.log(), ElementsAre("text 1340,2000 H11.5 'U931 ZZ 85575149'",
                                        "text 1300,2000 H11.5 'X004'"));
}

// The number from parameter A is padded with blanks to four places, so 7 becomes '   7'. Number
// 255 has no graphic and draws a square of 500 that ends at the anchor's y, with its word centred
// at 1250.
TEST(MacroMarks, ScheduleTabScalesItsLettering) {
  MacroPage macros;
  macros.Draw({.number = 240, .x = kX, .y = kY, .text = "X", .parameters = {.a = 7}});
  EXPECT_THAT(macros.log(),
              ElementsAre("text 1084,1637 HB9 'SCHEDULE' #ffffff", "text 2024,1813 NB32 'X'",
                          "text 2024,1971 HB9 '   7' #ffffff"));
  EXPECT_THAT(Graphics(macros), ElementsAre(std::pair{"/Q7_ANNEX", 500}));

  macros.test.NewPage();
  macros.Draw({.number = 255, .x = kX, .y = kY, .text = "X"});
  EXPECT_THAT(macros.log(), ElementsAre("fill 1000,1500-1500,2000 #faf0de",
                                        "text 1250,1620 HB6 middle 'SCHEDULE' #5d410f",
                                        "text 1260,1940 HB25 middle 'X' #5d410f"));
}

TEST(MacroMarks, QuebecScheduleTitleHasTheLayoutOfItsYear) {
  MacroPage macros;
  // The title is placed from the right edge of the page, so the expected x values are worked out
  // from its width and ignore the anchor.
  const int width = macros.page().geometry().page.width;
  macros.Draw({.number = 1506, .x = kX, .y = kY, .text = "7"});
  std::vector<std::string> texts;
  for (const DrawnText& text : macros.test.target.texts) {
    texts.push_back(fmt::format("{},{} {} {}", text.at.x, text.at.y, text.font, text.text));
  }
  EXPECT_THAT(texts, IsSupersetOf({fmt::format("{},2530 RB36 7", width - 390),
                                   fmt::format("{},2660 HB8 Schedule 7 - D", width - 740),
                                   fmt::format("{},2150 HB8 2023", width - 740)}));
}

TEST(MacroMarks, AuthorisationTitleSpeaksThePagesLanguage) {
  MacroPage macros({.language = Language::kFrench});
  macros.Draw({.number = 1552, .x = 0, .y = kY});
  // Drawn text is held in code page 1252, where the é is a single byte. The plain UTF-8 literal
  // would not match.
  EXPECT_THAT(macros.log(), IsSupersetOf({fmt::format("text 6200,2283 R10 '{}'", "Numéro"_cp1252),
                                          std::string("text 6200,2450 R10 'd'autorisation :-'"),
                                          std::string("fill 7150,2300-7870,2450 #ffffff")}));
}

TEST(MacroMarks, CorporationHeaderReportsItsLastField) {
  MacroPage macros;
  // The header draws several fields in one call, and the last rectangle reported is the one that
  // remains: 756 wide, like a date box. The name field before it shows in the log alone.
  EXPECT_EQ(macros.FieldRect({.number = 1200, .x = 100, .y = kY}), (Rect{6960, 1890, 7716, 2020}));
  EXPECT_THAT(macros.log(), IsSupersetOf({"text 165,1760 H7 'Corporation's name'",
                                          "fill 165,1863-5045,2020 #ffffff"}));
}

TEST(MacroMarks, StatusWordFollowsThePagesStatus) {
  MacroPage macros;
  // A reference, so that it sees the texts of later calls too.
  std::vector<DrawnText>& texts = macros.test.target.texts;
  // Number 325 sets the status and writes nothing, so the one text below is from 321. It has to
  // come first, because 321 and 322 read the status from the page.
  macros.Draw({.number = 325, .parameters = {.a = 1}});
  macros.Draw({.number = 321, .x = kX, .y = kY, .parameters = {.c = 3}});
  ASSERT_THAT(texts, SizeIs(1));
  EXPECT_EQ(texts[0].text, "MODIFIÉ Temporaire"_cp1252);
  EXPECT_EQ(texts[0].outline_width, 15);
  // Blue, green, red again, so this is a dark red.
  EXPECT_EQ(texts[0].colour, 0x000080U);

  macros.Draw({.number = 322, .x = kX, .y = kY});
  EXPECT_EQ(texts.back().text, "N° du dernier relevé transmis"_cp1252);
  EXPECT_EQ(texts.back().at, (Point{kX, kY - 175}));

  // Neither an unknown status nor 0 has a word, and then 322 leaves its line out as well.
  for (const int status : {7, 0}) {
    macros.test.NewPage();
    macros.Draw({.number = 325, .parameters = {.a = status}});
    macros.Draw({.number = 321, .x = kX, .y = kY});
    macros.Draw({.number = 322, .x = kX, .y = kY});
    EXPECT_THAT(macros.log(), IsEmpty());
  }
  macros.Draw({.number = 323, .parameters = {.a = 4}});
  macros.Draw({.number = 323, .parameters = {.c = 9}});
  EXPECT_EQ(macros.page().macro_state().document_status, 0);
}

// Four arcs of six pieces each and two straight lines make 26. A is the width and B the height:
// the arcs have a radius of 50, half of A, and the tip lies half way down at (1000, 2500). The
// first straight piece is therefore 400 long, from 2050 to 2450.
TEST(MacroMarks, BraceIsMadeOfArcsAndStraightPieces) {
  MacroPage macros;
  macros.Draw({.number = 328, .x = kX, .y = kY, .parameters = {.a = 100, .b = 1000}});
  const std::vector<std::string>& lines = macros.log();
  ASSERT_THAT(lines, SizeIs(26));
  EXPECT_EQ(lines[0], "line 1100,2000-1087,2001 w16");
  EXPECT_EQ(lines[5], "line 1052,2037-1050,2050 w16");
  EXPECT_EQ(lines[6], "line 1050,2050-1050,2450 w16");
  EXPECT_EQ(lines[7], "line 1000,2500-1013,2499 w16");
  EXPECT_EQ(lines[25], "line 1052,2963-1050,2950 w16");
}

TEST(MacroMarks, ColourDefinitionsChangeTheRestOfThePage) {
  MacroPage macros;
  // Draws a box in the given colour and reads back its fill, since a definition shows only in what
  // is drawn after it.
  const auto fill_of_code_box = [&](ColourIndex colour) {
    macros.Draw({.number = 2330, .x = kX, .y = kY, .colour = colour});
    return macros.test.target.fills.back().colour;
  };
  // The text gives red, green and blue, but the value keeps blue on top: 0,128,255 becomes
  // 0xFF8000.
  macros.Draw({.number = 28, .text = "0,128,255", .colour = kRed});
  EXPECT_EQ(fill_of_code_box(kRed), 0xFF8000U);
  // 300 is held at 255, a semicolon separates as well as a comma, and the missing blue counts as
  // 0.
  macros.Draw({.number = 28, .text = "300;20", .colour = kRed});
  EXPECT_EQ(fill_of_code_box(kRed), 0x0014FFU);
  // A definition without text changes nothing, and neither does one for index 32, so red keeps its
  // last value.
  macros.Draw({.number = 28, .colour = kRed});
  macros.Draw({.number = 28, .text = "1,2,3", .colour = ColourIndex{32}});
  EXPECT_EQ(fill_of_code_box(kRed), 0x0014FFU);

  macros.Draw({.number = 29, .colour = kGreen});
  EXPECT_EQ(fill_of_code_box(kGreen), 0x2220A8U);
  // The language of the page decides what 29 makes of green: a red in English, a blue in French.
  MacroPage french({.language = Language::kFrench});
  french.Draw({.number = 29, .colour = kGreen});
  french.Draw({.number = 2330, .x = kX, .y = kY, .colour = kGreen});
  EXPECT_EQ(french.test.target.fills.back().colour, 0x9E5635U);
}

TEST(MacroMarks, DesignGridCoversThePageAndAnInchAround) {
  MacroPage macros({.year = 2024});
  macros.Draw({.number = 1});
  EXPECT_THAT(macros.test.target.lines, SizeIs(131 + 106));
  EXPECT_THAT(macros.test.target.texts, SizeIs(14 + 11));
  EXPECT_EQ(macros.test.target.lines[10].stroke.colour, 0x0000FFU);  // at y 0
  EXPECT_EQ(macros.test.target.lines[20].stroke.colour, kRgbBlack);  // at y 1000
}

TEST(MacroMarks, PreliminaryBannerStandsAtTheTopOfTheSheet) {
  MacroPage macros;
  const int width = macros.page().geometry().page.width;
  // The anchor is far from the top to show that it is ignored: the banner is centred on the page's
  // width.
  macros.Draw({.number = 26, .x = 3000, .y = 4000});
  EXPECT_THAT(macros.log(),
              ElementsAre(fmt::format("text {},90 HB8 middle '< Preliminary version of form >' "
                                      "#ff0000",
                                      width / 2)));
}

TEST(MacroMarks, GlyphCarriesItsSignAboveIt) {
  MacroPage macros;
  macros.Draw({.number = 107, .x = kX, .y = kY});
  EXPECT_THAT(Graphics(macros), ElementsAre(std::pair{"R_ARROW", 80}));
  // The sign stands 70 above the anchor, at 2000 - 70.
  EXPECT_THAT(macros.log(), ElementsAre("text 1000,1930 H9 '+'"));
}

}  // namespace
}  // namespace quillforge::test
