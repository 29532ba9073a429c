/*
 * Works out the size of a grid cell, the margin and the page area from a sheet's size in dots.
 * ComputePageMetrics chooses the calculation for one page or for four, and both fit the grid into
 * 99% of the sheet and give the dots left over by whole-number division to the margin. The cell
 * must be set before the margin, because Grid() is computed from it. OffsetOf and Frame later
 * derive positions from the finished metrics.
 */
#include "output/print/page_metrics.h"

#include <algorithm>

#include "foundation/forms/form_desc.h"

namespace quillforge {
namespace {

constexpr double kUsableShare = 0.99;
constexpr int kEdgeClearance = 5;
constexpr int kPageClearance = 2;

constexpr int kFrameWidthsPerInch = 200;
constexpr int kFrameWidthsPerGap = 6;
constexpr int kBordersPerSheetWidth = 130;
constexpr int kBindingsPerSheetWidth = 32;

Size Usable(Size extent) {
  // A sheet of 5100 by 6600 dots leaves 5049 by 6534.
  return {Saturate(extent.width * kUsableShare), Saturate(extent.height * kUsableShare)};
}

PageMetrics OnePageMetrics(Size extent) {
  const Size usable = Usable(extent);
  PageMetrics metrics;
  metrics.cell = {usable.width / kGridColumns, usable.height / kGridRows};
  metrics.margin = {usable.width - metrics.Grid().width - kEdgeClearance,
                    usable.height - metrics.Grid().height - kEdgeClearance};
  metrics.page = {extent.width - kPageClearance, extent.height - kPageClearance};
  return metrics;
}

PageMetrics FourUpMetrics(const DeviceCaps& device) {
  const Size extent = device.extent;
  const Size usable = Usable(extent);
  PageMetrics metrics;
  // At 600 dots per inch the line is 3 dots and the gap 18. Below 200 both are 0.
  metrics.frame_width = std::max(0, device.dots_per_inch / kFrameWidthsPerInch);
  metrics.frame_gap = kFrameWidthsPerGap * metrics.frame_width;
  metrics.border = extent.width / kBordersPerSheetWidth;

  // Two pages side by side have four edges, each with a line and a gap.
  const int framing = metrics.border + 4 * (metrics.frame_width + metrics.frame_gap);
  const int binding = extent.width / kBindingsPerSheetWidth;
  metrics.cell = {(usable.width - binding - framing) / kGridColumns / 2,
                  (usable.height - framing) / kGridRows / 2};
  // The binding strip narrowed the cells but is not subtracted here, so its width ends up in the
  // left margin.
  metrics.margin = {extent.width - framing - 2 * metrics.Grid().width - kEdgeClearance,
                    extent.height - framing - 2 * metrics.Grid().height - kEdgeClearance};
  metrics.page = {(usable.width - metrics.margin.x - framing) / 2, (usable.height - framing) / 2};
  return metrics;
}

}  // namespace

Size PageMetrics::Grid() const { return {cell.width * kGridColumns, cell.height * kGridRows}; }

Point PageMetrics::OffsetOf(int quarter) const {
  const int edge = frame_width + frame_gap;
  // Counts both edges of the first page, the border and the near edge of the second: edges of 21
  // and a border of 39 make 102.
  const int past_first_frame = 3 * edge + border;
  // Expects 0 to 3: quarter 1 is top right and 2 is bottom left.
  return {quarter % 2 == 0 ? edge : past_first_frame + Grid().width,
          quarter / 2 == 0 ? edge : past_first_frame + Grid().height};
}

Rect PageMetrics::Frame() const {
  const int edge = frame_width + frame_gap;
  return {-edge, -edge, Grid().width + edge, Grid().height + edge};
}

PageMetrics ComputePageMetrics(const DeviceCaps& device, bool four_up) {
  PageMetrics metrics = four_up ? FourUpMetrics(device) : OnePageMetrics(device.extent);
  // The edge clearance can exceed what is left over: 3 spare dots less 5 give -2, which becomes 0.
  metrics.margin = {std::max(0, metrics.margin.x), std::max(0, metrics.margin.y)};
  return metrics;
}

}  // namespace quillforge
