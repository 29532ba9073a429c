// How pages and fields come into the field registry and leave it.

#include <algorithm>
#include <memory>

#include "pages/registry/form_field_mgr.h"

namespace quillforge {
namespace {

std::unique_ptr<CFormFieldMgr> g_pFormFieldMgr;

// The rows of a table are occurrences of the same fields.
std::pair<int, FieldPlace> OccurrenceKey(int number, FieldPlace place) {
  place.loop_row = 0;
  return {number, place};
}

bool ContainsWithBorders(const Rect& rect, Point offset, Point point) {
  // The difference is taken in 64 bits, since two extreme coordinates could overflow an int.
  const int64_t x = int64_t{point.x} - offset.x;
  const int64_t y = int64_t{point.y} - offset.y;
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

}  // namespace

CFormFieldMgr& CFormFieldMgr::CreateInstance() {
  if (!g_pFormFieldMgr) g_pFormFieldMgr = std::make_unique<CFormFieldMgr>();
  return *g_pFormFieldMgr;
}

CFormFieldMgr* CFormFieldMgr::GetInstance() { return g_pFormFieldMgr.get(); }

void CFormFieldMgr::DestroyInstance() { g_pFormFieldMgr.reset(); }

const CFormFieldMgr::Page* CFormFieldMgr::FindPage(std::string_view key) const {
  const auto found = pages_.find(key);
  return found == pages_.end() ? nullptr : &found->second;
}

CFormFieldMgr::Page* CFormFieldMgr::FindPage(std::string_view key) {
  // Casting const away is allowed because this overload is only called on an object that is not
  // const.
  return const_cast<Page*>(std::as_const(*this).FindPage(key));
}

std::vector<std::string> CFormFieldMgr::InstancePageKeys(std::string_view key) const {
  const std::string form_code = GetFormIDFromKey(key);
  const int instance = GetInstanceFromKey(key);
  std::vector<std::string> keys;
  // Stops at the first gap: with pages 0, 1 and 3 registered, the answer has the keys of 0 and 1.
  for (int page = 0; HasPage(PageKey(form_code, page, instance)); ++page) {
    keys.push_back(PageKey(form_code, page, instance));
  }
  return keys;
}

void CFormFieldMgr::AddFormPage(std::string_view key) {
  if (GetFormPageFromKey(key) == 0) form_codes_.insert(GetFormIDFromKey(key));
  if (HasPage(key)) return;
  // Counts made earlier do not include the new page, so they are dropped and made again when a
  // field next needs them.
  ForgetOccurrences();
  pages_.emplace(key, Page{.number = GetPageCount()});
  page_list_.emplace_back(key);
}

bool CFormFieldMgr::AddField(std::string_view key, const FieldRec& field, FieldPlace place,
                             Point offset) {
  Page* page = FindPage(key);
  // False is kept for a field that is already there, so an unregistered page answers true although
  // nothing is stored.
  if (!page) return true;
  if (place.section != SectionType::kTableLine) place.loop_row = 0;
  PageFieldRec record = {.number = field.number,
                         .type = field.type,
                         .place = place,
                         .anchor = {field.x, field.y},
                         .offset = offset};

  const auto [first, last] = page->fields.equal_range(field.number);
  // Compares positions on the page, not anchors: x 500 in a section at 1000 is the same place as x
  // 300 in one at 1200. Section and loop row play no part.
  const bool known = std::any_of(first, last, [&](const auto& entry) {
    const PageFieldRec& other = entry.second;
    return other.position() == record.position() && other.place.table_id == place.table_id &&
           other.place.table_count == place.table_count;
  });
  if (known) return false;

  // Must come before the insertion: this call may build the counts from the stored records, and
  // would then count the new record itself. If the instance has the field three times so far, the
  // new one gets sequence 4.
  record.sequence = CountFieldOccurrences(key, *page, field.number, place) + 1;
  // The hint puts the record behind the others of its number, which keeps them in drawing order.
  page->fields.emplace_hint(last, field.number, record);
  if (page->counted_in) ++(*page->counted_in)[OccurrenceKey(field.number, place)];
  return true;
}

// Going through all the pages of a long table for each of its fields would take quadratic time, so
// the counts are kept for as long as no page comes or goes.
CFormFieldMgr::Occurrences& CFormFieldMgr::OccurrencesOf(std::string_view key) {
  // The key of page 0 stands for the whole instance, so that all its pages share one set of
  // counts.
  const auto [entry, is_new] =
      occurrences_.try_emplace(PageKey(GetFormIDFromKey(key), 0, GetInstanceFromKey(key)));
  Occurrences& occurrences = entry->second;
  if (!is_new) return occurrences;
  for (const std::string& page_key : InstancePageKeys(key)) {
    Page& page = *FindPage(page_key);
    // The pointer stays valid when other instances are added, because a map does not move its
    // entries.
    page.counted_in = &occurrences;
    for (const auto& [number, field] : page.fields) {
      ++occurrences[OccurrenceKey(number, field.place)];
    }
  }
  return occurrences;
}

int CFormFieldMgr::CountFieldOccurrences(std::string_view key, const Page& page, int number,
                                         FieldPlace place) {
  const Occurrences& occurrences = page.counted_in ? *page.counted_in : OccurrencesOf(key);
  const auto found = occurrences.find(OccurrenceKey(number, place));
  return found == occurrences.end() ? 0 : found->second;
}

void CFormFieldMgr::ForgetOccurrences() {
  if (occurrences_.empty()) return;
  // The pages point into the counts, and `AddField` would write through a dangling pointer if
  // these were not reset.
  for (auto& [key, page] : pages_) page.counted_in = nullptr;
  occurrences_.clear();
}

void CFormFieldMgr::SetFieldRect(std::string_view key, int number, Point offset, const Rect& rect) {
  Page* page = FindPage(key);
  if (!page || number == 0 || rect.top == rect.bottom) return;

  auto [chosen, last] = page->fields.equal_range(number);
  // A single record takes the rectangle without a test of its position; only among several does
  // the first one inside it have to be found.
  if (chosen != last && std::next(chosen) != last) {
    chosen = std::find_if(chosen, last, [&](const auto& entry) {
      return ContainsWithBorders(rect, offset, entry.second.position());
    });
  }
  if (chosen == last) return;
  chosen->second.rect = rect;
  // The key points at the record in the multimap, which does not move it. The order depends on the
  // position alone, so a new rectangle does not disturb it.
  page->reading_order[&chosen->second] = number;
}

bool CFormFieldMgr::RemovePage(std::string_view key) {
  const auto page = pages_.find(key);
  if (page == pages_.end()) return false;
  ForgetOccurrences();
  // A walk holds a pointer to its page and an iterator into that page's reading order, and must
  // end before the page goes.
  if (walk_ && walk_->page == &page->second) walk_.reset();
  // Uses the key inside the entry, so it has to run before the entry is erased.
  std::erase(page_list_, page->first);
  pages_.erase(page);
  return true;
}

void CFormFieldMgr::RemoveFormInstance(std::string_view key) {
  // The keys are copies, collected before the first removal, so erasing pages does not upset the
  // loop.
  for (const std::string& page_key : InstancePageKeys(key)) RemovePage(page_key);
}

void CFormFieldMgr::RemoveAll() {
  walk_.reset();
  pages_.clear();
  page_list_.clear();
  form_codes_.clear();
  // No pointers need resetting here, as the pages that held them are already gone.
  occurrences_.clear();
  saved_.clear();
  current_ = hover_field_ = {};
}

}  // namespace quillforge
