// The keys by which Revenu Québec's scanners know a form and the software that printed it: a
// picture, and beside it what the picture says.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>

#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

// The text starts 100 units beyond the picture, whose width is reckoned as equal to its height: at
// 240 it starts 340 to the right of the anchor. A size given by the layout thus moves the text as
// well.
void DrawKey(const Macro& macro, std::string_view graphic, int usual_height,
             std::string_view reading) {
  const int height = PositiveOr(macro.size, usual_height);
  macro.DrawGraphic(graphic, macro.at(), height, macro.anchor());
  macro.Write(reading, {macro.x + height + 100, macro.y}, {"H11.5"});
}

struct SoftwareKey {
  int number;
  std::string_view prefix;
  std::string_view code;
  std::string_view partner_code;
};

constexpr SoftwareKey kSoftwareKeys[] = {
    {316, "QKEY_1W_", "X001", "X0A1"},
    {317, "QKEY_1X_", "X002", "X0A2"},
    {318, "QKEY_1X_", "X003", "X0A3"},
    {319, "QKEY_1Y_", "X004", "X0A4"},
};

void DrawSoftwareKey(const Macro& macro, const SoftwareKey& row) {
  // The edition settles the code, the picture's name and its usual height together. Macro 317
  // draws "QKEY_1X_X0A2_KWN" at 240 for a partner edition and "QKEY_1X_X002" at 200 for the
  // others.
  if (macro.IsEditionAmong({Edition::kPartner})) {
    DrawKey(macro, fmt::format("{}{}_KWN", row.prefix, row.partner_code), 240, row.partner_code);
  } else {
    DrawKey(macro, fmt::format("{}{}", row.prefix, row.code), 200, row.code);
  }
}

struct FormKey {
  int selector;  // parameter A
  std::string_view code;
};

// Selectors must be unique, since the first match wins. They need not be in order or without gaps:
// the search goes through the rows one by one.
constexpr FormKey kFormKeys[] = {
    {1, "U931"},  {2, "U932"},  {3, "U933"},  {4, "U934"},  {5, "U935"},  {6, "U936"},
    {7, "U031"},  {8, "U032"},  {9, "U033"},  {10, "U034"}, {11, "U035"}, {21, "C021"},
    {22, "C022"}, {23, "C023"}, {24, "C024"}, {31, "103D"}, {32, "103E"}, {33, "103F"},
    {34, "103G"}, {35, "103H"}, {36, "103I"}, {37, "103J"}, {38, "103K"}, {39, "103L"},
    {40, "103M"}, {41, "103N"}, {42, "103O"}, {43, "107N"}, {51, "102Y"}, {52, "102Z"},
    {53, "1030"}, {54, "1038"}, {55, "1039"}, {56, "103A"}, {57, "103B"}, {58, "10BI"},
    {61, "1021"}, {62, "1022"}, {63, "10O6"}, {64, "10O7"}, {65, "10O4"}, {66, "10O5"},
    {67, "10O8"}, {68, "10O9"}, {69, "10OA"}, {70, "10JE"},
};

// The code is given twice: as it is, and as the numbers of its characters.
void DrawFormKey(const Macro& macro) {
  const FormKey* key = std::ranges::find(kFormKeys, macro.parameters.a, &FormKey::selector);
  // A selector without a row, such as 0 or 12, draws nothing.
  if (key == std::end(kFormKeys)) return;
  // The "d" applies to each character and prints its number, where the plain format would print
  // the character itself. "U931" becomes 85, 57, 51 and 49 run together, so the picture is
  // "QKEY_U931_ZZ_85575149" and the text "U931 ZZ 85575149".
  const std::string numbers = fmt::format("{:d}", fmt::join(key->code, ""));
  DrawKey(macro, fmt::format("QKEY_{}_ZZ_{}", key->code, numbers), 240,
          fmt::format("{} ZZ {}", key->code, numbers));
}

}  // namespace

void AddQuebecKeys(MacroTable& table) {
  table.Add(kSoftwareKeys, DrawSoftwareKey);
  table.Add(320, DrawFormKey);
}

}  // namespace quillforge
