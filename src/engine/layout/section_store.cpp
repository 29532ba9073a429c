/*
 * Keeps track of a table form's sections: which one stands in for a missing one, how much room a
 * foot needs, and what the open table adds up to. An amount waits as pending while its line is
 * filled, and joins the sum once TableFlow has written that line.
 */
#include "engine/layout/section_store.h"

#include <algorithm>

namespace quillforge {
namespace {

SectionType OrdinaryOf(SectionType type) {
  switch (type) {
    case SectionType::kContinuedPageHead:
      return SectionType::kPageHead;
    case SectionType::kContinuedPageFoot:
      return SectionType::kPageFoot;
    case SectionType::kContinuedTableHead:
      return SectionType::kTableHead;
    case SectionType::kContinuedTableFoot:
      return SectionType::kTableFoot;
    default:
      return type;
  }
}

}  // namespace

void TableTotals::SetTableTotal(int field, const Amount& amount) {
  const auto total = std::ranges::find(totals_, field, &Total::field);
  if (total != totals_.end()) {
    // Replaces instead of adding: a field set to 50 and then to 70 in one line counts 70.
    total->pending = amount.value;
  } else if (totals_.size() < kMaxFields) {
    totals_.push_back(
        {.field = field, .sum = {.in_dollars = amount.in_dollars}, .pending = amount.value});
  }
}

void TableTotals::AccumulateTableTotals() {
  for (Total& total : totals_) {
    // Unsigned, so that a sum which leaves 64 bits on its way and comes back is still right.
    total.sum.value = static_cast<int64_t>(static_cast<uint64_t>(total.sum.value) +
                                           static_cast<uint64_t>(total.pending));
  }
  // Otherwise a next line without amounts would add these again.
  DropPending();
}

void TableTotals::DropPending() {
  for (Total& total : totals_) total.pending = 0;
}

SectionType SectionStore::StandIn(SectionType type) const {
  return (*this)[type].height == Section::kMissing ? OrdinaryOf(type) : type;
}

int SectionStore::FootRoom(SectionType continued_foot) const {
  return std::max((*this)[continued_foot].height, (*this)[OrdinaryOf(continued_foot)].height);
}

void SectionStore::ForgetTable() {
  // Relies on SectionType listing the table sections after the page sections, which must survive
  // for the next table.
  std::fill(sections_.begin() + NumberOf(SectionType::kTableHead), sections_.end(), Section{});
  blank_line = {};
  totals = {};
}

}  // namespace quillforge
