// The sections that a form's page is made of. The numbers are those of the forms file.

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quillforge {

enum class SectionType : int {
  kFullPage = 0,  // a grid form, which has no sections
  kPageHead = 1,
  kContinuedPageHead = 2,
  kPageFoot = 3,
  kContinuedPageFoot = 4,
  kTableHead = 5,
  kTableLine = 6,
  kTableFoot = 7,
  kContinuedTableHead = 8,
  kContinuedTableFoot = 9,
};

inline constexpr size_t kSectionTypeCount = 10;

constexpr int NumberOf(SectionType type) { return static_cast<int>(type); }

constexpr bool IsPageSection(SectionType type) {
  return type >= SectionType::kPageHead && type <= SectionType::kContinuedPageFoot;
}

constexpr bool IsTableSection(SectionType type) {
  return type >= SectionType::kTableHead && type <= SectionType::kContinuedTableFoot;
}

// The name under which form designers know the section; empty for a number that names none.
constexpr std::string_view NameOf(SectionType type) {
  constexpr std::array<std::string_view, kSectionTypeCount> kNames = {
      "FULL_PAGE", "PHEAD", "PCONTHEAD", "PFOOT",     "PCONTFOOT",
      "THEAD",     "TLOOP", "TFOOT",     "TCONTHEAD", "TCONTFOOT"};
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace quillforge
