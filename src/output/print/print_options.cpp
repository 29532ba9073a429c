#include "output/print/print_options.h"

#include "foundation/selection/non_agency_forms.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr int kFederalDestination = 0;
constexpr int kQuebecDestination = 1;

bool IsChosen(const PageKindChoice& choice, int page_kind) {
  switch (page_kind) {
    case 1:
      return choice.kind_1;
    case 2:
      return choice.kind_2;
    case 3:
      return choice.kind_3;
    case 4:
      return choice.kind_4;
    case 5:
      return choice.kind_5;
    case 6:
    case 8:
    case 10:
      return choice.kinds_6_8_10;
    default:
      return false;
  }
}

}  // namespace

bool IsPageForDestination(const PrintOptions& options, int destination, const PageEntry& page) {
  if (!options.by_agency) return true;
  if (page.reason != 0 || page.form_code.empty() || IsNonAgencyForm(page.form_code)) return false;
  const char letter = page.form_code.front();
  return (destination == kQuebecDestination && IsOneOf(letter, "AKQ")) ||
         (destination == kFederalDestination && IsOneOf(letter, "CFPS"));
}

bool IsPageSelected(const PrintOptions& options, const PageEntry& page) {
  if (options.selection == PageSelection::kEveryPage) return true;
  if (options.selection == PageSelection::kMarkedPages) return page.selected;
  return (options.kinds.marked && page.selected) || IsChosen(options.kinds, page.desc.page_kind);
}

}  // namespace quillforge
