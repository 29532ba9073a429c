#include "foundation/selection/barcode_pages.h"

#include <algorithm>
#include <array>

#include "foundation/settings.h"

namespace quillforge {
namespace {

// The order counts: StandInOrdinal turns a code's place here into the number that
// IsHiddenBarcodePage compares with the count of base pages.
constexpr std::array<std::string_view, 3> kT1StandIns = {"K99", "K98", "K97"};
constexpr std::array<std::string_view, 8> kT2StandIns = {"Y90", "Y91", "Y92", "Y93",
                                                         "Y94", "Y95", "Y96", "Y97"};

bool IsBaseForm(std::string_view form_code) {
  return (g_iTaxType == TaxType::kT1 && form_code == "K10") ||
         (g_iTaxType == TaxType::kT2 && form_code == "Y10");
}

// From 1; 0 for any other form.
ptrdiff_t StandInOrdinal(std::string_view form_code) {
  // Stays empty for the other return types, so the search finds nothing and the result is 0.
  std::span<const std::string_view> codes;
  if (g_iTaxType == TaxType::kT1) codes = kT1StandIns;
  if (g_iTaxType == TaxType::kT2) codes = kT2StandIns;
  const auto found = std::ranges::find(codes, form_code);
  return found == codes.end() ? 0 : found - codes.begin() + 1;
}

bool IsStandIn(const PageEntry& page) { return StandInOrdinal(page.form_code) != 0; }

}  // namespace

bool HasStandInBarcodePages(bool online) {
  const int first_year_without = g_iTaxType == TaxType::kT2 ? 2021 : online ? 2019 : 2020;
  return g_iTaxYear < first_year_without;
}

bool IsBarcodeFormCode(std::string_view form_code, bool keep_base) {
  return StandInOrdinal(form_code) != 0 || (!keep_base && IsBaseForm(form_code));
}

bool IsHiddenBarcodePage(const PageTable& pages, std::string_view form_code) {
  const ptrdiff_t ordinal = StandInOrdinal(form_code);
  if (ordinal == 0) return IsBaseForm(form_code);
  // With one K10 page in a T1 table, K99 (1) shows, while K98 (2) and K97 (3) are hidden.
  return ordinal > std::ranges::count_if(pages, IsBaseForm, &PageEntry::form_code);
}

std::set<size_t> BuildFormIndexFilter(const PageTable& pages, std::span<const int32_t> host_indexes,
                                      bool online) {
  size_t first_stand_in = pages.size();
  size_t stand_ins = 0;
  // The host of a T2 return leaves these pages out of its count in every year.
  if (HasStandInBarcodePages(online) || g_iTaxType == TaxType::kT2) {
    first_stand_in = std::ranges::find_if(pages, IsStandIn) - pages.begin();
    stand_ins = std::ranges::count_if(pages, IsStandIn);
  }
  std::set<size_t> positions;
  for (const int32_t host_index : host_indexes) {
    if (host_index < 0) continue;
    const auto index = static_cast<size_t>(host_index);
    const size_t position = index < first_stand_in ? index : index + stand_ins;
    if (position < pages.size()) positions.insert(position);
  }
  return positions;
}

}  // namespace quillforge
