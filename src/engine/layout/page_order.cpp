/*
 * Puts the pages of a return in the order of a sort list. Each page gets a key from the places
 * where its form's code and its group's code stand in the list text, and the pages are sorted by
 * these keys. A page keeps its occurrence number when it moves, so pages must be counted after the
 * sort for the numbers to follow the final order.
 */
#include "engine/layout/page_order.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "foundation/diagnostics.h"
#include "foundation/forms/form_code.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kEveryOtherForm = "???";

}  // namespace

std::optional<SortList> SortList::ReadSortList(const CFormsFile& file, int number) {
  const Bytes item = file.Read(fmt::format("TZ{}O", number));
  if (item.empty()) {
    DebugTrace("Could not read sort list");
    return std::nullopt;
  }
  return SortList(number, std::string(UpToZero(AsText(item))));
}

void SortList::SortPages(PageTable& pages) const {
  if (text_.empty()) return;

  // A key costs a search of the list, so each is made once. The index keeps equal pages in order.
  std::vector<std::pair<Key, size_t>> order;
  order.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) order.emplace_back(KeyOf(pages[i]), i);
  std::ranges::sort(order);

  PageTable sorted;
  sorted.reserve(pages.size());
  for (const auto& [key, index] : order) sorted.push_back(std::move(pages[index]));
  pages = std::move(sorted);
}

SortList::Key SortList::KeyOf(const PageEntry& page) const {
  // Only list 0 moves suppressed pages to the end.
  Key key = {.set_aside = number_ == 0 && page.suppressed,
             .instance = page.instance,
             .page_in_form = page.page_in_form};

  std::string code = page.form_code;
  if (!code.empty()) code.front() = ToUpper(code.front());
  std::optional<size_t> place = PlaceOf(code);
  if (!place) place = PlaceOf(kEveryOtherForm);
  // With no entry at all both places stay 0, which is ahead of every listed form, as their places
  // start at 1.
  if (!place) return key;

  const std::string_view entry = std::string_view(text_).substr(*place, 2 * kFormCodeLength);
  key.own_place = *place;
  // In "*AAAAAA*BBBAAA" form BBB has own place 8 and group place 1. The pages run AAA, BBB for
  // instance 1, then AAA, BBB for instance 2. A group code without an entry leaves the form at its
  // own place.
  key.group_place = PlaceOf(entry.substr(kFormCodeLength)).value_or(*place);
  return key;
}

// Where the code of the first entry for it starts.
std::optional<size_t> SortList::PlaceOf(std::string_view code) const {
  if (code.size() != kFormCodeLength) return std::nullopt;
  // The star keeps a group code, which has none in front of it, from being taken for an entry.
  const size_t star = text_.find(std::string("*").append(code));
  if (star == text_.npos) return std::nullopt;
  return star + 1;
}

void CountFormOccurrences(PageTable& pages) {
  std::unordered_map<std::string, int> seen;
  for (PageEntry& page : pages) page.occurrence = ++seen[page.form_code];
}

}  // namespace quillforge
