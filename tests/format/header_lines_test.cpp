/*
 * Checks the left and right header lines of a page, and the program code within them, against
 * tables of pages and return types. A fixture holds one client and one return. Tests change these
 * members and then ask for the lines again, so a later step of a test works on what the steps
 * before it left behind.
 */
#include "engine/format/header_lines.h"

#include <gmock/gmock.h>

#include "foundation/queue/client_info.h"
#include "foundation/text_fields.h"
#include "platform/windows1252.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using enum TaxType;

// return_ sees later changes to client_, as the approval test relies on. It is declared last
// because its initializer uses the members above it.
class HeaderLinesTest : public testing::Test {
 protected:
  // Both lines with a '|' between them, and with "DATE" for the date, which depends on the zone.
  std::string Lines(const HeaderPage& page) const {
    const HeaderLines lines = GetHeaderLines(return_, page);
    std::string both = lines.left + '|' + lines.right;
    const std::string date = FormatDateDMY(client_.date, page.language);
    // The search uses the date as the page's language writes it. A result without a date goes back
    // unchanged.
    const size_t at = both.find(date);
    return at == both.npos ? both : both.replace(at, date.size(), "DATE");
  }

  // The return's type, and its client's name in the form that the line takes.
  void SetType(TaxType type) {
    return_.tax_type = type;
    // name_ must be set before client_name is taken from it, and a test that changes the client's
    // names has to call this again.
    name_ = ClientInfoOf(client_, 1, type).id_line_name;
    return_.client_name = name_;
  }

  test::ScopedSettings settings_;
  PrintRec client_ = {.name = "ACME",
                      .last_name = "LEE  ",
                      .first_name = "ANN  ",
                      .version = 2112,
                      .sin = {"046", "454", "286"},
                      .date = 1'706'788'800};
  ClientExtension extension_ = {.year_end = "31-12",
                                .federal_account = "FED",
                                .quebec_account = "QUE",
                                .neq = "11",
                                .alberta_account = "ALB"};
  std::string name_ = "LEE, ANN";
  HeaderReturn return_ = {.client = client_,
                          .extension = extension_,
                          .client_name = name_,
                          .tax_year = 2023,
                          .product_code = 4};
};

TEST_F(HeaderLinesTest, TheLeftLineNamesTheAgencyOrTheDestination) {
  // Positional entries give form code, language, province, destination, reason and line kind. An
  // unknown destination such as 99 leaves empty brackets, while destination 9 with the default
  // line kind gives no lines.
  const std::pair<HeaderPage, std::string_view> cases[] = {
      {{"C12"}, "[CRA]  DATE LEE, ANN| SIN: 046 454 286"},
      {{"C12", Language::kFrench}, "[ARC]  DATE LEE, ANN| NAS : 046 454 286"},
      {{.form_code = "K01", .id_line_kind = 2}, "[RQ]  DATE LEE, ANN|"},
      {{.form_code = "F01", .id_line_kind = 4}, "DATE LEE, ANN|"},
      {{.form_code = "C12", .reason = 1, .id_line_kind = 7}, "DATE LEE, ANN|"},
      {{.form_code = "C12", .destination = 5, .id_line_kind = 8}, "[Client] DATE LEE, ANN|"},
      {{.form_code = "C12", .destination = 99, .id_line_kind = 8}, "[] DATE LEE, ANN|"},
      {{"H01", Language::kFrench, "pe", 14, 0, 8}, "[Î.-P.-É.] DATE LEE, ANN|"_cp1252},
      {{"C12", Language::kEnglish, "PE", 14, 0, 8}, "[Oth.Jur.] DATE LEE, ANN|"},
      {{.form_code = "C12", .destination = 9}, "|"},
  };
  for (const auto& [page, expected] : cases) EXPECT_EQ(Lines(page), expected);
}

TEST_F(HeaderLinesTest, TheRightLineShowsTheAccountWithThePagesJurisdiction) {
  // The same province can pick different accounts: AB gives the Alberta account for T2 but the
  // federal one for T5013. For T3 the form K01 leads to the Quebec account, yet an explicit
  // destination 0 turns it into the federal one.
  const struct {
    TaxType type;
    HeaderPage page;
    std::string_view right;
  } cases[] = {
      {kT2, {.province = "AB"}, " Yr.end: 31-12 Acct.#ALB"},
      {kT2, {.province = "NS"}, " Yr.end: 31-12 Acct.#FED"},
      {kT2, {"Y01", Language::kFrench, "QC"}, " Fin ann : 31-12 Compt.#QUE NEQ:11"},
      {kT2, {.province = "QC", .id_line_kind = 2}, " Yr.end: 31-12"},
      {kT5013, {.province = "AB"}, " Yr.end: 31-12 Acct.#FED"},
      {kT5013, {.province = "QC"}, " Yr.end: 31-12 Acct.#QUE NEQ:11"},
      {kT3, {"K01"}, " Yr.end: 31-12 Acct.#QUE"},
      {kT3, {.form_code = "K01", .destination = 0}, " Yr.end: 31-12 Acct.#FED"},
      {kT3, {.form_code = "F10", .destination = 1}, " Yr.end: 31-12 Acct.#QUE"},
  };
  for (const auto& [type, page, right] : cases) {
    SetType(type);
    EXPECT_EQ(GetHeaderLines(return_, page).right, right);
  }
}

TEST_F(HeaderLinesTest, SomeKindsPutEverythingOnOneLine) {
  return_.header_text = "REF";
  // Here the left line takes everything and the right one stays empty, hence the bar at the end.
  // The client's version 2112 reads v21.12. Kind 10 leaves out the SIN and the reference text that
  // kind 9 shows for the same T1 return.
  const struct {
    TaxType type;
    int kind;
    std::string_view line;
  } cases[] = {
      {kT1, 9, " SIN: 046 454 286 REF LEE, ANN [Client] 000X04v21.12 DATE [CRA]  |"},
      {kT1, 10, " LEE, ANN [Client] 000X04v21.12 DATE [CRA]  |"},
      {kT2, 11, "ACME NEQ:11 Acct.#FED REF  Yr.end: 31-12 [Client] 000X02v21.12 DATE|"},
      {kT3, 9, " Acct.#FED ACME Yr.end: 31-12 [Client] 000X04v21.12 DATE|"},
      {kT5013, 12, "ACME  Yr.end: 31-12 [Client] 000X04v21.12 DATE|"},
      {kNone, 10, "  [Client] 000X04v21.12 DATE|"},
  };
  for (const auto& [type, kind, line] : cases) {
    SetType(type);
    EXPECT_EQ(Lines({"C12", Language::kEnglish, "FD", 5, 0, kind}), line);
  }
}

// The line shows the name in Windows text, and a single name without the blanks of its field.
TEST_F(HeaderLinesTest, TheNameIsShownInItsLettersAndWithoutItsPadding) {
  // The stored bytes are of a DOS code page, where \x93 is ô, \x82 is é and \x8A is è, while the
  // expected text is Windows-1252.
  client_.last_name = "C\x93t\x82";
  client_.first_name = "H\x82l\x8Ane";
  SetType(kT1);
  EXPECT_EQ(Lines({"C12"}), "[CRA]  DATE Côté, Hélène| SIN: 046 454 286"_cp1252);

  client_.name = "Soci\x82t\x82 ABC" + std::string(44, ' ');
  SetType(kT2);
  EXPECT_EQ(Lines({"C12", Language::kEnglish, "FD", 5, 0, 11}),
            "Société ABC NEQ:11 Acct.#FED  Yr.end: 31-12 [Client] 000X02v21.12 DATE|"_cp1252);
  client_.name = std::string(57, 'x') + "y";
  SetType(kT3);
  EXPECT_EQ(Lines({.form_code = "C12", .id_line_kind = 2}),
            "DATE " + std::string(57, 'x') + "y| Yr.end: 31-12");
}

TEST_F(HeaderLinesTest, SomeFormsMaskTheSocialInsuranceNumber) {
  const struct {
    std::string_view form;
    int first_year;
    std::string_view masked;
  } cases[] = {{"S38", 2019, " SIN: XXX XX4 286"},
               {"SM9", 2021, " SIN: XXX XX4 286"},
               {"SP3", 2018, " SIN: XXX XXX 286"}};
  for (const auto& [form, first_year, masked] : cases) {
    // The mask depends on the global year and not on return_.tax_year, which stays 2023. One year
    // earlier the number must show in full.
    g_iTaxYear = first_year;
    EXPECT_EQ(GetHeaderLines(return_, {form}).right, masked);
    --g_iTaxYear;
    EXPECT_EQ(GetHeaderLines(return_, {form}).right, " SIN: 046 454 286");
  }
}

TEST_F(HeaderLinesTest, ThereAreNoneThatDoNotFitAndNoneOnSpecialCopies) {
  const std::string long_text(180, 'x');
  return_.header_text = long_text;
  EXPECT_EQ(Lines({.form_code = "C12", .id_line_kind = 9}), "|");
  client_.approval = true;
  EXPECT_EQ(Lines({"C12"}), "|");
  // Reset first, so that copy kind 3 alone has to suppress the lines.
  client_.approval = false;
  return_.copy_kind = 3;
  EXPECT_EQ(Lines({"C12"}), "|");
}

TEST_F(HeaderLinesTest, EachRuleOfTheProgramCodeOutranksTheOnesBefore) {
  // Settings pile up from here, so each result proves that the new rule beats those already in
  // force: the selector gives 05 or 06, then the flag gives 03, type T2 gives 02 and product code
  // 23 gives 01.
  return_.header_code_selector = -53;
  EXPECT_EQ(GetHeaderCode(return_), "000X05");
  return_.header_code_selector = -52;
  EXPECT_EQ(GetHeaderCode(return_), "000X06");
  return_.program_code_flag = true;
  EXPECT_EQ(GetHeaderCode(return_), "000X03");
  SetType(kT2);
  EXPECT_EQ(GetHeaderCode(return_), "000X02");
  return_.product_code = 23;
  EXPECT_EQ(GetHeaderCode(return_), "000X01");
}

}  // namespace
}  // namespace quillforge
