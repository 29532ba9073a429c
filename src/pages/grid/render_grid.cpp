// The page of a classic form: a grid of characters over the form's graphics.

#include <utility>

#include "pages/grid/grid_row.h"
#include "pages/prt_page.h"

namespace quillforge {
namespace {

// From the top of a row to the top of a picture that stands in it.
constexpr double kPictureDrop = 0.2;

}  // namespace

bool CPrtPage::RenderGrid() {
  const std::string_view grid = content_.data;
  if (grid.size() < size_t{kGridRows} * kGridColumns) return false;

  default_font_ = GridBaseFont(entry_.desc);
  DrawDecorations();

  // A printer does not turn a grid, so what the rows ask the composer for must stay upright too.
  const bool rotated = std::exchange(geometry_.rotated, false);
  const int covered_rows = content_.form_graphics.empty() ? 0 : entry_.table_value;
  // Row 0 holds the form's title.
  for (int row = 1; row < geometry_.rows; ++row) {
    GridRow(*this, row, grid.substr(static_cast<size_t>(row) * kGridColumns, geometry_.columns),
            row < covered_rows)
        .Draw();
  }
  geometry_.rotated = rotated;

  DrawFieldLayout();
  DrawWatermark();
  return true;
}

bool CPrtPage::DrawCellImage(Point cell, std::string_view name, ImageSource source) {
  const int top = Saturate((cell.y + kPictureDrop) * geometry_.grid_cell.height);
  return PlaceGraphic({.at = {geometry_.GridCorner(cell).x, top + geometry_.margin.y},
                       .name = name,
                       .source = source,
                       .anchor = ImageAnchor::kTopLeft});
}

}  // namespace quillforge
