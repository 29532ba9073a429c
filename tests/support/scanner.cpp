/*
 * Turns a PDF page or a one-bit bitmap into a picture of one grey byte per pixel and reads its
 * barcodes with ZXing. Scan() cuts the picture down to its ink, puts a light margin around it and
 * reads one symbol. ScanAll() first splits a page into areas of dense ink and hands a crop of each
 * to Scan(). A pixel counts as dark below 0x80.
 */
#include "tests/support/scanner.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <sstream>

#include "foundation/byte_reader.h"
#include "tests/support/files.h"
#include "tests/support/tools.h"

namespace quillforge::test {

GreyPicture GreyPicture::OfPdfPage(const std::string& pdf_path, int page) {
  const TempFolder folder;
  const std::string number = std::to_string(page);
  // With -singlefile the tool adds no page number to the name, so the output is always page.pgm.
  RunTool({"pdftoppm", "-gray", "-r", "300", "-f", number, "-l", number, "-singlefile", pdf_path,
           folder.PathOf("page")});
  const std::string file = ReadFile(folder.PathOf("page.pgm"));

  GreyPicture picture;
  std::string magic;
  std::istringstream(file.substr(0, 20)) >> magic >> picture.size.width >> picture.size.height;
  // The pixels are the tail of the file, so the exact length of the header does not matter. A page
  // of 2550 x 3300 takes the last 8,415,000 bytes.
  picture.pixels.assign(file.end() - picture.size.width * picture.size.height, file.end());
  return picture;
}

GreyPicture GreyPicture::OfBitmapFile(ByteView file) {
  const ByteReader headers(file);
  if (!AsText(file).starts_with("BM") || headers.At(28).U16() != 1) return {};
  GreyPicture picture = {.size = {headers.At(18).I32(), headers.At(22).I32()}};
  // Rows are padded to whole groups of four bytes: 33 pixels take (33 + 31) / 32 * 4 = 8 bytes.
  const size_t stride = (picture.size.width + 31) / 32 * 4;
  // The two palette entries follow 14 + 40 bytes of headers and take four bytes each. The first
  // byte of each serves as its grey.
  const uint8_t greys[] = {headers.At(54).U8(), headers.At(58).U8()};
  // The file stores the bottom row first, so reading from the last stored row puts the top row
  // first in the picture.
  for (int y = picture.size.height - 1; y >= 0; --y) {
    const ByteView row = headers.At(headers.At(10).U32() + y * stride).Take(stride);
    for (int x = 0; x < picture.size.width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
      picture.pixels.push_back(greys[row[x / 8] >> (7 - x % 8) & 1]);
    }
  }
  return picture;
}

GreyPicture GreyPicture::Crop(const Rect& area) const {
  GreyPicture part = {.size = {area.width(), area.height()}};
  part.pixels.reserve(area.width() * area.height());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const bool inside = x >= 0 && x < size.width && y >= 0 && y < size.height;
      part.pixels.push_back(inside ? pixels[y * size.width + x] : 0xFF);
    }
  }
  return part;
}

Rect GreyPicture::Ink() const {
  // Starts inside out, so that the first dark pixel sets every side. Right and bottom are
  // exclusive: a single dark pixel at 3,5 gives 3,5 to 4,6.
  Rect ink = {.left = size.width, .top = size.height};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (pixels[y * size.width + x] >= 0x80) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  // Any dark pixel makes the right side at least 1, so 0 means a blank picture.
  return ink.right == 0 ? Rect{} : ink;
}

std::optional<ScannedSymbol> GreyPicture::Scan() const {
  constexpr int kQuietZone = 40;
  const Rect ink = Ink();
  if (ink.empty()) return std::nullopt;
  // Crop() supplies white beyond the picture, so a symbol that touches the edge gets its quiet
  // zone too.
  const GreyPicture framed = Crop({ink.left - kQuietZone, ink.top - kQuietZone,
                                   ink.right + kQuietZone, ink.bottom + kQuietZone});

  using ZXing::BarcodeFormat;
  const auto hints = ZXing::DecodeHints().setFormats(BarcodeFormat::PDF417 | BarcodeFormat::QRCode |
                                                     BarcodeFormat::DataMatrix);
  const ZXing::Result result = ZXing::ReadBarcode(
      {framed.pixels.data(), framed.size.width, framed.size.height, ZXing::ImageFormat::Lum},
      hints);
  if (!result.isValid()) return std::nullopt;
  return ScannedSymbol{.format = ZXing::ToString(result.format()),
                       .data = std::string(AsText(result.bytes())),
                       .error_level = result.ecLevel(),
                       .degrees = (result.orientation() + 360) % 360,
                       .segment_index = result.sequenceIndex(),
                       .segment_count = result.sequenceSize(),
                       .file_id = result.sequenceId()};
}

// Text is never this dense over a cell, nor are its dense parts this large.
std::vector<ScannedSymbol> GreyPicture::ScanAll() const {
  constexpr int kCell = 16;
  // A cell has 256 pixels, so it is dense from 39 dark ones on (38.4 rounded up).
  constexpr int kDensePercent = 15;
  constexpr int kSmallestSide = 6;  // cells
  const Size cells = {(size.width + kCell - 1) / kCell, (size.height + kCell - 1) / kCell};
  std::vector<int> dark(static_cast<size_t>(cells.width) * cells.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (pixels[y * size.width + x] < 0x80) ++dark[y / kCell * cells.width + x / kCell];
    }
  }

  const auto dense = [&](size_t cell) { return dark[cell] * 100 >= kDensePercent * kCell * kCell; };

  std::vector<ScannedSymbol> symbols;
  std::vector<bool> seen(dark.size());
  // Flood fill over the dense cells that touch by a side. Starts are tried row by row, so symbols
  // come out in the order of their topmost cells, from the left within a row.
  for (size_t start = 0; start < dark.size(); ++start) {
    if (seen[start] || !dense(start)) continue;
    Rect area = {cells.width, cells.height, 0, 0};
    std::vector<size_t> todo = {start};
    seen[start] = true;
    while (!todo.empty()) {
      const int x = static_cast<int>(todo.back() % cells.width);
      const int y = static_cast<int>(todo.back() / cells.width);
      todo.pop_back();
      area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
              std::max(area.bottom, y + 1)};
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= cells.width || ny >= cells.height) continue;
        const size_t next = static_cast<size_t>(ny) * cells.width + nx;
        if (seen[next] || !dense(next)) continue;
        // Marked when queued, not when visited, so that no cell is queued twice.
        seen[next] = true;
        todo.push_back(next);
      }
    }
    if (area.width() < kSmallestSide || area.height() < kSmallestSide) continue;
    // One more cell on each side takes in edges of the symbol too thin to make their cells dense.
    // Cells 10 to 20 become pixels 144 to 336.
    const Rect pixels_area = {(area.left - 1) * kCell, (area.top - 1) * kCell,
                              (area.right + 1) * kCell, (area.bottom + 1) * kCell};
    // A dense area that does not decode, such as a dark picture, is left out.
    if (std::optional<ScannedSymbol> symbol = Crop(pixels_area).Scan()) {
      symbols.push_back(std::move(*symbol));
    }
  }
  return symbols;
}

}  // namespace quillforge::test
