/*
 * Begins and ends the structure items of one table at a time: Table, then THead or TBody, then TR,
 * then cells. An id of 0 stands for an item that is not open or could not be begun. Table, head
 * and body are reused while open, but each call for a row or cell begins a new one. Callers work
 * from the outside in, because every item goes under a parent id stored by an earlier step.
 */
#include "output/pdf/table_tags.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "output/pdf/guarded.h"

namespace quillforge {

void TableTags::ClearPageTagState(int section) {
  section_ = section;
  ClearRowCells();
  ClearTableState();
}

int TableTags::Create_table_tags() {
  if (table_ == 0) {
    table_ = Begin(__func__, section_, "Table");
    head_ = 0;
    has_header_row_ = false;
    ++table_count_;
  }
  return table_;
}

int TableTags::Create_table_head_tags() {
  if (head_ == 0) head_ = Begin(__func__, table_, "THead");
  // Rows go under whichever of head and body was asked for last, even if it was already open.
  return row_parent_ = head_;
}

int TableTags::Create_table_body_tags() {
  if (body_ == 0) body_ = Begin(__func__, table_, "TBody");
  return row_parent_ = body_;
}

int TableTags::Create_table_row_tags() {
  ClearRowCells();
  return row_ = Begin(__func__, row_parent_, "TR");
}

void TableTags::ActivateTableRow(int row, std::vector<int> cells) {
  row_ = row;
  // New cells continue after these: with three cells handed in, the next one becomes column 3.
  row_cells_ = std::move(cells);
}

int TableTags::Create_table_header_tags() {
  has_header_row_ = true;
  return AddCell(__func__, "TH", "id");
}

int TableTags::Create_row_header_tags() { return AddCell(__func__, "TH", "scope=row headers"); }

int TableTags::Create_table_cell_tags() {
  // In table 2, the second header cell gets id=2_1 and the data cell below it headers=2_1, which
  // ties the two together.
  return AddCell(__func__, "TD", has_header_row_ ? "headers" : "");
}

void TableTags::Close_table_row_tags() {
  ClearRowCells();
  End(__func__, row_);
}

void TableTags::Close_table_head_tags() {
  if (!row_cells_.empty()) Close_table_row_tags();
  End(__func__, head_);
}

void TableTags::Close_table_tags() {
  Close_table_head_tags();
  End(__func__, body_);
  End(__func__, table_);
  ClearTableState();
}

int TableTags::CellAt(int column) const {
  // A cell that could not be begun also gives 0, just like a column outside the row.
  return column >= 0 && column < std::ssize(row_cells_) ? row_cells_[column] : 0;
}

int TableTags::Begin(std::string_view operation, int parent, std::string_view tag,
                     std::string_view options) {
  return GuardedOr(operation, 0, [&] {
    document_.activate_item(parent);
    return document_.begin_item(tag, options);
  });
}

// A cell that could not be begun keeps its place, so that the others keep their columns.
int TableTags::AddCell(std::string_view operation, std::string_view tag,
                       std::string_view header_option) {
  const std::string options = header_option.empty() ? std::string()
                                                    : fmt::format("{}={}_{}", header_option,
                                                                  table_count_, row_cells_.size());
  return row_cells_.emplace_back(Begin(operation, row_, tag, options));
}

// Ending an item ends all that it contains.
void TableTags::End(std::string_view operation, int& item) {
  // The id is cleared first, so a failed or repeated call never ends the same item twice.
  const int id = std::exchange(item, 0);
  if (id != 0) Guarded(operation, [&] { document_.end_item(id); });
}

}  // namespace quillforge
