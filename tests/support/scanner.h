// Reads barcodes back from pictures, as the scanner of a tax authority would.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/geometry.h"

namespace quillforge::test {

struct ScannedSymbol {
  std::string format;  // "PDF417", "DataMatrix" or "QRCode"
  std::string data;
  std::string error_level;
  int degrees = 0;         // by which it is turned, clockwise
  int segment_index = -1;  // from 0; this and the count are -1 outside a sequence
  int segment_count = -1;
  std::string file_id;  // three digits for each codeword
};

struct GreyPicture {
  Size size;
  Bytes pixels;  // row by row from the top; 0 is black

  // A page (from 1) of a PDF file at 300 dots per inch; empty when there is no such page.
  static GreyPicture OfPdfPage(const std::string& pdf_path, int page);
  // A bitmap file of one bit per pixel.
  static GreyPicture OfBitmapFile(ByteView file);

  // White where `area` reaches beyond the picture.
  GreyPicture Crop(const Rect& area) const;
  // The smallest rectangle around all that is dark; empty for a blank picture.
  Rect Ink() const;

  // The one symbol that the picture shows.
  std::optional<ScannedSymbol> Scan() const;
  // Every symbol of a page, from the top down: each is found as an area of dense ink beside text.
  std::vector<ScannedSymbol> ScanAll() const;
};

}  // namespace quillforge::test
