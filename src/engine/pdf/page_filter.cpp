/*
 * Picks the pages of a return that go into one PDF, as positions in the page table and in its
 * order. FilterPages builds one PageTests, which loads the form lists and destinations once, and
 * then asks it about every page; a page must pass all the tests. PagesOfFormList is a separate way
 * to select, from a written list of form codes, and uses none of those tests.
 */
#include "engine/pdf/page_filter.h"

#include <algorithm>
#include <optional>
#include <set>

#include "efile/documents/quebec_documents.h"
#include "efile/mapping/map_settings.h"
#include "foundation/datafiles/form_map.h"
#include "foundation/forms/form_code.h"
#include "foundation/selection/barcode_pages.h"
#include "foundation/selection/form_types.h"
#include "foundation/settings.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxCo17ListLength = 1023;

// Several flags may give several destinations. An empty result has a meaning too: IsChosen then
// respects the user's choice of pages.
std::vector<int> DestinationsOf(const filterStruct& part) {
  std::vector<int> destinations;
  if (part.federal) destinations.push_back(kFederalDestination);
  if (part.quebec) destinations.push_back(kQuebecDestination);
  if (part.alberta) destinations.push_back(kAlbertaDestination);
  if (part.client_copy) destinations.push_back(kClientDestination);
  return destinations;
}

// One filter, with the files and lists that its tests need.
class PageTests {
 public:
  PageTests(const PageTable& pages, const PageFilter& filter)
      : filter_(filter),
        part_(filter.part),
        chosen_(BuildFormIndexFilter(pages, filter.page_indexes, filter.online)),
        co17_forms_(ReadCO17FormFilter(part_.co17, part_.co17_annex)),
        destinations_(DestinationsOf(part_)) {}

  bool Passes(const PageEntry& page, size_t position) {
    const std::string& code = page.form_code;
    // The two filing tests at the end apply only when their flag is set. With both flags set, a
    // form has to suit both methods.
    return IsOnCo17List(code) && IsChosen(position) && !IsLeftOutBarcodePage(code) &&
           IsForJurisdiction(page) && IsFormInNameList(form_map_, code, filter_.form_names) &&
           (!part_.federal_filing || IsFormForFilingMethod(code, FilingMethod::kFederal)) &&
           (!part_.quebec_filing || IsFormForFilingMethod(code, FilingMethod::kQuebec));
  }

 private:
  bool IsOnCo17List(const std::string& code) const {
    // With either flag set, a list that could not be read is empty, and then no page passes.
    return !(part_.co17 || part_.co17_annex) || std::ranges::count(co17_forms_, code) > 0;
  }

  // The copy for a destination is always complete, whatever pages the user has chosen.
  bool IsChosen(size_t position) const {
    return filter_.page_indexes.empty() || !destinations_.empty() || chosen_.contains(position);
  }

  bool IsLeftOutBarcodePage(const std::string& code) const {
    // Only a T1 return with barcodes_as_other drops the base forms as well; in the other cases
    // keep_base is true.
    const bool keep_base = !(g_iTaxType == TaxType::kT1 && filter_.barcodes_as_other);
    return HasStandInBarcodePages(filter_.online) && IsBarcodeFormCode(code, keep_base);
  }

  bool IsForJurisdiction(const PageEntry& page) {
    const Delivery delivery = part_.efiled ? Delivery::kEfile : Delivery::kPrint;
    // From this year on the form map decides by destination. Earlier years go by the form's type,
    // where one matching jurisdiction is enough and a part without any jurisdiction takes every
    // page.
    if (g_iTaxYear >= kFirstYearWithDestinations) {
      return IsFormForDestinations(form_map_, page.form_code, destinations_, delivery);
    }
    if (!part_.federal && !part_.quebec && !part_.alberta) return true;
    const FormType type = GetPdfFormType(page, filter_.barcodes_as_other, delivery);
    return (part_.federal && type == FormType::kFederal) ||
           (part_.quebec && type == FormType::kQuebec) ||
           (part_.alberta && type == FormType::kAlberta);
  }

  // Both references point into the caller's filter, which must outlive this object. Members are
  // initialised in the order they are declared, so part_ has to stay ahead of co17_forms_ and
  // destinations_, which are built from it.
  const PageFilter& filter_;
  const filterStruct& part_;
  const std::set<size_t> chosen_;
  const std::vector<std::string> co17_forms_;
  const std::vector<int> destinations_;
  CPrtMap form_map_;
};

// A page number that is no number names no page.
bool NamesPage(std::string_view entry, const PageEntry& page) {
  if (entry.size() < kFormCodeLength || entry.substr(0, kFormCodeLength) != page.form_code)
    return false;
  const std::string_view rest = entry.substr(kFormCodeLength);
  // A bare form code names all pages of the form, and so does one followed by a lone point or by
  // something that does not begin with a point.
  if (rest.size() < 2 || rest.front() != '.') return true;
  // page_in_form counts from 0 and the list from 1, so ".2" behind the code names the page whose
  // page_in_form is 1.
  return LeadingInt(rest.substr(1)) == page.page_in_form + 1;
}

}  // namespace

std::vector<size_t> FilterPages(const PageTable& pages, const PageFilter& filter) {
  PageTests tests(pages, filter);
  std::vector<size_t> positions;
  for (size_t position = 0; position < pages.size(); ++position) {
    if (tests.Passes(pages[position], position)) positions.push_back(position);
  }
  return positions;
}

std::vector<std::string> ReadCO17FormFilter(bool co17, bool annex) {
  if (!co17 && !annex) return {};
  const MapValue list =
      PQ2Xml_LookupMapValue(CO17MapFilePath(GetResourcePath(), g_iTaxYear),
                            co17 ? "PDFCO17" : "PDFCO17ANNEX", kMaxCo17ListLength);
  if (!list.value) return {};
  const std::vector<std::string_view> codes = SplitAtWhiteSpace(*list.value);
  // The codes are views into `list`, so they are copied into strings before it goes out of scope.
  return {codes.begin(), codes.end()};
}

std::vector<size_t> PagesOfFormList(const PageTable& pages, std::string_view form_list) {
  std::string list(form_list);
  // Done before the split, since the entries are views into `list` and it must not change after
  // that. A list of blanks alone becomes empty and so selects every page.
  std::erase(list, ' ');
  const std::vector<std::string_view> entries = Split(list, ",");
  std::vector<size_t> positions;
  // Going through the pages and not the entries keeps the table's order, and a form that is listed
  // twice still gives each page once.
  for (size_t position = 0; position < pages.size(); ++position) {
    const auto names_it = [&](std::string_view entry) { return NamesPage(entry, pages[position]); };
    if (list.empty() || std::ranges::any_of(entries, names_it)) positions.push_back(position);
  }
  return positions;
}

}  // namespace quillforge
