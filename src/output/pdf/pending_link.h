// A web link whose address is being collected from the runs that spell it out. Operations may
// throw PdfError.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tax_types.h"
#include "platform/pdf/document.h"

namespace quillforge {

// Where a run stands, in points: the start of its baseline and its width.
struct LinkTextRect {
  double x = 0;
  double y = 0;
  double width = 0;
};

class PendingLink {
 public:
  PendingLink(PdfDocument& document, Language language)
      : document_(document), language_(language) {}

  bool is_open() const { return item_ != 0; }

  // Makes the Link item current for the run; the first run begins it under the current item.
  void AddRun(std::string_view run);
  // Makes the place of the run just drawn clickable.
  void AddRect(const LinkTextRect& rect) { rects_.push_back(rect); }
  // Whether the address has come to its end, as that of a web page does.
  bool is_complete() const { return complete_; }

  // Annotates and ends the link, if one is open. Its page must still be open.
  void Finish();

 private:
  void AddLinkAnnotation(const std::vector<LinkTextRect>& rects, std::string_view url);

  PdfDocument& document_;
  Language language_;
  int item_ = 0;
  std::string text_;
  std::vector<LinkTextRect> rects_;
  bool complete_ = false;
};

}  // namespace quillforge
