// Look-ups in a year's drill-down catalogue: which form a form code stands for, and to which field
// a field leads. What is missing from the catalogue or damaged in it is simply not found.
//
// Threads may not share a lookup.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/datafiles/drill_catalogue.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge {

// Form codes of one width, and those that they stand for. Searches ignore letter case, and their
// results point into the table.
class TreStringTable {
 public:
  // From the catalogue's item. False, with the table empty, when that is not a whole table.
  bool Load(ByteView item);

  std::optional<std::string_view> Find(std::string_view code) const;

  // The next code that stands for `mapped`. The caller keeps `cursor`, which starts at 0.
  std::optional<std::string_view> FindReverse(std::string_view mapped, size_t& cursor) const;

 private:
  std::optional<size_t> Search(const std::vector<std::string>& column, std::string_view code,
                               size_t from) const;

  size_t width_ = 0;
  std::vector<std::string> mapped_;
  std::vector<std::string> sources_;
};

// Names a field. Drill sets go by the first and the third number.
struct FieldRef {
  std::string form_code;  // of which four characters count, in any letter case
  int first = 0;
  int second = 0;
  int third = 0;

  friend bool operator==(const FieldRef& a, const FieldRef& b);
};

class DrillLookup {
 public:
  DrillCatalogue::OpenResult Open(int tax_year, TaxType type);

  std::optional<std::string_view> MapCode(std::string_view code) const { return codes_.Find(code); }
  const TreStringTable& code_table() const { return codes_; }

  // The next field to which `field` leads. The caller keeps `cursor`, which starts at 0.
  std::optional<FieldRef> FindNext(const FieldRef& field, size_t& cursor);
  std::optional<FieldRef> FindFirst(const FieldRef& field);

 private:
  Bytes ReadWholeSet(CatalogItemType type, std::string_view id);
  void LoadDrillSet(std::string_view form_code);

  DrillCatalogue catalogue_;
  TreStringTable codes_;
  std::optional<std::string> loaded_form_;
  Bytes records_;  // of that form's drill set
};

}  // namespace quillforge
