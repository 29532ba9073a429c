/*
 * Begins the structure items of a page section on demand and makes them current for drawing. An
 * item number of 0 marks a slot that has not begun, so the first visit creates the item and later
 * ones reuse it. InitParagraphSlots has to come first, since count_ limits the filling and names
 * the last slot.
 */
#include "output/pdf/paragraph_slots.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/geometry.h"

namespace quillforge {

void ParagraphSlots::InitParagraphSlots(size_t record_count) {
  slots_.clear();
  count_ = std::max(1, Saturate(static_cast<int64_t>(record_count)));
  // A page without records gets its single paragraph, slot 0, at once.
  if (record_count == 0) EnterLast();
}

void ParagraphSlots::FillParagraphSlots(int first, int count) {
  for (int number = first + 1; number < std::min(first + count, count_); ++number) {
    PlainSlot(number);
  }
}

ParagraphSlots::Slot ParagraphSlots::Enter(const AccessFieldInfo& record) {
  Slot& slot = slots_[record.slot];
  // The first record to reach a slot decides its kind; later records with the same number share
  // the item.
  if (slot.item == 0) slot = Begin(record);
  document_.activate_item(slot.item);
  return slot;
}

void ParagraphSlots::EnterLast() { document_.activate_item(PlainSlot(count_ - 1).item); }

int ParagraphSlots::ParagraphAfterTable(int number) {
  const Slot& slot = PlainSlot(number);
  return slot.is_heading || slot.is_list_item ? BeginParagraph(false).item : slot.item;
}

ParagraphSlots::Slot ParagraphSlots::Begin(const AccessFieldInfo& record) {
  // A heading needs one of each higher level before it on the page.
  if (record.heading_level > 0 && record.heading_level <= deepest_heading_ + 1) {
    deepest_heading_ = std::max(deepest_heading_, record.heading_level);
    return {.item = BeginInSection(fmt::format("H{}", record.heading_level)), .is_heading = true};
  }

  const auto begin_list = [&] {
    list_ = BeginInSection("L", record.list_value ? "ListNumbering=None" : "ListNumbering=Disc");
    list_has_labels_ = record.list_label || !record.list_value;
  };
  // A start record that is neither label nor value is the list's introduction. Its paragraph is
  // begun before the list, so that it is read first.
  if (record.list_start && !record.list_label && !record.list_value) {
    const Slot introduction = BeginParagraph(record.french);
    begin_list();
    return introduction;
  }
  if (record.list_start) begin_list();

  // In a list with labels, a value shares the item that its label began.
  const bool begins_item = record.list_label || (record.list_value && !list_has_labels_);
  if (!begins_item || list_ == 0) return BeginParagraph(record.french);
  // The list must be current, so that the new item becomes its child and not the section's.
  document_.activate_item(list_);
  return {.item = document_.begin_item("LI"), .is_list_item = true};
}

const ParagraphSlots::Slot& ParagraphSlots::PlainSlot(int number) {
  Slot& slot = slots_[number];
  if (slot.item == 0) slot = BeginParagraph(false);
  return slot;
}

ParagraphSlots::Slot ParagraphSlots::BeginParagraph(bool french) {
  return {.item =
              BeginInSection("P", french ? "Title={Paragraph} lang={fr-CA}" : "Title={Paragraph}")};
}

int ParagraphSlots::BeginInSection(std::string_view tag, std::string_view options) {
  // Whatever item was current before, the new one is placed directly under the section.
  document_.activate_item(section_);
  return document_.begin_item(tag, options);
}

}  // namespace quillforge
