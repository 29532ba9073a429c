// Each family of page macros at a few anchors, with the geometry worked out from its rules.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/pages/macro_page.h"

namespace quillforge::test {
namespace {

using ::testing::IsSupersetOf;

// The anchor of the cases that name no other. Many boxes start 40 to the left of it and end 20
// below it, which gives the 960 and 2020 in the expected geometry.
constexpr int kX = 1000;
constexpr int kY = 2000;

// One macro call and what must come of it. The form code and the language belong to the case
// because fills, colours and words can depend on them.
struct Case {
  std::string_view name;
  MacroCall call;
  Rect rect;                       // that the registry is told; empty for none
  // Matched as a subset and in any order, so an empty list checks nothing of the drawing. Colours
  // are written blue, green, red: #0000ff is red.
  std::vector<std::string> drawn;  // among what the target gets
  std::string_view form_code = "T11";
  Language language = Language::kEnglish;
};

// Takes a fresh page for each case, since a macro can leave something behind for the next one, as
// the asterisk below relies on. FieldRect makes the call, so the log has to be read after it.
void Check(const Case& row) {
  SCOPED_TRACE(row.name);
  MacroPage macros;
  macros.test.entry().form_code = row.form_code;
  macros.test.entry().language = row.language;
  EXPECT_EQ(macros.FieldRect(row.call), row.rect);
  EXPECT_THAT(macros.log(), IsSupersetOf(row.drawn));
}

// A tilde splits the text into a part for each side of the square. The usual square is 167 wide,
// from 960 to 1127; the small one is 125, and its label is centred at 1042, half of 980 + 1105
// rounded down. The frame of 1523 is 500 wide from 1127, and its top line runs from 1124 to 1630
// because each end reaches 3 further, half the pen of 7.
TEST(MacroFamilies, CheckBoxes) {
  const Case kCases[] = {
      {"label before the square",
       {.number = 2,
        .x = kX,
        .y = kY,
        .text = "Yes~no",
        .font = "H8",
        .justify = Justification::kRight},
       {960, 1853, 1127, 2020},
       {"fill 960,1853-1127,2020 #ffffff", "text 920,2000 H8 end 'Yes'", "text 1187,2000 H8 'no'"}},
      {"white label behind the square",
       {.number = 13, .x = kX, .y = kY, .text = "Yes~no", .font = "H8"},
       {960, 1853, 1127, 2020},
       {"text 1227,2000 H8 'Yes' #ffffff", "text 920,2000 H8 end 'no'"}},
      {"small square with its label above",
       {.number = 4,
        .x = kX,
        .y = kY,
        .text = "Yes",
        .font = "H8",
        .justify = Justification::kCentre},
       {980, 1890, 1105, 2015},
       {"text 1042,1875 H8 middle 'Yes'"}},
      {"square with a framed label",
       {.number = 1523,
        .x = kX,
        .y = kY,
        .text = "Yes~no",
        .font = "H8",
        .justify = Justification::kRight,
        .size = 500},
       {960, 1853, 1127, 2020},
       {"line 1124,1853-1630,1853 w7", "text 1187,2000 H8 'Yes'"}},
  };
  for (const Case& row : kCases) Check(row);
}

// Size is the room for the text, and a box adds 40 at either end: 600 gives 960 to 1640. Justified
// to the right, the box ends 40 after the anchor instead, so 1000 at x 2000 gives 960 to 2040.
// Number 16 does not follow this: with a size of 5 it is 831 wide. In 1515 the text falls into a
// sign, a code and, after the tilde, a note; the code stands in a cell of 255 before the box, the
// sign outside that cell.
TEST(MacroFamilies, AmountBoxes) {
  const Case kCases[] = {
      {"plain box ending at the anchor",
       {.number = 7,
        .x = 2000,
        .y = kY,
        .text = "12",
        .font = "H8",
        .justify = Justification::kRight,
        .size = 1000},
       {960, 1863, 2040, 2020},
       {"fill 960,1863-2040,2020 #ffffff", "text 2000,2000 H8 end '12'"}},
      {"three groups of three digits",
       {.number = 16, .x = kX, .y = kY, .size = 5},
       {960, 1900, 1791, 2020},
       {"line 1244,2000-1244,2020 w7", "line 1507,2000-1507,2020 w7",
        "line 960,2020-1791,2020 w7"}},
      {"dotted box open at the top",
       {.number = 24, .x = kX, .y = kY, .size = 600},
       {960, 1863, 1640, 2020},
       {"line 960,1853-960,2020 w7 dotted", "line 960,2020-1640,2020 w7 dotted"}},
      {"text alone, in red",
       {.number = 27, .x = kX, .y = kY, .text = "abc", .font = "H8", .size = 500},
       {960, 1863, 1540, 2020},
       {"text 1000,2000 H8 'abc' #0000ff"}},
      {"code in a cell, with its sign and a note",
       {.number = 1515, .x = kX, .y = kY, .text = "+10100~note", .size = 1000},
       {960, 1863, 2040, 2020},
       {"line 705,2020-960,2020 w7", "line 705,1853-705,2020 w7", "text 833,1980 H6 middle '10100'",
        "text 665,2000 H9 end '+'", "text 2090,2000 H8 'note'"}},
      {"heading code with the arrow before it",
       {.number = 3002, .x = kX, .y = kY, .text = "123", .size = 1000},
       {960, 1863, 2040, 2020},
       {"fill 960,1863-2040,2020 #ffffff", "text 810,1980 HB10 middle '123'"}},
      {"box split at the anchor",
       {.number = 1559, .x = kX, .y = kY, .text = "12"},
       {720, 1863, 1280, 2020},
       {"line 1000,1853-1000,2020 w7"}},
      {"whole dollars with zero cents",
       {.number = 1561, .x = kX, .y = kY, .size = 500},
       {460, 1905, 1040, 2020},
       {"line 1000,1920-1000,2020 w1", "text 1040,2000 H8 '00'"}},
  };
  for (const Case& row : kCases) Check(row);
}

// Both calls have to go to the same page. The asterisk ignores its own x of 300 and stands at
// 2550, which is 260 beyond the right end at 2290 that the box before it left.
TEST(MacroFamilies, AsteriskFollowsTheBoxThatRemembersItsEnd) {
  MacroPage macros;
  EXPECT_EQ(macros.FieldRect({.number = 120, .x = kX, .y = kY}), (Rect{960, 1855, 2290, 2020}));
  macros.Draw({.number = 117, .x = 300, .y = kY});
  EXPECT_EQ(macros.log().back(), "text 2550,1800 RB20 '*'");
}

TEST(MacroFamilies, RowAndTableNumbersAreWrittenOnlyInsideATable) {
  MacroPage macros;
  const auto draw_both = [&] {
    for (const int number : {118, 119})
      macros.Draw({.number = number, .x = kX, .y = kY, .font = "H8"});
  };
  // The position still has its defaults here, so neither number is written and the log stays empty
  // for the second round.
  draw_both();
  EXPECT_THAT(macros.log(), ::testing::IsEmpty());
  // Table 7 is padded to three digits, while row 3 is written as it is with a point.
  macros.page().position().table_id = 7;
  macros.page().position().loop_row = 3;
  draw_both();
  EXPECT_THAT(macros.log(), ::testing::ElementsAre("text 1000,2000 H8 end '3.'",
                                                   "text 1000,2000 H8 end '[ 007 ]'"));
}

// Year, month and day share the 756 from 960 to 1716 with dividers at 1319 and 1507. Number 35
// cuts the same width into eight cells of 94.5, so the line after the year is at 960 + 378 = 1338
// and the first letter in the middle of its cell at 1007. The words above are in lower case unless
// parameter C is 1.
TEST(MacroFamilies, DateBoxes) {
  // For number 36, 300 + 80 makes four cells of 95, the first ending at 675. The comb of 32 is 247
  // wide; its lines at the thirds, such as 1042, start higher than those between. Number 1220
  // writes its line number from parameter A and fills a box, but reports no rectangle.
  const Case kCases[] = {
      {"year, month and day",
       {.number = 18, .x = kX, .y = kY},
       {960, 1890, 1716, 2020},
       {"fill 960,1890-1716,2020 #ffffff", "line 1319,2000-1319,2020 w7",
        "line 1507,2000-1507,2020 w7"}},
      {"words above",
       {.number = 20, .x = kX, .y = kY},
       {960, 1890, 1716, 2020},
       {"text 1413,1850 H6 middle 'mois'", "text 1621,1850 H6 middle 'jour'"},
       "T11",
       Language::kFrench},
      {"words above with capitals",
       {.number = 20, .x = kX, .y = kY, .parameters = {.c = 1}},
       {960, 1890, 1716, 2020},
       {"text 1150,1850 H6 middle 'Year'", "text 1621,1850 H6 middle 'Day'"}},
      {"month and day in narrow cells",
       {.number = 23, .x = kX, .y = kY},
       {960, 1853, 1310, 2020},
       {"line 1135,2000-1135,2020 w7"}},
      {"letters below dotted cells",
       {.number = 35, .x = kX, .y = kY},
       {960, 1833, 1716, 2020},
       {"line 1338,1871-1338,2020 w7 dotted", "text 1007,2120 H6 middle 'Y'",
        "text 1668,2120 H6 middle 'D'"}},
      {"four cells ending at the anchor",
       {.number = 36, .x = kX, .y = kY, .justify = Justification::kRight, .size = 300},
       {580, 1833, 960, 2020},
       {"line 675,1946-675,2020 w7 dotted"}},
      {"codes below a bottom rule",
       {.number = 2001, .x = kX, .y = kY},
       {960, 1890, 1716, 2020},
       {"text 1150,2090 H6 middle 'YYYY'", "text 1601,2090 H6 middle 'DD'"}},
      {"wide cells without gaps",
       {.number = 2344, .x = kX, .y = kY},
       {960, 1775, 2480, 2020},
       {"line 1720,2000-1720,2020 w7", "text 2280,1850 H6 middle 'day'"}},
      {"nine-cell comb",
       {.number = 32, .x = kX, .y = kY, .size = 167},
       {960, 1863, 1207, 2020},
       {"line 1042,1937-1042,2020 w7 dotted", "line 987,1979-987,2020 w7 dotted",
        "line 1179,1979-1179,2020 w7 dotted"}},
      {"wide date with its line number",
       {.number = 1223, .x = 2000, .y = kY, .parameters = {.a = 25}},
       {1030, 1863, 2030, 2030},
       {"line 1495,1863-1495,2030 w16", "line 1150,1919-1150,2030 w7", "text 650,2000 H10 '25'"}},
      {"whole dollars with their line number",
       {.number = 1220, .x = 2000, .y = kY, .parameters = {.a = 25}},
       {},
       {"fill 830,1880-2220,2020 #ffffff", "text 850,2000 H10 '25'"}},
  };
  for (const Case& row : kCases) Check(row);
}

// The anchor marks the line between dollars and cents: a box at x 1000 has 800 before it and 200
// after it, from 200 to 1200. A change of that split moves the divider as well as the rectangle.
TEST(MacroFamilies, LineAmounts) {
  // The form code decides the fill of 1004: grey on T12, white on C01 and on the default T11. A
  // percent sign is taken off the text and written behind the anchor, at 1015. Number 1032 is the
  // short rule of 1025 moved 300 to the right, from 450 to 750.
  const Case kCases[] = {
      {"five-digit line number in a frame",
       {.number = 1005, .x = 2000, .y = kY, .text = "10100"},
       {1200, 1863, 2200, 2020},
       {"fill 1200,1863-2200,2020 #ffffff", "line 2000,1853-2000,2020 w7",
        "line 1200,2020-2200,2020 w7", "text 1160,2000 HB9 end '10100'",
        "line 787,1880-1173,1880 w7"},
       "F10"},
      {"shaded on paper",
       {.number = 1004, .x = kX, .y = kY, .text = "12%"},
       {200, 1863, 1200, 2020},
       {"fill 200,1863-1200,2020 #eeeeee", "text 1015,2000 H10 '%'"},
       "T12"},
      {"white on a corporation's form even on paper",
       {.number = 1004, .x = kX, .y = kY},
       {200, 1863, 1200, 2020},
       {"fill 200,1863-1200,2020 #ffffff"},
       "C01"},
      {"plain layout",
       {.number = 1019, .x = kX, .y = kY, .text = "-300~see", .font = "H8"},
       {960, 1863, 1840, 2020},
       {"text 920,2000 H8 end '300'", "text 960,2000 H9 '-'", "text 1890,2000 H9 'see'"}},
      {"no rule under a point",
       {.number = 1004, .x = kX, .y = kY, .parameters = {.c = 16}},
       {200, 1863, 1200, 2020},
       {"text 1000,1995 HB10 middle '.'"}},
      {"only the rectangle", {.number = 1212, .x = kX, .y = kY}, {0, 1863, 1000, 2020}, {}},
      {"four dotted edges",
       {.number = 1056, .x = kX, .y = kY},
       {200, 1863, 1200, 2020},
       {"line 1000,1853-1000,2020 w7 dotted", "line 200,1853-1200,1853 w7 dotted"}},
      {"short rule",
       {.number = 1025, .x = kX, .y = kY},
       {450, 1880, 970, 2020},
       {"fill 450,1880-970,2020 #ffffff", "line 450,2020-970,2020 w7 #333333"}},
      {"short rule moved to the right",
       {.number = 1032, .x = kX, .y = kY},
       {750, 1880, 1270, 2020},
       {}},
      {"bracketed small box",
       {.number = 1031, .x = kX, .y = kY, .text = "A"},
       {960, 1863, 1270, 2020},
       {"text 850,2000 HB9 end 'A'", "text 900,2000 H9 '('", "text 1300,2000 H9 ')'"}},
      {"labelled box",
       {.number = 1210, .x = 2000, .y = kY, .text = "Name~note"},
       {960, 1853, 2040, 2020},
       {"text 980,1920 H6.5 'Name'", "text 980,2100 HI6.5 'note'"}},
  };
  for (const Case& row : kCases) Check(row);
}

// The mode in parameter C chooses the mark between dollars and cents; modes 14 to 17 also leave out
// the bottom rule, and a percentage has no cents to divide.
TEST(MacroFamilies, SeparatorModeDecidesTheDividerAndTheBottomRule) {
  const std::string fill = "fill 200,1863-1200,2020 #ffffff";
  const std::string divider = "line 1000,1853-1000,2020 w7";
  const std::string rule = "line 200,2020-1200,2020 w7";
  const std::string code = "text 160,2000 H9 end '12'";
  // The whole log is compared here, not a subset, because the point of several modes is what they
  // leave out. That also fixes the order: fill, divider or point, bottom rule, code and then the
  // percent sign.
  const struct {
    uint16_t mode;
    std::string_view text;
    std::vector<std::string> drawn;
  } cases[] = {
      {0, "12", {fill, divider, rule, code}},
      {0, "12%", {fill, rule, code, "text 1015,2000 H10 '%'"}},
      {13, "12", {fill, rule, code}},
      {14, "12", {fill, code}},
      {15, "12", {fill, divider, code}},
      {16, "12", {fill, "text 1000,1995 HB10 middle '.'", code}},
  };
  // A new page for each mode, so that the log holds one call alone. The message names the mode and
  // the text, as these cases carry no name.
  for (const auto& [mode, text, drawn] : cases) {
    MacroPage macros;
    macros.Draw({.number = 1004, .x = kX, .y = kY, .text = text, .parameters = {.c = mode}});
    EXPECT_EQ(macros.log(), drawn) << mode << " " << text;
  }
}

// The code stands in a cell of its own directly before the box, so the two can share a rule. For
// 1500 the cell runs from 1880 to 2100 with the code in its middle at 1990, and one line from 1877
// to 3203 covers cell and box with 3 to spare at each end.
TEST(MacroFamilies, AmountFields) {
  constexpr int kAt = 3000;
  // Number 1585 fills only up to the anchor at 3000, though the field reaches on to 3200. Number
  // 1553 takes its dollars from the size, 3000 - 700 = 2300, and keeps 130 for the cents. Number
  // 1566 has no cents and ends at the anchor itself.
  const Case kCases[] = {
      {"cell and box share their top rule",
       {.number = 1500, .x = kAt, .y = kY, .text = "123"},
       {2100, 1863, 3200, 2020},
       {"line 1877,1853-3203,1853 w7", "line 3000,1853-3000,2020 w7",
        "text 1990,1980 H7 middle '123'"}},
      {"serif code and a comma",
       {.number = 1544, .x = kAt, .y = kY, .text = "1234"},
       {2170, 1863, 3170, 2020},
       {"text 3000,1975 HB10 middle ','", "text 2020,1980 R11 middle '1234'"}},
      {"long box without cents",
       {.number = 1566, .x = kAt, .y = kY, .text = "12345"},
       {1640, 1863, 3000, 2020},
       {"line 1360,1853-1360,2020 w7", "text 1500,1980 H7 middle '12345'"}},
      {"narrow box of the layout's width",
       {.number = 1553, .x = kAt, .y = kY, .size = 700},
       {2300, 1863, 3130, 2020},
       {}},
      {"dollars filled alone",
       {.number = 1585, .x = kAt, .y = kY},
       {2100, 1863, 3200, 2020},
       {"fill 2100,1863-3000,2020 #ffffff"}},
      {"heavy edges",
       {.number = 1564, .x = kAt, .y = kY},
       {2100, 1863, 3200, 2020},
       {"line 3200,1853-3200,2020 w22", "line 2100,1853-2100,2020 w22"}},
  };
  for (const Case& row : kCases) Check(row);
}

// The operator, the label and the box stand in that order from the left, and the boxes end 100
// after the anchor. A prefix that moves has to stay clear of the box's left edge at 2000 or 2100.
TEST(MacroFamilies, OperatorPrefixes) {
  constexpr int kAt = 3000;
  // Parameter A of 200 goes with a box 200 high in 2308, from 1820 to 2020, while 2302 is 125 high
  // and 2320 is 250.
  const Case kCases[] = {
      {"plus with a boxed label",
       {.number = 2302, .x = kAt, .y = kY, .text = "A"},
       {2000, 1895, 3100, 2020},
       {"fill 2000,1895-3100,2020 #ffffff", "text 1370,2000 H6 '+'", "text 1825,1992 H6 middle 'A'",
        "line 2000,2020-3100,2020 w7"}},
      {"from the row above",
       {.number = 2320, .x = kAt, .y = kY, .text = "B"},
       {2100, 1770, 3100, 2020},
       {"text 2100,1875 H6 'From'", "text 2405,1867 H6 middle 'B'"}},
      {"indented, with a medium rule",
       {.number = 2308, .x = kAt, .y = kY, .parameters = {.a = 200}},
       {2100, 1820, 3100, 2020},
       {"line 2100,2020-3100,2020 w16"}},
  };
  for (const Case& row : kCases) Check(row);
}

// Number 2331 sets its code on a white patch from 1150 to 1360, centred at 1255 and 100 clear of
// the box that starts at 3000 - 1500 - 40 = 1460. In 2338 the plus sign comes off the text and
// stands furthest left, then the code, the dollar sign and the box.
TEST(MacroFamilies, CodeBoxes) {
  constexpr int kAt = 3000;
  // The headed boxes 3003 and 3005 are 300 high, from 1720; with parameter A at 200, 3004 starts
  // at 1820. The code stands 150 before the left edge, except in 3005, where it lies on a patch
  // inside the top left corner.
  const Case kCases[] = {
      {"code before a box that ends at the anchor",
       {.number = 2331,
        .x = kAt,
        .y = kY,
        .text = "AB",
        .justify = Justification::kRight,
        .size = 1500},
       {1460, 1905, 3040, 2020},
       {"fill 1150,1895-1360,2020 #ffffff", "text 1255,2000 H6 middle 'AB'"}},
      {"dollars sign and point",
       {.number = 2338, .x = kAt, .y = kY, .text = "+AB"},
       {1960, 1853, 3290, 2020},
       {"text 3000,2000 H9 middle '.'", "text 1890,2000 H9 middle '$'",
        "text 1715,2000 H6 middle 'AB'", "text 1570,2000 H9 end '+'"}},
      {"tall box",
       {.number = 2340, .x = kAt, .y = kY, .text = "AB"},
       {1920, 1770, 3100, 2020},
       {"text 3060,1890 H7 end 'AB'"}},
      {"headed amount with its code beside it",
       {.number = 3003, .x = kAt, .y = kY, .text = "T1"},
       {1540, 1720, 3040, 2020},
       {"text 1390,1980 HB10 middle 'T1'"}},
      {"headed amount lower than usual",
       {.number = 3004, .x = kAt, .y = kY, .text = "T1", .parameters = {.a = 200}},
       {1540, 1820, 3040, 2020},
       {"text 1390,2030 HB10 middle 'T1'"}},
      {"headed amount with its code in the corner",
       {.number = 3005, .x = kAt, .y = kY, .text = "T1"},
       {1540, 1720, 3040, 2020},
       {"fill 1540,1720-1940,1865 #ffffff", "text 1790,1840 HB9 middle 'T1'"}},
  };
  for (const Case& row : kCases) Check(row);
}

// Labels are mostly not fields, so the expected rectangle is empty; the fixed one, 1576, does
// report its frame.
TEST(MacroFamilies, Labels) {
  // A frame line reaches half its pen beyond the box at both ends. With A at 300 the box of 1529
  // runs from 1720 to 2020, and its pen of 35 adds 17, which gives 1703 to 2037. The pen of 7 in
  // 1527 adds 3.
  const Case kCases[] = {
      {"grey bar on paper",
       {.number = 300, .x = kX, .y = kY, .text = "Part"},
       {},
       {"fill 1000,1880-2200,2020 #d9d9d9", "text 1000,2000 N8 'Part'"},
       "TP1"},
      {"white bar on a white page",
       {.number = 314, .x = kX, .y = kY, .text = "Part"},
       {},
       {"fill 1000,1880-3180,2020 #ffffff"}},
      {"framed label on the left",
       {.number = 1527, .x = kX, .y = kY, .text = "L", .parameters = {.c = 31}},
       {},
       {"line 960,1850-960,2023 w7", "text 980,1980 H7 'L'"}},
      {"framed label with a pen of its own, in the middle",
       {.number = 1529, .x = kX, .y = kY, .text = "L", .parameters = {.a = 300, .c = 85}},
       {},
       {"line 960,1703-960,2037 w35", "text 1070,1910 H7 middle 'L'"}},
      {"fixed framed label",
       {.number = 1576, .x = kX, .y = kY, .text = "L"},
       {960, 1853, 1240, 2020},
       {"text 1100,1980 H7 middle 'L'"}},
      {"authorisation number",
       {.number = 1540, .x = kX, .y = kY, .text = "123"},
       {},
       {"fill 920,1900-1640,2020 #ffffff", "text 920,2000 H8 end ' AUTHORIZATION NUMBER ' #ffffff",
        "text 1000,2000 H8 '123'"}},
  };
  for (const Case& row : kCases) Check(row);
}

// The call is the same one that draws a frame and a letter in the test above, so the empty log
// comes from the row alone.
TEST(MacroFamilies, FramedLabelOfATableStandsInItsFirstRowOnly) {
  MacroPage macros;
  macros.page().position().loop_row = 2;
  macros.Draw({.number = 1527, .x = kX, .y = kY, .text = "L", .parameters = {.c = 31}});
  EXPECT_TRUE(macros.log().empty());
}

}  // namespace
}  // namespace quillforge::test
