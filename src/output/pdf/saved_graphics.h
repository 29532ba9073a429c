// Keeps changes to a PDF page's graphics state inside one scope, however the scope is left.

#pragma once

#include "output/pdf/guarded.h"
#include "platform/pdf/document.h"

namespace quillforge {

class SavedGraphics {
 public:
  explicit SavedGraphics(PdfDocument& document) : document_(document) { document_.save(); }
  ~SavedGraphics() {
    Guarded("restore", [this] { document_.restore(); });
  }
  SavedGraphics(const SavedGraphics&) = delete;
  SavedGraphics& operator=(const SavedGraphics&) = delete;

 private:
  PdfDocument& document_;
};

}  // namespace quillforge
