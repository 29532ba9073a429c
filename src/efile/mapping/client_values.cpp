/*
 * Searches the keyword items of a member's permanent record and, when that gives nothing, those of
 * the year's record. The constructor sets both records or neither, and each lookup tests for that
 * first. GetValue and GetValues judge each item by itself, while GetValuesInGroup runs the items
 * through a GroupMatcher, whose answers depend on their order.
 */
#include "efile/mapping/client_values.h"

#include <span>
#include <string_view>
#include <utility>

#include "foundation/returndata/section_map.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr int kStubSelector = 8;
constexpr int kGroupFactor = 100000;

// An item with this keyword closes the group and any branch open in it; the next one closes the
// branch alone.
constexpr int kGroupEnd = 9999;
constexpr int kBranchEnd = 9989;
// Jurisdiction n has the marker 9950 + n, so the range holds the numbers 0 to 20.
constexpr int kFirstJurisdictionMarker = 9950;
constexpr int kLastJurisdictionMarker = 9970;

// Takes the number behind the first blank: "AB 12 3" gives 12. A text without a blank has none.
std::optional<int> NumberBehindBlank(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == text.npos ? std::nullopt : LeadingInt(text.substr(blank));
}

std::vector<std::string> ValuesOf(std::span<const KeywordItem> items, int keyword, int group) {
  std::vector<std::string> values;
  for (const auto& [item_keyword, text] : items) {
    if (item_keyword != keyword) continue;
    if (group == 0) {
      values.push_back(text);
    } else if (const size_t blank = text.rfind(' ');
               blank != text.npos && LeadingInt(text.substr(blank)) == group) {
      // The group number stands behind the last blank, so the rest may hold blanks itself: for
      // group 3, "AB 12 3" gives "AB 12".
      values.push_back(text.substr(0, blank));
    }
  }
  return values;
}

// Follows the items one by one, and tells which of them answer the criteria.
class GroupMatcher {
 public:
  explicit GroupMatcher(const KeywordCriteria& criteria) : wanted_(criteria) {}

  bool MatchGroupedKeyword(const KeywordItem& item) {
    // The order matters: outside the group the branch is not looked at, and outside the branch the
    // keyword is not. The item that opens a group is itself passed on to the later tests.
    return InGroup(item) && InBranch(item) && Answers(item);
  }

 private:
  static bool Is(const KeywordItem& item, int keyword, int value) {
    // A wanted value of 0 accepts any text, even one without a number.
    return item.keyword == keyword && (value == 0 || NumberBehindBlank(item.text) == value);
  }

  bool InGroup(const KeywordItem& item) {
    if (wanted_.group_keyword == 0) return true;
    if (!in_group_) {
      // Once open, the group lasts until its end marker; another item with the group's keyword
      // does not close it.
      in_group_ = Is(item, wanted_.group_keyword, wanted_.group_value);
    } else if (item.keyword == kGroupEnd) {
      in_group_ = in_branch_ = keyword_seen_ = false;
    }
    return in_group_;
  }

  bool InBranch(const KeywordItem& item) {
    if (wanted_.branch_keyword == 0) return true;
    if (!in_branch_) {
      // A branch's text may be its number alone.
      const bool bare = item.text.find(' ') == item.text.npos;
      // A blank is put before a bare number, since Is looks only behind a blank: "3" is tested as
      // " 3".
      in_branch_ = Is({item.keyword, bare ? " " + item.text : item.text}, wanted_.branch_keyword,
                      wanted_.branch_value);
    } else if (item.keyword == kGroupEnd || item.keyword == kBranchEnd) {
      in_branch_ = keyword_seen_ = false;
    }
    return in_branch_;
  }

  bool Answers(const KeywordItem& item) {
    if (Is(item, wanted_.keyword, wanted_.keyword_value)) {
      keyword_seen_ = true;
      // When a jurisdiction is wanted, the keyword's own item is not the answer but only opens the
      // way for the markers behind it.
      return wanted_.jurisdiction == 0;
    }
    // Markers of other jurisdictions may stand in between; any other keyword ends the run. For
    // jurisdiction 10 the items keyword, 9951, 9960 give the text of 9960.
    if (item.keyword < kFirstJurisdictionMarker || item.keyword > kLastJurisdictionMarker) {
      keyword_seen_ = false;
    }
    return keyword_seen_ && wanted_.jurisdiction != 0 &&
           item.keyword - kFirstJurisdictionMarker == wanted_.jurisdiction;
  }

  KeywordCriteria wanted_;
  bool in_group_ = false;
  bool in_branch_ = false;
  bool keyword_seen_ = false;
};

std::vector<std::string> ValuesOf(std::span<const KeywordItem> items,
                                  const KeywordCriteria& criteria) {
  std::vector<std::string> values;
  // A new matcher for each record, so that a group left open at the end of one does not run on
  // into the other.
  GroupMatcher matcher(criteria);
  for (const KeywordItem& item : items) {
    if (!matcher.MatchGroupedKeyword(item)) continue;
    // When a value was asked for, the number is cut off again: "AB 12" gives "AB".
    values.push_back(criteria.keyword_value == 0 ? item.text
                                                 : item.text.substr(0, item.text.find(' ')));
  }
  return values;
}

}  // namespace

ClientKeywordData::ClientKeywordData(CFamMemAllData& member, int plan_selector) {
  CMemRec* permanent = member.GetPermanentData();
  if (!permanent || !permanent->Load()) return;
  // Selector 8 means the stub record; any other number is handed on as the index of a yearly
  // record.
  CMemRec& year = plan_selector == kStubSelector
                      ? member.GetRecord(section_kind::kStub, 0)
                      : member.GetRecord(section_kind::kYearly, plan_selector);
  if (!year.Load()) return;
  // Set only after both records have loaded, so the lookups need to test just this pointer.
  permanent_ = permanent;
  year_ = &year;
}

std::optional<std::string> ClientKeywordData::GetValue(int keyword) const {
  if (!permanent_ || keyword == 0) return std::nullopt;
  if (std::optional<std::string> direct = permanent_->FindItem(keyword)) return direct;
  for (const KeywordItem& item : permanent_->GetItems()) {
    if (item.keyword == keyword) return item.text;
  }
  // Of the year's record only the first item can be had by this lookup.
  const std::span<const KeywordItem> items = year_->GetItems();
  if (!items.empty() && items.front().keyword == keyword) return items.front().text;
  return std::nullopt;
}

std::vector<std::string> ClientKeywordData::GetValues(int grouped_keyword) const {
  // 300123 asks for keyword 123 in group 3; a plain 123 has group 0, which takes the texts whole.
  const int keyword = grouped_keyword % kGroupFactor;
  const int group = grouped_keyword / kGroupFactor;
  if (!permanent_ || keyword == 0) return {};
  std::vector<std::string> values = ValuesOf(permanent_->GetItems(), keyword, group);
  if (values.empty()) values = ValuesOf(year_->GetItems(), keyword, group);
  // Asked after the fallback, so a direct item does not keep the year's values out; it is put
  // before them.
  if (std::optional<std::string> direct = permanent_->FindItem(keyword)) {
    values.insert(values.begin(), std::move(*direct));
  }
  return values;
}

std::vector<std::string> ClientKeywordData::GetValuesInGroup(
    const KeywordCriteria& criteria) const {
  if (!permanent_ || criteria.keyword == 0) return {};
  const std::vector<std::string> values = ValuesOf(permanent_->GetItems(), criteria);
  return values.empty() ? ValuesOf(year_->GetItems(), criteria) : values;
}

}  // namespace quillforge
