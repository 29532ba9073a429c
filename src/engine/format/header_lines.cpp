#include "engine/format/header_lines.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/diagnostics.h"
#include "foundation/selection/non_agency_forms.h"
#include "foundation/settings.h"
#include "foundation/text_fields.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr int kFirstYearWithVersion = 2022;
constexpr int kFirstYearWithT2HeaderText = 2023;

constexpr int kFederalDestination = 0;
constexpr int kQuebecDestination = 1;
constexpr int kUnmarkedDestination = 9;
constexpr int kOtherJurisdiction = 14;

constexpr Bilingual kSinLabel = {" SIN: ", " NAS : "};
constexpr Bilingual kAccountLabel = {" Acct.#", " Compt.#"};
constexpr Bilingual kYearEndLabel = {" Yr.end: ", " Fin ann : "};
constexpr Bilingual kFederalTag = {"[CRA]  ", "[ARC]  "};
constexpr std::string_view kQuebecTag = "[RQ]  ";

constexpr std::array<Bilingual, 16> kDestinationNames = {{
    {"CRA", "ARC"},
    {"Quebec", "Québec"_cp1252},
    {},
    {},
    {},
    {"Client", "Client"},
    {"File", "Bureau"},
    {"Working", "Travail"},
    {},
    {},
    {"1", "1"},
    {"2", "2"},
    {"Test", "Test"},
    {"Ontario", "Ontario"},
    {"Oth.Jur.", "Aut.Jur."},
    {"Alberta", "Alberta"},
}};

struct Jurisdiction {
  std::string_view code;
  Bilingual name;
  std::string ClientExtension::*t2_account = nullptr;
};

constexpr Jurisdiction kJurisdictions[] = {
    {"FD", {"CRA", "ARC"}, &ClientExtension::federal_account},
    {"QC", {"Quebec", "Québec"_cp1252}, &ClientExtension::quebec_account},
    {"NL", {"NF", "T.-N."}},
    {"NF", {"NF", "T.-N."}},
    {"PE", {"P.E.I.", "Î.-P.-É."_cp1252}},
    {"NS", {"N.S.", "N.-É."_cp1252}},
    {"NB", {"N.B.", "N.-B."}},
    {"ON", {"Ontario", "Ontario"}, &ClientExtension::ontario_account},
    {"MB", {"Manitoba", "Manitoba"}, &ClientExtension::manitoba_account},
    {"SK", {"Sask.", "Sask."}, &ClientExtension::saskatchewan_account},
    {"AB", {"Alberta", "Alberta"}, &ClientExtension::alberta_account},
    {"BC", {"B.C.", "C.-B."}, &ClientExtension::british_columbia_account},
    {"YT", {"Yukon", "Yukon"}},
    {"NT", {"NWT", "T.N.-O.."}},
    {"NU", {"Nunavut", "Nunavut"}},
};

// The forms that show only the end of the social insurance number.
struct SinMask {
  std::string_view form_codes;
  int first_year;
  std::string_view mask;
};

constexpr SinMask kSinMasks[] = {
    {"S38S50A91", 2019, "XXX XX"},
    {"S25S29S54SM5SM9", 2021, "XXX XX"},
    {"A29SP3", 2018, "XXX XXX"},
};

Jurisdiction JurisdictionOf(std::string_view province) {
  const auto* found = std::ranges::find_if(kJurisdictions, [&](const Jurisdiction& row) {
    return EqualsIgnoringCase(row.code, province);
  });
  return found != std::end(kJurisdictions) ? *found : Jurisdiction();
}

// Kinds 9 to 12 put everything on the left line.
bool IsSingleLineKind(int kind) { return kind >= 9 && kind <= 12; }

// Whether the kind shows the social insurance number or the account.
bool ShowsNumber(int kind) {
  return kind != 2 && kind != 4 && kind != 7 && kind != 8 && kind != 10 && kind != 12;
}

// The texts of one page's lines.
class LineWriter {
 public:
  LineWriter(const HeaderReturn& tax_return, const HeaderPage& page)
      : return_(tax_return), page_(page) {}

  std::string Left() const {
    if (SingleLine() && !return_.trace_mode) return SingleLineLeft();
    if (page_.destination == kNoDestination) {
      return fmt::format("{}{} {}", AgencyTag(), Date(), ClientName());
    }
    return fmt::format("[{}] {} {}", DestinationName(), Date(), ClientName());
  }

  std::string Right() const {
    if (Is(TaxType::kT2) || Is(TaxType::kT5013)) return BusinessRight();
    return Is(TaxType::kT3) ? TrustRight() : IndividualRight();
  }

 private:
  bool Is(TaxType type) const { return return_.tax_type == type; }
  bool SingleLine() const { return IsSingleLineKind(page_.id_line_kind); }
  bool FormStartsWith(std::string_view letters) const {
    return !page_.form_code.empty() && IsOneOf(page_.form_code.front(), letters);
  }
  bool IsQuebecForm() const { return FormStartsWith("AKQ"); }
  bool HasAgencyTags() const {
    return Is(TaxType::kT1) && EditionOf(return_.product_code) == Edition::kConsumer;
  }

  std::string Labelled(const Bilingual& label, std::string_view text) const {
    return fmt::format("{}{}", label.In(page_.language), text);
  }
  std::string Date() const { return FormatDateDMY(return_.client.date, page_.language); }
  std::string YearEnd() const { return Labelled(kYearEndLabel, return_.extension.year_end); }

  std::string ClientName() const { return std::string(return_.client_name); }

  std::string_view AgencyTag() const {
    if (!HasAgencyTags() || page_.reason != 0 || IsNonAgencyForm(page_.form_code)) return {};
    if (IsQuebecForm()) return kQuebecTag;
    return FormStartsWith("CFPS") ? kFederalTag.In(page_.language) : std::string_view();
  }

  std::string_view DestinationName() const {
    if (page_.destination == kOtherJurisdiction && FormStartsWith("H")) {
      return JurisdictionOf(page_.province).name.In(page_.language);
    }
    if (static_cast<size_t>(page_.destination) >= kDestinationNames.size()) return {};
    return kDestinationNames[page_.destination].In(page_.language);
  }

  std::string SingleLineLeft() const {
    std::string line = Is(TaxType::kT1) || Is(TaxType::kT3) ? ClientName() : "";
    if (Is(TaxType::kT2) && return_.tax_year >= kFirstYearWithT2HeaderText &&
        !return_.header_text.empty()) {
      line += fmt::format("{} ", return_.header_text);
    }
    if (Is(TaxType::kT2) || Is(TaxType::kT3) || Is(TaxType::kT5013)) line += YearEnd();
    if (!DestinationName().empty()) line += fmt::format(" [{}]", DestinationName());
    if (return_.tax_year >= kFirstYearWithVersion) {
      line += fmt::format(" {}v{:.2f}", GetHeaderCode(return_), return_.client.version / 100.0);
    }
    line += ' ' + Date();
    if (HasAgencyTags()) line += fmt::format(" {}", AgencyTag());
    return line;
  }

  // The account with the page's jurisdiction, or else the federal one.
  const std::string& BusinessAccount() const {
    const Jurisdiction jurisdiction = JurisdictionOf(page_.province);
    const bool known = Is(TaxType::kT2) ? jurisdiction.t2_account != nullptr
                                        : jurisdiction.code == "FD" || jurisdiction.code == "QC";
    if (known) return return_.extension.*jurisdiction.t2_account;
    if (return_.trace_mode) DebugTrace("unknown jur= for form %s", page_.form_code);
    return return_.extension.federal_account;
  }

  std::string BusinessRight() const {
    const std::string& account = BusinessAccount();
    std::string line = SingleLine() ? ClientName() : YearEnd();
    if (!ShowsNumber(page_.id_line_kind)) return line;

    const std::string neq = return_.extension.neq.empty() ? "" : " NEQ:" + return_.extension.neq;
    if (SingleLine())
      return line + (Is(TaxType::kT2) ? neq : "") + Labelled(kAccountLabel, account);
    const bool quebec = &account == &return_.extension.quebec_account;
    return line + Labelled(kAccountLabel, account) + (quebec ? neq : "");
  }

  std::string TrustRight() const {
    std::string line = SingleLine() ? "" : YearEnd();
    if (!ShowsNumber(page_.id_line_kind)) return line;
    const bool quebec = page_.destination == kQuebecDestination ||
                        (page_.destination != kFederalDestination && IsQuebecForm());
    const ClientExtension& accounts = return_.extension;
    return line +
           Labelled(kAccountLabel, quebec ? accounts.quebec_account : accounts.federal_account);
  }

  std::string IndividualRight() const {
    if (!ShowsNumber(page_.id_line_kind)) return {};
    const auto& [first, second, third] = return_.client.sin;
    std::string sin = fmt::format("{:3} {:3} {:3}", first, second, third);
    for (const SinMask& row : kSinMasks) {
      if (g_iTaxYear >= row.first_year &&
          IsCodeInList(page_.form_code.substr(0, 3), row.form_codes)) {
        sin.replace(0, row.mask.size(), row.mask);
      }
    }
    if (SingleLine() && !return_.header_text.empty())
      sin += fmt::format(" {}", return_.header_text);
    return Labelled(kSinLabel, sin);
  }

  const HeaderReturn& return_;
  const HeaderPage& page_;
};

}  // namespace

HeaderLines GetHeaderLines(const HeaderReturn& tax_return, const HeaderPage& page,
                           size_t capacity) {
  if (tax_return.copy_kind != 0 || tax_return.client.approval ||
      page.destination == kUnmarkedDestination) {
    return {};
  }
  const LineWriter writer(tax_return, page);
  const auto fitted = [&](const std::string& line) { return line.size() < capacity ? line : ""; };
  if (IsSingleLineKind(page.id_line_kind)) return {fitted(writer.Right() + ' ' + writer.Left())};
  return {fitted(writer.Left()), fitted(writer.Right())};
}

std::string_view GetHeaderCode(const HeaderReturn& tax_return) {
  if (EditionOf(tax_return.product_code) == Edition::kOnline) return "000X01";
  if (tax_return.tax_type == TaxType::kT2) return "000X02";
  if (tax_return.program_code_flag) return "000X03";
  if (tax_return.header_code_selector == -53) return "000X05";
  return tax_return.header_code_selector == -52 ? "000X06" : "000X04";
}

}  // namespace quillforge
