// CFormFieldMgr, the field registry: the pages of a job, and where each of their fields was drawn.
//
// The composer fills it, the forms index reads it, and an interactive viewer can move through it.
// A job has one, which its first page creates and its worker destroys. No lock guards it.
//
// Pages go by the keys of page_key.h. A key that is not registered is a page without fields.

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/forms/field_rec.h"
#include "pages/registry/page_fields.h"
#include "pages/registry/page_key.h"

namespace quillforge {

// A field's rectangle on its page, and that page's running number.
struct FieldLocation {
  int page_number = 0;
  Rect rect;

  friend bool operator==(const FieldLocation&, const FieldLocation&) = default;
};

struct EnumeratedField {
  FormFieldInfo_t field;
  Rect rect;
};

struct HitResult {
  bool handled = true;  // false only for a miss while the current field's number was -1
  std::optional<FormFieldInfo_t> field;
};

// The field under the pointer, with the caller's name for this hover.
struct Hover {
  Rect rect;
  int id = -1;

  friend bool operator==(const Hover&, const Hover&) = default;
};

struct HoverResult {
  bool over_field = false;
  std::optional<Point> entered;   // the pointer came to another field: its section's offset
  std::optional<Hover> released;  // the pointer left this one
};

// From `top` on the first page to `bottom` on the last, both limits left out.
struct PageRange {
  int first_page = 0;
  int top = 0;
  int last_page = 0;
  int bottom = 0;
};

class CFormFieldMgr {
 public:
  // The job's registry: made when there is none, or null then.
  static CFormFieldMgr& CreateInstance();
  static CFormFieldMgr* GetInstance();
  static void DestroyInstance();

  CFormFieldMgr() = default;
  CFormFieldMgr(const CFormFieldMgr&) = delete;
  CFormFieldMgr& operator=(const CFormFieldMgr&) = delete;

  // --- Registration ---

  void AddFormPage(std::string_view key);
  // False when the page has the field already, at the same position and in the same table.
  bool AddField(std::string_view key, const FieldRec& field, FieldPlace place, Point offset);
  // A field that stands on the page several times is told by its position within `rect`.
  void SetFieldRect(std::string_view key, int number, Point offset, const Rect& rect);

  bool RemovePage(std::string_view key);
  // Removes the pages of the instance to which the key belongs, up to the first that is missing.
  void RemoveFormInstance(std::string_view key);
  void RemoveAll();

  // --- Look-ups ---

  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  bool HasPage(std::string_view key) const { return FindPage(key) != nullptr; }
  // In the order of registration, from 0; -1 for a page that is not registered.
  int GetPageNum(std::string_view key) const;
  // Null for a page that is not registered.
  const PageFieldList* GetPageFields(std::string_view key) const;
  int GetFieldCount(std::string_view key) const;

  // The last match; the loop row counts in a table's lines only.
  const PageFieldRec* FindField(std::string_view key, int number, const FieldPlace& place) const;
  const PageFieldRec* FindFieldExact(const FormFieldInfo_t& wanted) const;
  // Looks in the page's heads and feet, or with a table id in that table's foot and head.
  const PageFieldRec* FindFormField(std::string_view key, int number, int table_id,
                                    int table_count) const;
  int CountLoopRowsOnPage(std::string_view key, int number, int table_id, int table_count) const;
  // The row that would follow the field's rows in its form instance; 0 outside a table's lines.
  int GetNextLoopRow(std::string_view key, int number, const FieldPlace& place) const;

  // --- The current field ---

  const FieldCursor& current_field() const { return current_; }
  std::optional<FieldLocation> GetCurrentFieldRect() const { return Locate(current_); }
  void SetCurrentPage(std::string_view key) { current_.page_key = key; }

  // Among the fields that have a width.
  bool SelectTopField(std::string_view key);
  bool SelectBottomField(std::string_view key);

  // These answer the rectangle of the field that they reached in the page's reading order, and
  // nothing when they went on to another page or had nowhere to go.
  std::optional<Rect> SelectFirstField(std::string_view key);
  std::optional<Rect> SelectLastField(std::string_view key);
  std::optional<Rect> SelectNextField(std::string_view key);
  std::optional<Rect> SelectPreviousField(std::string_view key);

  // The first field with room for its own height above it in the range, and the last with that
  // room below it.
  bool SelectFirstFieldInRange(const PageRange& range);
  bool SelectLastFieldInRange(const PageRange& range);

  // Selects the field under the point; where there is none, nothing stays selected.
  HitResult HitTest(std::string_view key, Point point);

  void PushField(FormFieldInfo_t field) { saved_.push_back(std::move(field)); }
  // Makes the field that was pushed last the current one.
  bool PopField();

  // --- Hovering and walking ---

  HoverResult TrackHover(std::string_view key, Point point, int id);
  std::optional<FieldLocation> GetHoverFieldRect() const { return Locate(hover_field_); }

  // The first field of a page in reading order, or the next one of the walk that is under way.
  std::optional<EnumeratedField> EnumFieldsInOrder(std::string_view key, bool continue_walk);

 private:
  // How often each field number has occurred in each section and table of one form instance.
  using Occurrences = std::map<std::pair<int, FieldPlace>, int>;

  struct Page {
    int number = 0;
    PageFieldList fields;
    ReadingOrderMap reading_order;
    Occurrences* counted_in = nullptr;  // set while its instance's count includes this page
  };

  struct Walk {
    const Page* page;
    ReadingOrderMap::const_iterator next;
  };

  const Page* FindPage(std::string_view key) const;
  Page* FindPage(std::string_view key);
  // Pages 0, 1, 2 ... of the key's form instance, as far as they are registered.
  std::vector<std::string> InstancePageKeys(std::string_view key) const;

  Occurrences& OccurrencesOf(std::string_view key);
  int CountFieldOccurrences(std::string_view key, const Page& page, int number, FieldPlace place);
  void ForgetOccurrences();

  Rect Select(std::string_view key, const PageFieldRec& field);
  std::optional<FieldLocation> Locate(const FieldCursor& cursor) const;

  std::map<std::string, Page, std::less<>> pages_;
  std::vector<std::string> page_list_;              // in the order of registration
  std::set<std::string, std::less<>> form_codes_;   // of which a first page was registered
  std::map<std::string, Occurrences> occurrences_;  // by form instance; made on demand

  FieldCursor current_ = {.sequence = 1};
  std::vector<FormFieldInfo_t> saved_;
  FieldCursor hover_field_;
  Hover hover_;
  std::optional<Walk> walk_;
};

}  // namespace quillforge
