// Small questions about one page of the page table.

#pragma once

#include <string_view>

#include "foundation/forms/form_code.h"
#include "foundation/forms/page_entry.h"
#include "platform/ascii.h"

namespace quillforge {

inline bool IsPageKind1(const PageEntry& page) { return page.desc.page_kind == 1; }
inline bool IsPageKind2(const PageEntry& page) { return page.desc.page_kind == 2; }
inline bool IsPageKind3(const PageEntry& page) { return page.desc.page_kind == 3; }
inline bool IsPageKind4(const PageEntry& page) { return page.desc.page_kind == 4; }
inline bool IsPageKind5(const PageEntry& page) { return page.desc.page_kind == 5; }

inline bool IsPageKind6To10(const PageEntry& page) {
  const int kind = page.desc.page_kind;
  // The name gives the ends of the range, but only the even kinds count: 7 and 9 give false.
  return kind == 6 || kind == 8 || kind == 10;
}

inline bool IsQuebecPage(const PageEntry& page) {
  // The return type plays no part, so a U, X or Y page counts as Quebec's on a T1 return too,
  // where GetFormTypeByLetter gives kOther.
  return IsOneOf(FamilyLetter(page.form_code), "AKQUXY");
}

inline bool IsFederalPage(const PageEntry& page) {
  // Narrower than the federal letters of IsFormForFilingMethod: C, H and J are federal there but
  // not here.
  return IsOneOf(FamilyLetter(page.form_code), "BDFPSV");
}

inline bool IsQuebecT2Page(const PageEntry& page) { return IsQuebecT2FormCode(page.form_code); }

inline bool IsQuebecPageKind1(const PageEntry& page) {
  return IsPageKind1(page) && IsQuebecPage(page);
}

inline bool IsFederalPageKind1(const PageEntry& page) {
  return IsPageKind1(page) && IsFederalPage(page);
}

constexpr bool IsERSeriesForm(std::string_view form_code) {
  // A fixed list and not a test of the first letter: E03 passes, E05 does not.
  return IsFormAmong(form_code, "E03 E04 E09 E10 R40 R41 R42 R43 R44 R45 R46 R47");
}

}  // namespace quillforge
