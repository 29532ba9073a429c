/*
 * Looks up provincial help names in fixed tables. A form code leads to the start of a page name, a
 * form and line to an anchor that replaces the line number, and a province code to the site's
 * lower-case spelling. The three lookups are independent, and each gives nullopt when its table
 * has no match, which leaves the choice of another link to the caller. Results are views of the
 * static tables, so they stay valid.
 */
#include "output/viewer/provincial_help.h"

#include <algorithm>

#include "foundation/forms/form_code.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// One prefix serves all the forms in its row, whose codes are separated by one blank.
struct PrefixRow {
  std::string_view prefix;
  std::string_view forms;
};

constexpr PrefixRow kPrefixes[] = {
    {"NL_428", "P03 P33 PB3 PC3"},
    {"NL_S02", "P85"},
    {"NL_S11", "P74"},
    {"PE_428", "P04 P34 PB2"},
    {"PE_S02", "P86"},
    {"PE_S11", "P79"},
    {"NS_428", "P25 P27 PB5"},
    {"NS_S02", "P87"},
    {"NS_S11", "P75"},
    {"NB_428", "P06"},
    {"NB_S02", "P88"},
    {"NB_S11", "P73"},
    {"NB_", "PC7"},
    {"ON_428", "P14 P28 PB7 P47"},
    {"ON_479", "P01 P98"},
    {"ON_BEN", "P24"},
    {"ON_S02", "P89"},
    {"ON_S11", "P78"},
    {"MB_428", "P08 P26 P32"},
    {"MB_479", "P07 P16 P05 PD1"},
    {"MB_S02", "P90"},
    {"MB_S11", "P72"},
    {"SK_428", "P09 P35 PB9"},
    {"SK_S02", "P91"},
    {"SK_S11", "P80"},
    {"AB_428", "P10 P37"},
    {"AB_S02", "P92"},
    {"AB_S11", "P70"},
    {"BC_428", "P21 P23 PB6"},
    {"BC_479", "P11 P99"},
    {"BC_S02", "P93"},
    {"BC_S11", "P71"},
    {"YT_428", "P12 P40 P22"},
    {"YT_479", "P29"},
    {"YT_S02", "P94"},
    {"YT_S11", "P81"},
    {"NT_428", "P13 P39"},
    {"NT_479", "P43"},
    {"NT_S02", "P95"},
    {"NT_S11", "P76"},
    {"NU_428", "P20 P38"},
    {"NU_479", "P45"},
    {"NU_S02", "P96"},
    {"NU_S11", "P77"},
};

struct AnchorRow {
  std::string_view form;
  int line;
  std::string_view anchor;
};

// The help site has more anchors than are known here.
constexpr AnchorRow kAnchors[] = {
    {"P03", 5804, "step_A"}, {"P03", 100, "5812"},    {"P03", 11, "5812"},
    {"P03", 101, "5816"},    {"P03", 26, "5868"},     {"P03", 5876, "5868"},
    {"P14", 5804, "step_A"}, {"P14", 6150, "step_A"}, {"P14", 100, "5812"},
    {"P33", 1, "info"},
};

constexpr std::string_view kProvinces[] = {"nl", "pe", "ns", "nb", "on", "mb",
                                           "sk", "ab", "bc", "yt", "nt", "nu"};

}  // namespace

// A code of another length than kFormCodeLength is turned down before the search. The first row
// that lists the code decides.
std::optional<std::string_view> FindProvincialPrefix(std::string_view form_code) {
  if (form_code.size() != kFormCodeLength) return std::nullopt;
  for (const PrefixRow& row : kPrefixes) {
    if (IsFormAmong(form_code, row.forms)) return row.prefix;
  }
  return std::nullopt;
}

std::optional<std::string_view> FindHelpAnchor(std::string_view form_code, int line) {
  for (const AnchorRow& row : kAnchors) {
    if (row.line == line && row.form == form_code) return row.anchor;
  }
  return std::nullopt;
}

std::optional<std::string_view> FindHelpProvince(std::string_view province_code) {
  std::string code = ToLower(province_code);
  // Two other spellings are brought to those of the table: "NF" ends as "nl" and "YK" as "yt".
  // This works only after the change to lower case.
  if (code == "nf") code = "nl";
  if (code == "yk") code = "yt";
  const auto found = std::ranges::find(kProvinces, code);
  if (found == std::ranges::end(kProvinces)) return std::nullopt;
  // Returns the table's entry and not `code`, which is gone once the function returns.
  return *found;
}

}  // namespace quillforge
