// How a viewer moves through the field registry: by the keyboard, by scrolling and by the pointer.

#include <algorithm>
#include <limits>

#include "pages/registry/form_field_mgr.h"

namespace quillforge {
namespace {

using OrderEntry = ReadingOrderMap::value_type;

// The cursor copies the key and the record's values, so it keeps no pointer to the record.
FieldCursor CursorAt(std::string_view key, const PageFieldRec& field) {
  return {std::string(key), field.number, field.place, field.sequence};
}

// The number comes from the order's entry and replaces the record's own; place and sequence are
// still the record's.
FieldCursor CursorAt(std::string_view key, const OrderEntry& entry) {
  FieldCursor cursor = CursorAt(key, *entry.first);
  cursor.number = entry.second;
  return cursor;
}

// A right or bottom border belongs to the neighbour.
const OrderEntry* EntryUnder(const ReadingOrderMap& order, Point point) {
  // With fields at 0 to 100 and 100 to 200, x = 100 falls in the second. Where fields overlap, the
  // first in reading order wins. The result points into the map, so use it before the order
  // changes.
  const auto entry = std::ranges::find_if(order, [&](const OrderEntry& candidate) {
    const Rect rect = candidate.first->page_rect();
    return rect.left <= point.x && point.x < rect.right && rect.top <= point.y &&
           point.y < rect.bottom;
  });
  return entry == order.end() ? nullptr : &*entry;
}

// The upper bound counts on the first page only and the lower bound on the last page only; both
// are exclusive. With pages 2 to 4, top 500 and bottom 300, page 3 accepts every y above 0, and
// page 4 accepts 1 to 299. The position is 64-bit because callers add or subtract a height first.
bool IsInRange(const PageRange& range, int page, int64_t y) {
  const int top = page == range.first_page ? range.top : 0;
  const int bottom = page == range.last_page ? range.bottom : std::numeric_limits<int>::max();
  return top < y && y < bottom;
}

}  // namespace

Rect CFormFieldMgr::Select(std::string_view key, const PageFieldRec& field) {
  current_ = CursorAt(key, field);
  return field.page_rect();
}

// Scans all fields rather than the reading order, so it also works for a page whose order is
// empty. Fields without width are skipped, and on a tie the earlier one stays. When nothing
// qualifies, the current field is left as it was.
bool CFormFieldMgr::SelectTopField(std::string_view key) {
  const Page* page = FindPage(key);
  if (!page) return false;
  const PageFieldRec* top = nullptr;
  for (const auto& [number, field] : page->fields) {
    if (field.rect.width() > 0 && (!top || ReadingOrderLess()(&field, top))) top = &field;
  }
  if (top) Select(key, *top);
  return top != nullptr;
}

// A field that lies before the page's corner in reading order is never its bottom one.
bool CFormFieldMgr::SelectBottomField(std::string_view key) {
  const Page* page = FindPage(key);
  if (!page) return false;
  // A default record serves as the starting value to beat. Comparing addresses afterwards tells
  // whether a real field replaced it, so this local is never selected.
  const PageFieldRec corner;
  const PageFieldRec* bottom = &corner;
  for (const auto& [number, field] : page->fields) {
    if (field.rect.width() > 0 && ReadingOrderLess()(bottom, &field)) bottom = &field;
  }
  if (bottom != &corner) Select(key, *bottom);
  return bottom != &corner;
}

std::optional<Rect> CFormFieldMgr::SelectFirstField(std::string_view key) {
  const Page* page = FindPage(key);
  if (!page || page->reading_order.empty()) return std::nullopt;
  return Select(key, *page->reading_order.begin()->first);
}

std::optional<Rect> CFormFieldMgr::SelectLastField(std::string_view key) {
  const Page* page = FindPage(key);
  if (!page || page->reading_order.empty()) return std::nullopt;
  return Select(key, *page->reading_order.rbegin()->first);
}

std::optional<Rect> CFormFieldMgr::SelectNextField(std::string_view key) {
  // Only the number, place and sequence come from the cursor; the page is the caller's key, even
  // if the cursor was set on another page.
  const PageFieldRec* field =
      FindFieldExact({std::string(key), current_.number, current_.place, current_.sequence});
  if (!field) return std::nullopt;

  const ReadingOrderMap& order = FindPage(key)->reading_order;
  auto entry = order.find(field);
  // A field outside the reading order has no successor, so the walk restarts at the top of the
  // same page.
  if (entry == order.end()) {
    SelectTopField(key);
  } else if (++entry != order.end()) {
    current_ = CursorAt(key, *entry);
    return entry->first->page_rect();
  } else {
    // The search starts one past this page, which relies on the key being in the page list. Pages
    // without fields are skipped. If none is left, the current field stays.
    const auto later = std::find_if(std::ranges::find(page_list_, key) + 1, page_list_.end(),
                                    [this](const auto& other) { return GetFieldCount(other) > 0; });
    if (later != page_list_.end()) SelectTopField(*later);
  }
  // An empty answer does not mean that nothing moved: the cursor may now be on the top field of
  // this page or a later one. A rectangle is returned only for a step within the reading order.
  return std::nullopt;
}

std::optional<Rect> CFormFieldMgr::SelectPreviousField(std::string_view key) {
  const Page* page = FindPage(key);
  if (!page) return std::nullopt;
  // Several fields can share a number, so the place picks one of them. The sequence is not
  // compared here, unlike in SelectNextField.
  const auto [first, last] = page->fields.equal_range(current_.number);
  const auto found = std::find_if(
      first, last, [this](const auto& entry) { return entry.second.place == current_.place; });
  if (found == last) return std::nullopt;

  const auto entry = page->reading_order.find(&found->second);
  if (entry == page->reading_order.end()) {
    SelectBottomField(key);
    return std::nullopt;
  }
  if (entry != page->reading_order.begin()) return Select(key, *std::prev(entry)->first);

  // A reverse iterator refers to the element before its base, so this page itself is not tried:
  // from index 3 the first candidate is index 2.
  const auto earlier = std::find_if(std::make_reverse_iterator(std::ranges::find(page_list_, key)),
                                    page_list_.rend(),
                                    [this](const auto& other) { return GetFieldCount(other) > 0; });
  // At the very first field the selection stays put and its rectangle is returned, whereas
  // SelectNextField returns nothing at the far end.
  if (earlier == page_list_.rend()) return Select(key, found->second);
  SelectBottomField(*earlier);
  return std::nullopt;
}

bool CFormFieldMgr::SelectFirstFieldInRange(const PageRange& range) {
  // Page numbers index the page list here, so the range is clamped to it. With no pages the last
  // number is -1 and the loop does not run.
  const int last = std::min(range.last_page, GetPageCount() - 1);
  for (int number = std::max(range.first_page, 0); number <= last; ++number) {
    const std::string& key = page_list_[number];
    for (const auto& [field, unused] : FindPage(key)->reading_order) {
      // The tested position is one field height above the field's top. With a range top of 100 and
      // a height of 20, a field at 130 gives 110 and qualifies, while one at 115 gives 95 and does
      // not.
      if (IsInRange(range, number, int64_t{field->page_rect().top} - field->rect.height())) {
        Select(key, *field);
        return true;
      }
    }
  }
  return false;
}

bool CFormFieldMgr::SelectLastFieldInRange(const PageRange& range) {
  auto key = std::find_if(page_list_.rbegin(), page_list_.rend(),
                          [&](const auto& other) { return GetPageNum(other) == range.last_page; });
  // The page and its number step back together, so the number always belongs to the page being
  // searched. If no page has the last number, the loop never starts and the cursor is untouched.
  for (int number = range.last_page; key != page_list_.rend() && number >= range.first_page;
       ++key, --number) {
    const ReadingOrderMap& order = FindPage(*key)->reading_order;
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
      const PageFieldRec& field = *entry->first;
      // Mirrors the forward search: here the position is one field height below the field's
      // bottom.
      if (IsInRange(range, number, int64_t{field.page_rect().bottom} + field.rect.height())) {
        Select(*key, field);
        return true;
      }
    }
  }
  return false;
}

HitResult CFormFieldMgr::HitTest(std::string_view key, Point point) {
  const Page* page = FindPage(key);
  if (const OrderEntry* entry = page ? EntryUnder(page->reading_order, point) : nullptr) {
    current_ = CursorAt(key, *entry);
    return {.field = current_};
  }
  // A miss, which includes an unknown page, clears the current field. The exchange hands back the
  // old cursor, because the answer depends on its number.
  return {.handled = std::exchange(current_, {}).number != -1};
}

bool CFormFieldMgr::PopField() {
  if (saved_.empty()) return false;
  // The latest saved cursor is restored first. It is moved out before its slot is removed; with
  // nothing saved, the current field stays.
  current_ = std::move(saved_.back());
  saved_.pop_back();
  return true;
}

HoverResult CFormFieldMgr::TrackHover(std::string_view key, Point point, int id) {
  const Page* page = FindPage(key);
  // An unknown page leaves the hover state alone, so a field hovered before is not released.
  if (!page) return {};
  const OrderEntry* entry = EntryUnder(page->reading_order, point);
  HoverResult result = {.over_field = entry != nullptr};
  if (entry && hover_field_ == CursorAt(key, *entry)) return result;

  // The old hover has to be copied out before the lines below overwrite it. Its rectangle and id
  // are those stored when it was entered.
  if (hover_field_.number != 0) result.released = hover_;
  if (entry) result.entered = entry->first->offset;
  hover_field_ = entry ? CursorAt(key, *entry->first) : FieldCursor{};
  hover_ = entry ? Hover{entry->first->page_rect(), id} : Hover{};
  return result;
}

// Each call gives one field. Passing false starts at the page's first field and returns it;
// passing true goes on from there. The walk keeps a page pointer and a map iterator between calls,
// so neither may be removed meanwhile. On a continued call the key does not choose the page but
// only labels the cursor, so pass the same one.
std::optional<EnumeratedField> CFormFieldMgr::EnumFieldsInOrder(std::string_view key,
                                                                bool continue_walk) {
  if (!continue_walk) {
    const Page* page = FindPage(key);
    walk_.reset();
    if (page) walk_ = {page, page->reading_order.begin()};
  }
  if (!walk_ || walk_->next == walk_->page->reading_order.end()) return std::nullopt;
  const OrderEntry& entry = *walk_->next++;
  return EnumeratedField{CursorAt(key, entry), entry.first->page_rect()};
}

}  // namespace quillforge
