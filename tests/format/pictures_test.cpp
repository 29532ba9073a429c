/*
 * Checks how FormatPicture turns a value into text by picture number: 0 to 44 lay out dates, and
 * those from 50 deal with codes, numbers and amounts. Some results are plain text, others a run of
 * records that begin with a tilde, and has_records tells the two apart. A value that does not suit
 * its picture may come back empty, raw or cut short.
 */
#include "engine/format/pictures.h"

#include <gtest/gtest.h>

#include "platform/windows1252.h"

namespace quillforge {
namespace {

const FormDesc kForm;

struct Case {
  int picture;
  std::string_view value;
  std::string_view expected;
};

void Check(const FormatContext& context, std::initializer_list<Case> cases) {
  for (const auto& [picture, value, expected] : cases) {
    EXPECT_EQ(FormatPicture(context, value, picture).text, expected) << picture << ": " << value;
  }
}

TEST(FormatPicture, LaysADateOutInEveryWay) {
  // The index of an entry is its picture number. The number beside every fifth entry is that of
  // the first in its group of five: 15 stands beside picture 19.
  constexpr std::string_view kByPicture[] = {"25-04-87",
                                             "25-04-87",
                                             "25-04-1987",
                                             "87-04-25",
                                             "1987-04-25",  // 0
                                             "04-25",
                                             "25-04",
                                             "250487",
                                             "25041987",
                                             "870425",  // 5
                                             "19870425",
                                             "0425",
                                             "2504",
                                             "25 04 87",
                                             "25 04 1987",  // 10
                                             "87 04 25",
                                             "1987 04 25",
                                             "04 25",
                                             "25 04",
                                             "April 25, 1987",  // 15
                                             "1987",
                                             "87  04  25",
                                             "   April 25, 1987",
                                             "      April 25, 1987",
                                             "04 87",  // 20
                                             "04-87",
                                             "87 04",
                                             "87-04",
                                             "87",
                                             "987-04-25",  // 25
                                             "7 04 25",
                                             "987 04 25",
                                             "1987 04",
                                             "1987-04",
                                             "~DJ2~DX360~DT1987~DX540~DT04~DX360~DT25",  // 30
                                             "25/04/87",
                                             "25/04/1987",
                                             "25/04",
                                             "04/87",
                                             "04/1987",  // 35
                                             "1 9 8 7   0 4   2 5",
                                             "25.04.1987",
                                             "04 1987",
                                             "04",
                                             "25-04-87"};  // 40
  for (int picture = 0; const std::string_view expected : kByPicture) {
    // The dots and the time of day in the value must not show up in the layouts, apart from
    // picture 41, which has dots itself.
    Check({kForm}, {{picture++, "25.04.1987 10:30", expected}});
  }
}

TEST(FormatPicture, SpellsOutTheMonth) {
  // Months outside 1 to 12 take the nearest one: 00 reads as January and 13 as December. The day
  // loses its leading zero.
  Check({kForm}, {{19, "05-00-2023", "January 5, 2023"}, {19, "05-13-2023", "December 5, 2023"}});
  Check({.form = kForm, .language = Language::kFrench},
        {{19, "05-08-2023", "Le 5 août 2023"_cp1252}, {23, "30-09-2023", "Le 30 septembre 2023"}});
  // With title_in_stored_map the month keeps its stored byte, \x96 for û, instead of being turned
  // into Windows text.
  Check({.form = kForm, .language = Language::kFrench, .title_in_stored_map = true},
        {{19, "05-08-2023", "Le 5 ao\x96t 2023"}});
}

TEST(FormatPicture, DoesNotRearrangeWhatIsTooShortForADate) {
  // The value has nine characters where a full date has ten, so its parts stay in place and the
  // picture picks from the raw text: 28 takes the first two characters, 29 all but the first.
  Check({kForm}, {{4, "5-01-2023", "5-01-2023"},
                  {28, "5-01-2023", "5-"},
                  {29, "5-01-2023", "-01-2023"},
                  {31, "", ""}});
}

TEST(FormatPicture, GroupsNumbersAndCodes) {
  // Picture 51 needs ten digits once a leading 1 is dropped, so seven digits give nothing, nor do
  // eleven that start with 6. Picture 56 spreads out up to three digits and drops a fourth.
  // Picture 57 splits at the decimal point or comma and gives nothing without one.
  Check({.form = kForm, .tax_year = 2020}, {{50, "123456789RC0001", "12345 6789 RC 0001"},
                                            {50, "is NR", "NR"},
                                            {50, "PE", "PE"},
                                            {50, "123456789", ""},
                                            {51, "1 (613) 555-1234", "613 555 1234"},
                                            {51, "+16135551234", "613 555 1234"},
                                            {51, "613 5551234", "613 555 1234"},
                                            {51, "555-1234", ""},
                                            {51, "5551234", ""},
                                            {51, "613-555-12345", ""},
                                            {53, "613.555.1234 x9", "6135551234"},
                                            {52, " K1A0 B1", "K1A 0B1"},
                                            {52, "K1A 0B12", "K1A0B12"},
                                            {52, "90210 - 12345", "90210-1234"},
                                            {54, "as it is", "as it is"},
                                            {55, std::string(100, 'x'), ""},
                                            {56, "", ""},
                                            {56, "7", "0   7"},
                                            {56, "12", "1   2"},
                                            {56, "1234", "1 2 3"},
                                            {57, "1,234.56", "~DJ3~DX-10~DT1,234~DJ1~DX70~DT56"},
                                            {57, "1 234,56", "~DJ3~DX-10~DT1 234~DJ1~DX70~DT56"},
                                            {57, "1234", ""}});
  // For 2019 picture 56 has two places, not three, so the third digit is lost.
  Check({.form = kForm, .tax_year = 2019}, {{56, "123", "1   2"}});
}

TEST(FormatPicture, AValueCannotAddPhraseRecords) {
  // A tilde starts a record, so one inside a value comes out as ~= and cannot open a record of its
  // own. The value splits at the point and both halves are treated that way.
  const PictureText amount = FormatPicture({kForm}, "~Z.~Z", 57);
  EXPECT_TRUE(amount.has_records);
  EXPECT_EQ(amount.text, "~DJ3~DX-10~DT~=Z~DJ1~DX70~DT~=Z");
  EXPECT_EQ(FormatPicture({kForm}, "~Z-01-2023", 34).text,
            "~DJ2~DX360~DT2023~DX540~DT01~DX360~DT~=Z");
  // Too short for a date, the value gets no records even under picture 34, so has_records depends
  // on the value as well as on the picture.
  EXPECT_FALSE(FormatPicture({kForm}, "~Z", 34).has_records);
}

}  // namespace
}  // namespace quillforge
