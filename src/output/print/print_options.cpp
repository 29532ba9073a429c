/*
 * Decides from the options and a page's entry whether the page is printed: one test goes by the
 * first letter of its form code, the other by marks and kinds. MakeBatches requires both, unless
 * all_pages bypasses them.
 */
#include "output/print/print_options.h"

#include "foundation/selection/form_types.h"
#include "foundation/selection/non_agency_forms.h"
#include "foundation/selection/page_kinds.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

bool IsChosen(const PageKindChoice& choice, const PageEntry& page) {
  return (choice.kind_1 && IsPageKind1(page)) || (choice.kind_2 && IsPageKind2(page)) ||
         (choice.kind_3 && IsPageKind3(page)) || (choice.kind_4 && IsPageKind4(page)) ||
         (choice.kind_5 && IsPageKind5(page)) || (choice.kinds_6_8_10 && IsPageKind6To10(page));
}

}  // namespace

bool IsPageForDestination(const PrintOptions& options, int destination, const PageEntry& page) {
  if (!options.by_agency) return true;
  // The test for an empty code must come before front(), which is undefined on an empty string.
  // With by_agency set, a destination other than these two gets no pages.
  if (page.reason != 0 || page.form_code.empty() || IsNonAgencyForm(page.form_code)) return false;
  const char letter = page.form_code.front();
  return (destination == kQuebecDestination && IsOneOf(letter, "AKQ")) ||
         (destination == kFederalDestination && IsOneOf(letter, "CFPS"));
}

bool IsPageSelected(const PrintOptions& options, const PageEntry& page) {
  if (options.selection == PageSelection::kEveryPage) return true;
  if (options.selection == PageSelection::kMarkedPages) return page.selected;
  return (options.kinds.marked && page.selected) || IsChosen(options.kinds, page);
}

}  // namespace quillforge
