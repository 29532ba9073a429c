/*
 * Drives a table form from section to section and decides where columns and pages break. The
 * queue's records and fields end up in SwitchSection, which picks the section to write, makes room
 * for it, writes it as grid rows or phrases, and then lets Advance update the stage, the totals
 * and the line being filled. BreakTableIfFull and SwitchSection call each other: a full page
 * writes its continued feet and heads through the same path. The recursion ends because TurnPage
 * writes page sections only, and these never ask for room.
 */
#include "engine/layout/table_flow.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/layout/carried_totals.h"
#include "engine/layout/classic_form.h"
#include "engine/layout/form_loader.h"
#include "engine/layout/header_fields.h"
#include "engine/layout/phrase_page.h"

namespace quillforge {

using enum SectionType;

void TableFlow::OpenTable(int number) {
  if (form_.suppressed) return;
  form_.table.number = number;
  ++form_.table.opened;
  if (!layout_.blank.sections) return;
  if (form_.is_xml()) {
    OpenXmlTable();
  } else {
    OpenGridTable();
  }
  // Lies before any real place, so the table's first field, even at row 0 and column 0, does not
  // count as the start of another line.
  sections().last_field = {.row = -1, .column = -1};
}

void TableFlow::OpenXmlTable() {
  const int number = form_.table.number;
  if (const auto& item = layout_.blank.layout_item) {
    const TableInstanceRec* table = item->FindInstance(number);
    if (table && table->table_columns > 0 && table->table_columns != form_.desc.table_columns) {
      ChangeStrips(table->table_columns);
    }
  }
  LoadXmlSections(layout_,
                  {kTableHead, kContinuedTableHead, kTableLine, kTableFoot, kContinuedTableFoot});
  form_.table.line = 0;
  form_.table.active = number;
}

void TableFlow::OpenGridTable() {
  const SectionDirectory& directory = layout_.blank.directory;
  const TableInstanceRec* table = directory.FindInstance(form_.table.number);
  if (!table) return;
  if (table->table_columns != 0) ChangeStrips(table->table_columns);
  LoadGridTable(layout_, *table);
  form_.table.line = 0;
  // Counts from 1, because 0 means that no table is open.
  form_.table.active = static_cast<int>(table - directory.instances().data()) + 1;
}

// All tables of one page have the same number of side-by-side columns.
void TableFlow::ChangeStrips(int count) {
  // The page is turned before the count changes, since the stored page's entry takes a copy of the
  // form's description and must keep the old count.
  TurnPage();
  form_.desc.table_columns = std::clamp<int>(count, 1, INT8_MAX);
}

void TableFlow::CloseTable() {
  if (form_.suppressed) return;
  form_.table.closing = true;
  if (form_.type != LayoutType::kTable) {
    return layout_.log.LogPrintError("Close table on non-table form", PrintError::kNoTable);
  }
  if (!layout_.blank.sections) return;

  // A table without values still shows its head and one blank line.
  const bool line_is_due = form_.stage != Stage::kBetweenLines;
  // The stage has to be read before this call, which itself moves it to kBetweenLines when it
  // writes the table head.
  CompleteHeads();
  if (line_is_due) SwitchSection(kTableLine);
  SwitchSection(kTableFoot);

  // The page head stays valid, so a further table on this page writes only its own head.
  form_.stage = Stage::kPageHeadWritten;
  form_.table.active = 0;
  sections().ForgetTable();
}

void TableFlow::TablePageBreak() {
  if (form_.suppressed || !layout_.blank.sections || form_.type == LayoutType::kLetterFile) return;
  SwitchSection(kTableLine);
  sections().last_field = {};
  TurnPage();
}

void TableFlow::TurnPage() {
  SwitchSection(kContinuedPageFoot);
  EndXmlPage(layout_);
  BeginXmlPage(layout_);
  SwitchSection(kContinuedPageHead);
}

void TableFlow::CompletePageHead() {
  if (form_.stage < Stage::kPageHeadWritten) SwitchSection(kPageHead);
}

void TableFlow::CompleteHeads() {
  CompletePageHead();
  if (form_.stage < Stage::kBetweenLines) SwitchSection(kTableHead);
}

void TableFlow::CheckFieldOrder(LinePlace place) {
  // An equal place starts a line too. After a field at row 0, column 40, one at row 1, column 10
  // belongs to the same line, but one at row 0, column 10 begins the next.
  if (place <= sections().last_field) StartLine(NextLine::kNumbered);
  sections().last_field = place;
}

void TableFlow::StartLine(NextLine next) {
  form_.table.closing = false;
  SwitchSection(kTableLine);
  // Raised only after the line is written, because the line's own number is taken from the count
  // while its rows are added.
  if (next == NextLine::kNumbered) ++form_.table.line;
}

// Both feet are reckoned in, so that they can still be written after the coming lines. At row 40,
// with a head of 3, one line of 2 and feet of 4 and 3, the bottom is 52, which fits a page of 52
// rows but not one of 51.
bool TableFlow::Fits(SectionType coming, int lines) {
  const SectionStore& store = sections();
  const int head = coming == kTableHead ? store[kTableHead].height : 0;
  const int64_t bottom = int64_t{form_.row} + head + int64_t{lines} * store[kTableLine].height +
                         store.FootRoom(kContinuedTableFoot) + store.FootRoom(kContinuedPageFoot);
  return bottom <= form_.page_rows;
}

void TableFlow::BreakTableIfFull(SectionType coming, int lines) {
  if (Fits(coming, lines)) return;
  if (form_.table.strip + 1 < form_.desc.table_columns) {
    // One blank row goes above the page head, so a head of 6 rows fills rows 1 to 6 and the next
    // column starts at row 7.
    form_.row = form_.table.top + 1;
    ++form_.table.strip;
    return;
  }

  // The values that wait for the coming section go with it to the next page.
  FieldTag& tags = layout_.pages.pending_tags();
  const FieldTag waiting = std::exchange(tags, {});
  // The table has nothing on the old page yet, so it needs neither a continued foot there nor a
  // continued head on the new one.
  if (coming == kTableHead) {
    TurnPage();
  } else {
    SwitchSection(kContinuedTableFoot);
    TurnPage();
    SwitchSection(kContinuedTableHead);
  }
  tags.AppendList(waiting);
}

void TableFlow::SwitchSection(SectionType requested) {
  if (!layout_.blank.sections) return;
  const SectionType type = sections().StandIn(requested);

  // An XML form draws nothing for a section without a height, but its page head names the form.
  if (!form_.is_xml() || type == kPageHead || sections()[type].height > 0) {
    if (requested == kTableHead || type == kContinuedTableHead) BreakTableIfFull(kTableHead);
    if (type == kTableLine) BreakTableIfFull(kTableLine);

    // An ordinary section that stands in for a continued one shows no totals.
    const bool with_totals = type == requested && type >= kTableFoot;
    if (form_.is_xml()) {
      WriteXmlSection(type, with_totals);
    } else {
      WriteGridSection(type, with_totals);
    }
  } else if (requested == kTableHead && form_.table.active != 0) {
    // Without a head to name their table, its lines would be drawn and indexed as another's.
    WriteTableIdentity(layout_);
  }
  // Runs even when nothing was drawn, or an XML form without a table head would never leave the
  // stage before it.
  Advance(requested, type);
  layout_.pages.GetPageObject();
}

void TableFlow::WriteXmlSection(SectionType type, bool with_totals) {
  std::string phrases = sections()[type].phrases;
  if (with_totals) WriteCarriedTotalsXML(layout_, type, phrases);
  WriteHeaderFieldsXML(layout_, type, phrases);
  WriteTableSection(layout_, type, phrases);
}

void TableFlow::WriteGridSection(SectionType type, bool with_totals) {
  CharacterGrid grid = sections()[type].grid;
  const bool head = type == kPageHead || type == kContinuedPageHead;
  const bool foot = type == kPageFoot || type == kContinuedPageFoot;

  // Blank rows go in as table lines, which spare the columns that are already filled.
  const int blank_rows = head ? 1 : foot ? form_.page_rows - form_.row - grid.rows() : 0;
  // With 60 rows to a page, 41 of them used and a foot of 4, 15 blank rows push the foot down to
  // the last rows.
  layout_.pages.WriteBlankRows(Flush::kNo, blank_rows, kTableLine);

  if (with_totals) WriteCarriedTotals(layout_, type, grid);
  WriteHeaderFields(layout_, type, grid);
  // A foot is the last thing on a page, so writing it also stores the page and sends the form back
  // to row 0.
  layout_.pages.WriteRows(foot ? Flush::kYes : Flush::kNo, grid, type);
}

void TableFlow::Advance(SectionType requested, SectionType written) {
  SectionStore& store = sections();
  if (written == kPageHead || written == kContinuedPageHead) {
    form_.table.strip = 0;
    form_.table.top = store[written].height;
    form_.section_value = written == kPageHead ? form_.table.top + 1 : 0;
  }
  // Goes by the requested section, not the written one: an ordinary head standing in for a
  // continued one must not drop the amounts of the line that still waits to be written.
  switch (requested) {
    case kPageHead:
      form_.stage = Stage::kPageHeadWritten;
      break;
    case kTableHead:
      form_.stage = Stage::kBetweenLines;
      store.totals.DropPending();
      break;
    case kTableLine:
      form_.stage = Stage::kBetweenLines;
      // Comes after the line is written, so a continued foot printed by a page break just before
      // it does not yet count this line.
      store.totals.AccumulateTableTotals();
      store[kTableLine].grid = store.blank_line;
      store[kTableLine].phrases.clear();
      break;
    case kContinuedTableHead:
      store.last_field.row = 0;
      break;
    default:
      break;
  }
}

}  // namespace quillforge
