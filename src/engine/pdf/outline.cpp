/*
 * Builds a tree of two levels while the pages are written: groups at the top, pages below them.
 * Each page's form code and the return's tax type pick a group and a colour from the rule tables.
 * The map of groups remembers the bookmark made for each, so a group is created once, when its
 * first page arrives, and later pages hang under the same one.
 */
#include "engine/pdf/outline.h"

#include <span>
#include <string_view>

#include "foundation/selection/non_agency_forms.h"
#include "foundation/selection/page_titles.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr int kTopLevel = 0;

// The low byte is red and the high byte blue, the reverse of the usual RGB notation: 0x0000C8 is a
// red of 200, and 0xC80000 a blue of 200.
constexpr ColorRef kFederalRed = 0x0000C8;
constexpr ColorRef kQuebecBlue = 0xC80000;
constexpr ColorRef kAlbertaBlue = 0xB4810D;
constexpr ColorRef kClientGreen = 0x006400;

struct Placement {
  OutlineGroup group = OutlineGroup::kOther;
  ColorRef colour = kRgbBlack;
};

// For the forms of these first letters, or for one form. The first rule that fits counts.
struct Rule {
  std::string_view letters;
  std::string_view form_code;
  Placement placement;
};

constexpr Rule kT1AndT3Rules[] = {
    {"AKQ", "", {OutlineGroup::kQuebec, kQuebecBlue}},
    {"CFPS", "", {OutlineGroup::kFederal, kFederalRed}},
    {"ELT", "", {OutlineGroup::kClient, kClientGreen}},
    {"N", "", {OutlineGroup::kOther, kClientGreen}},
};

// The order matters. N28 and VB1 stand ahead of the rows whose letters include N and V, which
// would otherwise take them.
constexpr Rule kT2AndT5013Rules[] = {
    {"", "N28", {OutlineGroup::kFederal, kFederalRed}},
    {"I", "VB1", {OutlineGroup::kAlberta, kAlbertaBlue}},
    {"BDV", "", {OutlineGroup::kFederal, kFederalRed}},
    {"UXY", "", {OutlineGroup::kQuebec, kQuebecBlue}},
    {"ELTN", "", {OutlineGroup::kClient, kClientGreen}},
};

Placement PlacementOf(std::string_view form_code, TaxType type) {
  // Stays empty for any other tax type, so its pages all get the default placement: kOther, in
  // black.
  std::span<const Rule> rules;
  if (type == TaxType::kT1 || type == TaxType::kT3) rules = kT1AndT3Rules;
  if (type == TaxType::kT2 || type == TaxType::kT5013) rules = kT2AndT5013Rules;
  for (const Rule& rule : rules) {
    if (IsOneOf(AgencyLetter(form_code), rule.letters) ||
        (!form_code.empty() && form_code == rule.form_code)) {
      return rule.placement;
    }
  }
  return {};
}

Bilingual TitleOf(OutlineGroup group, std::string_view client_name) {
  switch (group) {
    case OutlineGroup::kClient: {
      // An entry needs a text, and the letters' pages go under this one: a client without a name
      // still heads them.
      const std::string_view shown = client_name.empty() ? " " : client_name;
      return {shown, shown};
    }
    case OutlineGroup::kFederal:
      return {"Federal return", "Déclaration fédérale"_cp1252};
    case OutlineGroup::kQuebec:
      return {"Quebec return", "Déclaration du Québec"_cp1252};
    case OutlineGroup::kAlberta:
      return {"Alberta return", "Déclaration d'Alberta"_cp1252};
    case OutlineGroup::kOther:
      break;
  }
  return {"Tax diagnostics", "Diagnostics"};
}

}  // namespace

void PdfOutline::AddOutlineEntry(const PageTable& pages, size_t position) {
  if (position >= pages.size()) return;
  const PageEntry& page = pages[position];
  const auto [group, colour] = PlacementOf(page.form_code, type_);
  // The client's name heads the outline even when no page goes under it.
  GroupBookmark(OutlineGroup::kClient, page.language, colour);
  // For a page of the client's own group this finds the bookmark that the call above has just
  // ensured.
  const int parent = GroupBookmark(group, page.language, colour);
  // Without a parent the page gets no bookmark, rather than one at the top level.
  if (parent >= 0) pdf_.AddBookmark(GetPageTitle(pages, position), parent, colour, /*open=*/true);
}

int PdfOutline::GroupBookmark(OutlineGroup group, Language language, ColorRef colour) {
  // The map entry is made even if the bookmark then fails. The negative number is kept, so later
  // pages of the group do not try again. Language and colour count only on the call that creates
  // the group.
  const auto [bookmark, is_new] = groups_.try_emplace(group);
  if (is_new) {
    bookmark->second = pdf_.AddBookmark(TitleOf(group, client_name_).In(language), kTopLevel,
                                        colour, /*open=*/true);
  }
  return bookmark->second;
}

}  // namespace quillforge
