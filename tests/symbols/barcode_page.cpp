/*
 * Turns what a test drew into grey pictures for the scanner; on a canvas, each pixel that is not
 * exactly white becomes black.
 */
#include "tests/symbols/barcode_page.h"

namespace quillforge::test {

GreyPicture Canvas::Grey() const {
  GreyPicture picture = {.size = bitmap.size()};
  for (const ColorRef pixel : bitmap.Pixels())
    picture.pixels.push_back(pixel == kRgbWhite ? 0xFF : 0);
  return picture;
}

std::optional<ScannedSymbol> ScanPicture(const DrawnGraphic& graphic) {
  return GreyPicture::OfBitmapFile(graphic.memory_file).Scan();
}

}  // namespace quillforge::test
