// The sections of the current table form, each filling with values until it is written to a page.
//
// A section holds only what the queue has put there. Header fields and carried totals differ from
// page to page, and are added to a copy each time that it is written.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/layout/character_grid.h"
#include "foundation/forms/section_type.h"

namespace quillforge {

struct Amount {
  int64_t value = 0;
  bool in_dollars = false;  // otherwise in cents
};

// The sums of the open table's amount fields.
class TableTotals {
 public:
  static constexpr size_t kMaxFields = 15;

  struct Total {
    int field = 0;
    Amount sum;           // of the lines that are written, in the unit of the field's first amount
    int64_t pending = 0;  // the amount in the line being filled
  };

  std::span<const Total> totals() const { return totals_; }

  // Fields beyond kMaxFields carry no total.
  void SetTableTotal(int field, const Amount& amount);
  void AccumulateTableTotals();
  void DropPending();

 private:
  std::vector<Total> totals_;
};

struct Section {
  // The height of a section that the form does not have. One of height 0 is there, but empty.
  static constexpr int kMissing = -1;

  int height = 0;
  CharacterGrid grid;   // on a classic form
  std::string phrases;  // on an XML form
};

// A place in a table line. Places are ordered as they are read.
struct LinePlace {
  int row = 0;
  int column = 0;

  friend auto operator<=>(const LinePlace&, const LinePlace&) = default;
};

class SectionStore {
 public:
  // `type` names a section.
  Section& operator[](SectionType type) { return sections_[static_cast<size_t>(type)]; }
  const Section& operator[](SectionType type) const { return sections_[static_cast<size_t>(type)]; }

  // The section that is written for `type`: the ordinary one in place of a missing continued one.
  SectionType StandIn(SectionType type) const;

  // The room that must stay free for a foot, whichever of its two forms is written.
  int FootRoom(SectionType continued_foot) const;

  void ForgetTable();

  CharacterGrid blank_line;  // what each line of a classic table starts from
  TableTotals totals;
  LinePlace last_field;  // in the line being filled

 private:
  std::array<Section, kSectionTypeCount> sections_;
};

}  // namespace quillforge
