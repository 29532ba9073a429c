/*
 * Tests form codes against two tables of codes parted by blanks. IsNonAgencyForm accepts a code
 * from either table, so whatever passes the short test passes the long one too, while AgencyLetter
 * looks at the short table alone.
 */
#include "foundation/selection/non_agency_forms.h"

#include "foundation/forms/form_code.h"

namespace quillforge {
namespace {

// A code added here changes both tests and also the letter that AgencyLetter gives: A77 yields
// 'N', not 'A'.
constexpr std::string_view kShortList = "A77 A54 S16 S31 S45 SA3 S62";

// A code found only here changes IsNonAgencyForm and nothing else in this unit: P01 passes that
// test, yet AgencyLetter still gives 'P'.
constexpr std::string_view kOtherForms =
    "F01 F02 F03 F04 F05 F06 F11 F12 F13 F14 F15 F16 F21 F22 F23 F24 F25 F26 F31 F32 F33 F34 "
    "F35 F36 F41 F42 F43 F44 F45 F46 F51 F52 F53 F54 F55 F56 F61 F62 F63 F64 F65 F66 F71 F72 "
    "F73 F74 F75 F76 F81 F82 F83 F84 F85 F86 F91 F92 F93 F94 F95 F96 FB1 FB2 FB3 FB4 S01 S02 "
    "SI1 SI2 S82 S83 SC9 SE5 S03 SG9 S04 SR2 SR4 SC5 S49 SI6 SI3 SI4 S09 S08 S06 S05 SC4 S20 "
    "SP0 SP5 SP6 P03 P33 PB3 PC3 P85 P74 P54 P04 P34 PB2 P86 P79 P57 P25 P27 PB5 P87 P75 P55 "
    "P06 P88 PC7 P73 P59 P14 P28 PB7 P47 P98 P01 P24 P89 P78 P56 P08 P26 P32 P07 P16 P05 PD1 "
    "P90 P72 P53 P09 P35 PB9 P30 P91 P80 P58 P10 P37 P92 P70 P51 P21 P23 PB6 P11 P93 P71 P52 "
    "P12 P40 PB4 P29 P94 P81 P62 P13 P39 P43 P95 P76 P60 P20 P38 P45 P96 P77 P61 SS1 SS2 SS3 "
    "SS9 SM6 S53 S13 S14 S15 S21 S64 SI8 SA2 S11 S34 S67 S78 S87 S88 S36 S22 S19 S90 S63 S97 "
    "S12 SC2 S27 S30 S61 S65 S17 S18 S07 S89 S32 S33 SU6 SU7 SU8 SU9 Q01 Q02 Q03 Q04 Q05 Q06";

}  // namespace

bool IsNonAgencyForm(std::string_view form_code) {
  return IsNonAgencyFormShortList(form_code) || IsFormAmong(form_code, kOtherForms);
}

bool IsNonAgencyFormShortList(std::string_view form_code) {
  return IsFormAmong(form_code, kShortList);
}

char AgencyLetter(std::string_view form_code) {
  return IsNonAgencyFormShortList(form_code) ? kNonAgencyLetter : FamilyLetter(form_code);
}

}  // namespace quillforge
