#include "output/pdf/table_tagger.h"

#include <algorithm>

namespace quillforge {
namespace {

// Wider than a landscape page could show, even at a character a column. The empty cells that keep
// the columns in line would otherwise let one damaged record fill a row with thousands of items;
// a field beyond this column is read outside the table.
constexpr int kMostColumns = 128;

bool IsColumn(int column) { return column >= 0 && column < kMostColumns; }

bool HasCell(const AccessFieldInfo& record) { return record.row >= 0 && IsColumn(record.column); }

}  // namespace

void TableTagger::BeginPage(int section) {
  tags_.ClearPageTagState(section);
  page_ = {};
}

bool TableTagger::RevisitsCell(const AccessFieldInfo& record) const {
  const bool starts_table = record.table_start && record.table_header;
  return HasCell(record) && record.id > 0 && !progress_.open &&
         (!starts_table || EarlierCell(record) != 0);
}

int TableTagger::EarlierCell(const AccessFieldInfo& record) const {
  const auto found = page_.cells_by_field_and_column.find({record.reading_order, record.column});
  return found == page_.cells_by_field_and_column.end() ? 0 : found->second;
}

int TableTagger::PlaceField(const AccessFieldInfo& record) {
  if (record.table_start && record.table_header) {
    tags_.ClearTableState();
    tags_.ClearRowCells();
    progress_.open = true;
  }
  if (record.split_table) {
    progress_.split = true;
    // The next pass over a split table brings a header row of its own.
    if (record.table_header && page_.header_rows > 0) tags_.ClearRowCells();
  }
  if (!HasCell(record)) return 0;

  int cell = 0;
  if (record.table_header || progress_.open) {
    if (record.table_header && !row_has_cells()) BeginHeaderRow();
    if (!record.table_header && (record.row != progress_.last_row || !row_has_cells())) {
      EnterBodyRow(record);
    }
    cell = ReachColumn(record, record.column);
    page_.cells_by_field_and_column.try_emplace({record.reading_order, record.column}, cell);
  }

  if (record.table_end) {
    if (!progress_.split) tags_.ClearRowCells();
    tags_.ResetTableIds();
    progress_ = {};
  }
  return cell;
}

void TableTagger::EndHead() {
  tags_.Close_table_head_tags();
  tags_.Close_table_row_tags();
}

void TableTagger::BeginLoopRow() {
  tags_.Create_table_tags();
  tags_.Create_table_body_tags();
  tags_.Close_table_row_tags();
  tags_.Create_table_row_tags();
}

int TableTagger::PlaceLoopField(const AccessFieldInfo& record) {
  // The same record serves every row, so only the composer can tell where the table ends.
  if (record.table_end) progress_ = {};
  if (tags_.row() == 0) BeginLoopRow();  // a table head came in between
  const int next_column = static_cast<int>(tags_.row_cells().size());
  return ReachColumn({.row_header = record.row_header},
                     IsColumn(record.column) ? record.column : next_column);
}

void TableTagger::EndTable() {
  tags_.Close_table_row_tags();
  tags_.Close_table_tags();
}

void TableTagger::OpenCell() {
  page_.cells_by_row[tags_.row()].push_back(tags_.Create_table_cell_tags());
}

void TableTagger::BeginHeaderRow() {
  tags_.Create_table_tags();
  tags_.Create_table_head_tags();
  tags_.Create_table_row_tags();
  ++page_.header_rows;
  progress_.last_row = -1;
}

void TableTagger::EnterBodyRow(const AccessFieldInfo& record) {
  tags_.Create_table_tags();
  tags_.Create_table_body_tags();
  if (const TableRowItem* row = FindSplitRow(record)) {
    tags_.ActivateTableRow(row->item, page_.cells_by_row[row->item]);
  } else {
    page_.rows.push_back({.item = tags_.Create_table_row_tags(),
                          .number = record.row,
                          .first_field = record.reading_order});
  }
  progress_.last_row = record.row;
}

// With several tables on the page a row number is ambiguous, and the first field names the row.
const TableTagger::TableRowItem* TableTagger::FindSplitRow(const AccessFieldInfo& record) const {
  if (!progress_.split || page_.header_rows == 0) return nullptr;
  const auto found = std::ranges::find_if(page_.rows, [&](const TableRowItem& row) {
    return page_.header_rows == 1 ? row.number == record.row && row.number != 0
                                  : row.first_field == record.reading_order;
  });
  return found == page_.rows.end() ? nullptr : &*found;
}

// Skipped columns get empty cells, so that every value stands under its header.
int TableTagger::ReachColumn(const AccessFieldInfo& record, int column) {
  while (std::ssize(tags_.row_cells()) <= column) {
    const int cell = record.table_header ? tags_.Create_table_header_tags()
                     : record.row_header ? tags_.Create_row_header_tags()
                                         : tags_.Create_table_cell_tags();
    page_.cells_by_row[tags_.row()].push_back(cell);
  }
  return tags_.CellAt(column);
}

}  // namespace quillforge
