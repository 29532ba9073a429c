// The table items of a tagged document: Table, then THead or TBody, then TR, then TH or TD.
//
// This class remembers which of them are open; TableTagger decides when they begin. Every item is
// begun under its own parent, whatever else was drawn in between. An id of 0 is no item, and is
// also what an operation answers after it has reported an error.

#pragma once

#include <string_view>
#include <vector>

#include "platform/pdf/document.h"

namespace quillforge {

class TableTags {
 public:
  explicit TableTags(PdfDocument& document) : document_(document) {}

  // Forgets all open items; tables are now begun in `section`.
  void ClearPageTagState(int section);

  // These three answer the open item, and begin one only when there is none.
  int Create_table_tags();
  int Create_table_head_tags();
  int Create_table_body_tags();

  // Begins a row without cells in the head or body that was asked for last.
  int Create_table_row_tags();
  // Goes on with an earlier row.
  void ActivateTableRow(int row, std::vector<int> cells);

  // These add a cell to the row. A column header has the id "<table>_<column>", by which the cells
  // below it refer to it.
  int Create_table_header_tags();
  int Create_row_header_tags();
  int Create_table_cell_tags();

  void Close_table_row_tags();
  void Close_table_head_tags();
  void Close_table_tags();

  // These only forget items, which then end with the page's section.
  void ClearTableState() { table_ = head_ = body_ = row_ = 0; }
  void ResetTableIds() { table_ = body_ = 0; }
  void ClearRowCells() { row_cells_.clear(); }

  int row() const { return row_; }
  const std::vector<int>& row_cells() const { return row_cells_; }
  // 0 when the row has no such column.
  int CellAt(int column) const;

 private:
  int Begin(std::string_view operation, int parent, std::string_view tag,
            std::string_view options = {});
  int AddCell(std::string_view operation, std::string_view tag, std::string_view header_option);
  void End(std::string_view operation, int& item);

  PdfDocument& document_;
  int table_count_ = 0;  // in the whole document
  int section_ = 0;
  int table_ = 0;
  bool has_header_row_ = false;
  int head_ = 0;
  int body_ = 0;
  int row_parent_ = 0;
  int row_ = 0;
  std::vector<int> row_cells_;
};

}  // namespace quillforge
