// The questions to the field registry that change nothing.

#include <algorithm>
#include <ranges>
#include <span>

#include "pages/registry/form_field_mgr.h"

namespace quillforge {
namespace {

// Calls `visit` with each record of a field number, in the order in which they were drawn.
template <typename Visit>
void ForEachRecord(const PageFieldList* fields, int number, Visit visit) {
  // A page that is not registered comes here as null and is treated like one without the field.
  if (!fields) return;
  for (auto [entry, last] = fields->equal_range(number); entry != last; ++entry) {
    visit(entry->second);
  }
}

// Leaves out the loop row, so that all lines of one table occurrence compare equal; a caller to
// whom the row matters compares it itself.
bool InSameSection(const FieldPlace& a, const FieldPlace& b) {
  return a.section == b.section && a.table_id == b.table_id && a.table_count == b.table_count;
}

}  // namespace

int CFormFieldMgr::GetPageNum(std::string_view key) const {
  const Page* page = FindPage(key);
  return page ? page->number : -1;
}

const PageFieldList* CFormFieldMgr::GetPageFields(std::string_view key) const {
  const Page* page = FindPage(key);
  return page ? &page->fields : nullptr;
}

int CFormFieldMgr::GetFieldCount(std::string_view key) const {
  const Page* page = FindPage(key);
  return page ? static_cast<int>(page->fields.size()) : 0;
}

const PageFieldRec* CFormFieldMgr::FindField(std::string_view key, int number,
                                             const FieldPlace& place) const {
  const PageFieldRec* found = nullptr;
  ForEachRecord(GetPageFields(key), number, [&](const PageFieldRec& field) {
    // `AddField` stores row 0 outside a table's lines, so a row that the caller passes for a head
    // or foot must not prevent the match.
    const bool in_row =
        place.section != SectionType::kTableLine || field.place.loop_row == place.loop_row;
    if (in_row && InSameSection(field.place, place)) found = &field;
  });
  return found;
}

const PageFieldRec* CFormFieldMgr::FindFieldExact(const FormFieldInfo_t& wanted) const {
  const PageFieldRec* found = nullptr;
  ForEachRecord(GetPageFields(wanted.page_key), wanted.number, [&](const PageFieldRec& field) {
    // Unlike `FindField`, this keeps the first match and compares the whole place, loop row
    // included, as well as the sequence.
    if (!found && field.place == wanted.place && field.sequence == wanted.sequence) found = &field;
  });
  return found;
}

const PageFieldRec* CFormFieldMgr::FindFormField(std::string_view key, int number, int table_id,
                                                 int table_count) const {
  using enum SectionType;
  // The order is the priority: a field that stands in both the page's head and its foot is
  // answered from the head, and a table's foot goes before its head.
  static constexpr SectionType kOfPage[] = {kPageHead, kPageFoot, kContinuedPageFoot,
                                            kContinuedPageHead};
  static constexpr SectionType kOfTable[] = {kTableFoot, kTableHead};
  using Sections = std::span<const SectionType>;

  // Codes are entered with a form's page 0 and stay when single pages are removed. A form of which
  // only a later page was registered answers null here, even if that page has the field.
  if (!form_codes_.contains(GetFormIDFromKey(key))) return nullptr;
  for (const SectionType section : table_id == 0 ? Sections(kOfPage) : Sections(kOfTable)) {
    if (const PageFieldRec* field = FindField(key, number, {section, table_id, table_count})) {
      return field;
    }
  }
  return nullptr;
}

int CFormFieldMgr::CountLoopRowsOnPage(std::string_view key, int number, int table_id,
                                       int table_count) const {
  int rows = 0;
  ForEachRecord(GetPageFields(key), number, [&](const PageFieldRec& field) {
    if (InSameSection(field.place, {SectionType::kTableLine, table_id, table_count})) ++rows;
  });
  return rows;
}

// Adds up the rows on all pages of the instance, from page 0 on, whichever of them the key names.
// With 12 rows on page 0 and 5 on page 1 the answer is 18; without any rows it is 1.
int CFormFieldMgr::GetNextLoopRow(std::string_view key, int number, const FieldPlace& place) const {
  if (place.section != SectionType::kTableLine) return 0;
  int rows = 0;
  for (const std::string& page_key : InstancePageKeys(key)) {
    rows += CountLoopRowsOnPage(page_key, number, place.table_id, place.table_count);
  }
  return rows + 1;
}

std::optional<FieldLocation> CFormFieldMgr::Locate(const FieldCursor& cursor) const {
  // The cursor is looked up afresh each time, so one whose page has been removed gives nothing
  // instead of a stale rectangle. A field that has not been drawn yet is still found: its
  // rectangle is empty and lies at its section's offset.
  const PageFieldRec* field = FindFieldExact(cursor);
  if (!field) return std::nullopt;
  return FieldLocation{GetPageNum(cursor.page_key), field->page_rect()};
}

}  // namespace quillforge
