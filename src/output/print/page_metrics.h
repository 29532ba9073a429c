// Where the pages of a return go on a printer's sheet: one to a sheet, or four in framed quarters.
// All lengths are the printer's dots.

#pragma once

#include "platform/geometry.h"
#include "platform/graphics/device_context.h"

namespace quillforge {

struct PageMetrics {
  Point margin;
  Size cell;  // of the character grid
  Size page;  // what a form with a layout item may fill

  // All 0 with one page to a sheet.
  int frame_width = 0;
  int frame_gap = 0;  // between a page and its frame
  int border = 0;     // between neighbouring frames

  Size Grid() const;

  // The top left corner of a page, counted from the margin. Quarters run across, then down.
  Point OffsetOf(int quarter) const;

  // The middle of the frame's line, counted from the top left corner of its page.
  Rect Frame() const;
};

PageMetrics ComputePageMetrics(const DeviceCaps& device, bool four_up);

}  // namespace quillforge
