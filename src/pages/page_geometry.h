// Where a form's coordinates fall on the target.
//
// Form units are thousandths of an inch; device units are the target's own. Every step of a
// conversion truncates towards zero and saturates, so any number from a data file is safe.

#pragma once

#include "pages/page_items.h"
#include "platform/geometry.h"

namespace quillforge {

inline constexpr int kFullScale = 1000;  // per mille

// The printer dots in a cell of the grid; form graphics and pictures are measured in them.
inline constexpr Size kCellDots = {25, 50};

// What all pages of a job share, in device units.
struct OutputGeometry {
  Size device;           // an upright page
  Size printable;        // all that a printer can reach, which forms with a layout item use
  Size cell;             // of the character grid
  int destination = -1;  // whose name the header lines carry; -1 for none
  bool tinted = false;   // pages take the tint of their form's family
};

// The page of a PDF document and of the viewer.
inline constexpr Size kDocumentDevice = {.width = 49453, .height = 64000};
inline constexpr OutputGeometry kDocumentGeometry = {
    .device = kDocumentDevice, .printable = kDocumentDevice, .cell = {520, 1032}};

// The extents and the scales are never 0.
struct PageGeometry {
  // Form units.
  Size paper;  // upright
  Size page;   // as drawn: turned for a landscape layout that the device does not turn

  // Device units.
  Size device;
  Size cell;                // as the job gave it
  Size grid_cell;           // the device divided by this page's rows and columns
  Point margin;             // around a page on a screen; 0 elsewhere
  int indent = 0;           // the part of that margin, on either side, that is shown as paper
  int barcode_extent = 0;   // the device height that stands for 11 inches on a barcode page
  int baseline_offset = 0;  // from the bottom of a grid row to its text
  int thin_line = 1;
  int normal_line = 1;

  int rows = 0;
  int columns = 0;
  // A landscape page on a printer: what is mapped is then turned to the left.
  bool rotated = false;

  // What the phrases set: (position + offset) * scale + origin.
  Point offset;
  Point scale = {kFullScale, kFullScale};
  Point origin;

  // The factor for fonts, which cannot take two scales.
  double font_scale() const { return (static_cast<double>(scale.x) + scale.y) / (2 * kFullScale); }

  // Form to device. These are never negative.
  int MapX(int64_t x) const { return MapXAt(x, offset.x); }
  int MapY(int64_t y) const { return MapYAt(y, offset.y); }
  int MapXAt(int64_t x, int dx) const;
  int MapYAt(int64_t y, int dy) const;
  // These keep their sign.
  int MapXNoOffset(int x) const;
  int MapYNoOffset(int y) const;
  int MapLengthX(int length) const;
  int MapLengthY(int length) const;

  // From what was mapped to what the target takes: they differ on a rotated page.
  Point Turn(Point mapped) const;
  Rect Turn(const Rect& mapped) const;
  // Mapped and turned.
  Point ToDevice(Point point) const;
  Rect ToDevice(const Box& box) const;

  // The top left corner of the grid's cell in column x and row y. A grid is never turned.
  Point GridCorner(Point cell_place) const;

  // Device to form.
  int UnmapX(int x) const;
  int UnmapY(int y) const;
  int UnmapXNoOffset(int x) const;
  int UnmapYNoOffset(int y) const;
  int UnmapLengthX(int length) const;
  int UnmapLengthY(int length) const;
  // The form position of a column's left edge and of a row's bottom edge.
  int GridColumnToX(int column) const;
  int GridRowToY(int row) const;
};

}  // namespace quillforge
