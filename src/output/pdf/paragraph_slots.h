// The paragraphs, headings and list items of one page's section.
//
// Each is a slot that the accessibility records name by number. A slot gets its structure item when
// its first run is drawn, and the items are read in that order. Operations may throw PdfError.

#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "output/pdf/access_field_info.h"
#include "platform/pdf/document.h"

namespace quillforge {

class ParagraphSlots {
 public:
  struct Slot {
    int item = 0;
    bool is_heading = false;
    bool is_list_item = false;
  };

  ParagraphSlots(PdfDocument& document, int section) : document_(document), section_(section) {}

  // One slot for each record of the page, or a single paragraph when it has none.
  void InitParagraphSlots(size_t record_count);
  int count() const { return count_; }

  // Begins the paragraphs of the slots `first` + 1 to `first` + `count` - 1, so that the values
  // drawn into them later are read in their places.
  void FillParagraphSlots(int first, int count);

  // These make a slot's item current, beginning it if need be. The first begins what the record
  // asks for, the second a plain paragraph.
  Slot Enter(const AccessFieldInfo& record);
  void EnterLast();

  // The paragraph for text that follows a table: that of the slot `number`, begun as a plain
  // paragraph if need be. A slot that holds a heading or a list item is no place for such text,
  // which then gets a new paragraph after the table.
  int ParagraphAfterTable(int number);

 private:
  Slot Begin(const AccessFieldInfo& record);
  // The slot `number`, begun as a plain paragraph if it has no item yet.
  const Slot& PlainSlot(int number);
  Slot BeginParagraph(bool french);
  int BeginInSection(std::string_view tag, std::string_view options = {});

  PdfDocument& document_;
  int section_;
  int count_ = 0;
  std::unordered_map<int, Slot> slots_;  // those that have an item
  int deepest_heading_ = 0;
  int list_ = 0;
  bool list_has_labels_ = true;
};

}  // namespace quillforge
