// To whom a form goes. The answers come from its first letter, from the form map or from the PDF
// form lists, and all hold for the process-wide return type.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/datafiles/form_map.h"
#include "foundation/forms/page_entry.h"

namespace quillforge {

// The letter is the one that the forms index shows.
enum class FormType : char { kFederal = 'F', kQuebec = 'Q', kAlberta = 'A', kOther = 'O' };

// How the return reaches its agency.
enum class Delivery { kPrint, kEfile };

enum class FilingMethod { kAny = 0, kFederal = 1, kQuebec = 2, kOntario = 3, kAlberta = 4 };

inline constexpr int kFederalDestination = 0;
inline constexpr int kQuebecDestination = 1;
inline constexpr int kClientDestination = 5;
inline constexpr int kAlbertaDestination = 15;

// From this tax year on the form map decides, and no longer the PDF form lists.
inline constexpr int kFirstYearWithDestinations = 2019;

// With `barcodes_as_other`, the barcode pages of a T1 return belong to no agency.
FormType GetPdfFormType(const PageEntry& page, bool barcodes_as_other, Delivery delivery);
FormType GetFormTypeByDestination(CPrtMap& form_map, const PageEntry& page, bool barcodes_as_other,
                                  bool online, Delivery delivery);
FormType GetFormTypeByLetter(std::string_view form_code);

// The destinations for which the form is printed, ascending.
std::vector<int> GetFormDestinations(CPrtMap& form_map, std::string_view form_code);

bool IsFormForDestination(CPrtMap& form_map, std::string_view form_code, int destination,
                          Delivery delivery);

// In these two, an empty list lets every form pass. A form is known by its base form's name.
bool IsFormForDestinations(CPrtMap& form_map, std::string_view form_code,
                           std::span<const int> destinations, Delivery delivery);
bool IsFormInNameList(CPrtMap& form_map, std::string_view form_code,
                      std::span<const std::string> names);

bool IsFormForFilingMethod(std::string_view form_code, FilingMethod method);

}  // namespace quillforge
