/*
 * Sorts forms by jurisdiction in three ways: by a letter, by the PDF form lists and by a form's
 * status for each destination in the form map. GetPdfFormType chooses between lists and letter,
 * while GetFormTypeByDestination asks the form map for each jurisdiction in turn. The other public
 * functions are filters and queries on destination, base form or filing method. The return type
 * has to be set first, since the same letter can mean different things for T1 and T2.
 */
#include "foundation/selection/form_types.h"

#include <algorithm>
#include <tuple>

#include "foundation/forms/form_code.h"
#include "foundation/selection/barcode_pages.h"
#include "foundation/selection/form_lists.h"
#include "foundation/selection/non_agency_forms.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

// An Alberta form of T2 returns, though its letter is a federal one.
constexpr std::string_view kAlbertaVForm = "VB1";

struct Jurisdiction {
  FormType type;
  std::string_view list_name;
  int destination;
};

// A form of several jurisdictions counts for the first.
constexpr Jurisdiction kJurisdictions[] = {
    {FormType::kFederal, "fed", kFederalDestination},
    {FormType::kQuebec, "que", kQuebecDestination},
    {FormType::kAlberta, "alb", kAlbertaDestination},
};

// The letter comes apart from the code because callers may pass kNonAgencyLetter instead. That
// letter is in none of the groups, so it ends as kOther, as does every form of a return that is
// neither T1 nor T2.
FormType TypeByLetter(std::string_view form_code, char letter,
                      std::string_view t1_federal_letters) {
  if (g_iTaxType == TaxType::kT1) {
    if (IsOneOf(letter, "AKQ")) return FormType::kQuebec;
    if (IsOneOf(letter, t1_federal_letters)) return FormType::kFederal;
  } else if (g_iTaxType == TaxType::kT2) {
    // Not for a page that is kept from the agencies, whose letter is then another.
    const bool alberta_v = letter == 'V' && form_code.starts_with(kAlbertaVForm);
    // Has to come before the federal test, which also takes V: on a T2 return VB1 is Alberta's and
    // other V forms are federal.
    if (letter == 'I' || alberta_v) return FormType::kAlberta;
    if (IsOneOf(letter, "BDV")) return FormType::kFederal;
    if (IsOneOf(letter, "UXY")) return FormType::kQuebec;
  }
  return FormType::kOther;
}

FormType TypeByList(const JurisdictionForms& lists, std::string_view form_code) {
  for (const Jurisdiction& jurisdiction : kJurisdictions) {
    const auto list = lists.find(jurisdiction.list_name);
    if (list != lists.end() && list->second.contains(form_code)) return jurisdiction.type;
  }
  return FormType::kOther;
}

bool IsT1BarcodePage(const PageEntry& page) {
  return g_iTaxType == TaxType::kT1 && IsBarcodeFormCode(page.form_code, /*keep_base=*/false);
}

}  // namespace

FormType GetPdfFormType(const PageEntry& page, bool barcodes_as_other, Delivery delivery) {
  const PdfFormLists& lists = PdfFormListsOf(g_iTaxType);
  // Without print lists the letter decides, even if e-file lists were read.
  if (!lists.print.empty()) {
    const bool printed = delivery == Delivery::kPrint;
    // T2 goes by the lists for both deliveries, T1 only when e-filed; a printed T1 page falls
    // through to its letter. On the list path neither the page's reason nor `barcodes_as_other`
    // counts.
    if (g_iTaxType == TaxType::kT2 || (g_iTaxType == TaxType::kT1 && !printed)) {
      return TypeByList(printed ? lists.print : lists.efile, page.form_code);
    }
  }
  // Uses the long list of non-agency forms: P01 would be federal on a T1 return by its P, but it
  // is on that list and so gives kOther.
  const bool for_no_agency = IsNonAgencyForm(page.form_code) || page.reason != 0 ||
                             (barcodes_as_other && IsT1BarcodePage(page));
  return TypeByLetter(page.form_code,
                      for_no_agency ? kNonAgencyLetter : FamilyLetter(page.form_code), "CFPS");
}

FormType GetFormTypeByDestination(CPrtMap& form_map, const PageEntry& page, bool barcodes_as_other,
                                  bool online, Delivery delivery) {
  // Online, T1 barcode pages go on to the form map even with `barcodes_as_other` set. A nonzero
  // reason rules a page out in both cases.
  if (page.reason != 0 || (!online && barcodes_as_other && IsT1BarcodePage(page))) {
    return FormType::kOther;
  }
  for (const Jurisdiction& jurisdiction : kJurisdictions) {
    if (IsFormForDestination(form_map, page.form_code, jurisdiction.destination, delivery)) {
      return jurisdiction.type;
    }
  }
  return FormType::kOther;
}

FormType GetFormTypeByLetter(std::string_view form_code) {
  // Goes by the short list alone and takes more T1 letters as federal, so it can differ from
  // GetPdfFormType: P01 on a T1 return is federal here.
  return TypeByLetter(form_code, AgencyLetter(form_code), "CFGHIPS");
}

std::vector<int> GetFormDestinations(CPrtMap& form_map, std::string_view form_code) {
  std::vector<int> destinations;
  for (int each = 0; each < int{std::tuple_size_v<DestinationStatuses>}; ++each) {
    if (IsFormForDestination(form_map, form_code, each, Delivery::kPrint)) {
      destinations.push_back(each);
    }
  }
  return destinations;
}

bool IsFormForDestination(CPrtMap& form_map, std::string_view form_code, int destination,
                          Delivery delivery) {
  constexpr int kSentEvenWhenEfiled = 2;
  constexpr int kNotPrinted[] = {0, 4, 5};
  const int status = form_map.GetDestinationStatus(destination, form_code);
  // Status 2 passes for both deliveries, as it is not among the unprinted ones either. Status 1
  // passes on paper only.
  if (delivery == Delivery::kEfile) return status == kSentEvenWhenEfiled;
  return std::ranges::count(kNotPrinted, status) == 0;
}

bool IsFormForDestinations(CPrtMap& form_map, std::string_view form_code,
                           std::span<const int> destinations, Delivery delivery) {
  return destinations.empty() || std::ranges::any_of(destinations, [&](int destination) {
           return IsFormForDestination(form_map, form_code, destination, delivery);
         });
}

bool IsFormInNameList(CPrtMap& form_map, std::string_view form_code,
                      std::span<const std::string> names) {
  return names.empty() || std::ranges::count(names, form_map.GetBaseForm(form_code).code) > 0;
}

bool IsFormForFilingMethod(std::string_view form_code, FilingMethod method) {
  if (method == FilingMethod::kAny) return true;
  // Has to come before the letter tests, which would keep A98 to Quebec, and S65 and SD1 to the
  // federal method.
  if (g_iTaxType == TaxType::kT3 && IsFormAmong(form_code, "A98 S65 SD1")) return true;
  const bool is_alberta_v = g_iTaxType == TaxType::kT2 && form_code == kAlbertaVForm;
  const char letter = is_alberta_v ? 'I' : FamilyLetter(form_code);
  if (IsOneOf(letter, "AKQUXY")) return method == FilingMethod::kQuebec;
  if (IsOneOf(letter, "BCDFHJPSV")) return method == FilingMethod::kFederal;
  if (letter == 'G') return method == FilingMethod::kOntario;
  if (letter == 'I') return method == FilingMethod::kAlberta;
  // A letter in none of the groups, such as E, passes for every method.
  return true;
}

}  // namespace quillforge
