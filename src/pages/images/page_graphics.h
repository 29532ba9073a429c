// PageGraphics places the named pictures of one return, and keeps those that it has loaded.
//
// The return owns it, and one thread uses it at a time.

#pragma once

#include <cstddef>
#include <vector>

#include "pages/draw_target.h"
#include "pages/images/graphic_table.h"
#include "pages/images/page_image.h"
#include "pages/return_view.h"

namespace quillforge {

class PageGraphics {
 public:
  // Further pictures are loaded anew for each placement.
  static constexpr size_t kCacheSlots = 150;

  // Whether the picture was found. A viewer's page shows pictures of the graphic table only.
  bool DrawGraphic(const GraphicPlacement& graphic, const GraphicFilter& filter,
                   DrawTarget& target);

  // Call this before drawing in another document.
  void ResetPdfImages();

 private:
  struct Slot {
    ImageSource source;  // a name means something else, or may be refused, in another source
    CPageImage image;
  };

  std::vector<Slot> slots_;
};

}  // namespace quillforge
