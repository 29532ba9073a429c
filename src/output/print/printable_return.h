// What a print job needs of the return that it prints. Pages are named by their position in the
// page table.

#pragma once

#include <span>
#include <string_view>

#include "foundation/forms/page_entry.h"
#include "pages/draw_target.h"
#include "pages/page_geometry.h"
#include "pages/tax_font.h"

namespace quillforge {

class PrintableReturn {
 public:
  virtual ~PrintableReturn() = default;

  // Sets the return up by the process-wide settings and lays its pages out. When it is its own
  // parent, it keeps the copy kind that it has.
  virtual bool Load(int copy_kind, bool own_parent) = 0;

  virtual std::span<PageEntry> pages() = 0;
  virtual CTaxFont& fonts() = 0;

  // Replaces any earlier geometry, and scales the fonts to it.
  virtual void SetOutputGeometry(const OutputGeometry& geometry) = 0;

  // False when the page could not be read back.
  virtual bool RenderPage(int page, DrawTarget& target, std::string_view printer_name,
                          bool quarter_page) = 0;
};

}  // namespace quillforge
