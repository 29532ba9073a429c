// The values that a map takes from a member's keyword data, not from the print queue.
//
// The member's permanent data is searched before the year's record. A member without permanent
// data, such as one that was made from a print queue alone, has no values at all.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/returndata/member_data.h"

namespace quillforge {

// Narrows a search to the items within a group, and within a branch of it. A value is the number
// behind the first blank of an item's text. A member that is 0 asks for nothing.
struct KeywordCriteria {
  int group_keyword = 0;
  int group_value = 0;
  int branch_keyword = 0;
  int branch_value = 0;
  int keyword = 0;
  int keyword_value = 0;
  int jurisdiction = 0;  // asks for that jurisdiction's own text, which follows the keyword's
};

// The member must outlive it.
class ClientKeywordData {
 public:
  ClientKeywordData(CFamMemAllData& member, int plan_selector);

  std::optional<std::string> GetValue(int keyword) const;

  // The values of a keyword that repeats. Adding 100000 times a group to the keyword selects the
  // texts that end in a blank and that group's number, and cuts that ending off.
  std::vector<std::string> GetValues(int grouped_keyword) const;

  std::vector<std::string> GetValuesInGroup(const KeywordCriteria& criteria) const;

 private:
  // Both are null, or neither.
  const CMemRec* permanent_ = nullptr;
  const CMemRec* year_ = nullptr;
};

}  // namespace quillforge
