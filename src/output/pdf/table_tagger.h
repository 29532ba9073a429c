// Decides where the tables, rows and cells of a tagged document begin.
//
// There are two kinds of rows. In a fixed table the accessibility records give each field its row
// and column. A loop row is announced by the page composer, and each of its phrases fills a cell.
// A table that is still open at the end of a page goes on as a new Table on the next.

#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "output/pdf/access_field_info.h"
#include "output/pdf/table_tags.h"

namespace quillforge {

class TableTagger {
 public:
  explicit TableTagger(PdfDocument& document) : tags_(document) {}

  void BeginPage(int section);

  // Whether the field is a late value for a table that has ended, and the cell that an earlier
  // field of the same index got on this page (0 for none).
  bool RevisitsCell(const AccessFieldInfo& record) const;
  int EarlierCell(const AccessFieldInfo& record) const;

  // Begins what a field of a fixed table needs. Returns its cell, or 0 when it has none.
  int PlaceField(const AccessFieldInfo& record);
  // The cell of `column` in the open row; 0 for none.
  int CellAt(int column) const { return tags_.CellAt(column); }
  // A split table keeps its last row open until its last field has been drawn.
  void CloseSplitRow() { tags_.ClearRowCells(); }

  void EndHead();
  void BeginLoopRow();
  // The cell in the record's column or, when it names none, the next one.
  int PlaceLoopField(const AccessFieldInfo& record);
  void EndTable();
  // A data cell behind the last one of the open row.
  void OpenCell();

  bool row_has_cells() const { return !tags_.row_cells().empty(); }

 private:
  // How far the fixed table has come. It outlives the page.
  struct Progress {
    bool open = false;
    bool split = false;
    int last_row = -1;
  };

  struct TableRowItem {
    int item = 0;
    int number = -1;
    uint16_t first_field = 0;
  };

  struct Page {
    int header_rows = 0;
    std::vector<TableRowItem> rows;
    std::map<int, std::vector<int>> cells_by_row;
    std::map<std::pair<uint16_t, int>, int> cells_by_field_and_column;
  };

  void BeginHeaderRow();
  void EnterBodyRow(const AccessFieldInfo& record);
  const TableRowItem* FindSplitRow(const AccessFieldInfo& record) const;
  int ReachColumn(const AccessFieldInfo& record, int column);

  TableTags tags_;
  Progress progress_;
  Page page_;
};

}  // namespace quillforge
