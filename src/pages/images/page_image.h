// CPageImage is one picture that pages show: loaded once, then drawn any number of times on a
// device or in a PDF document.
//
// It owns a copy of its pixels, and belongs to the thread that composes the pages of one return.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/images/dib.h"
#include "pages/draw_target.h"
#include "pages/images/masked_bitmap.h"
#include "pages/return_view.h"

namespace quillforge {

// A bitmap of the resource library, and how it is drawn.
struct ResourceBitmap {
  int id = 0;
  bool masked = true;  // a screen leaves the transparent colour out
  ColorRef transparent = kRgbWhite;
  double scale_x = 1;
  double scale_y = 1;
};

class CPageImage {
 public:
  // `rotated` prepares the picture for a page that a device draws sideways.
  bool LoadResourceBitmap(const ResourceBitmap& resource, bool rotated = false);
  // The name of a MemoryImage, or else a path. A file that exists counts as loaded whatever it
  // holds, but only a sound BMP file draws anything.
  bool LoadSource(std::string_view name, bool rotated = false);
  bool loaded() const { return loaded_; }

  // Without colour a picture goes into a document in grey.
  void SetColour(bool colour) { colour_ = colour; }

  // False when nothing is loaded.
  bool Draw(const GraphicPlacement& place, DrawTarget& target);

  // The name under which the picture is cached. Resetting it unloads the picture.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  void ResetName() { *this = CPageImage(); }

  // A document keeps the picture after its first placement. Call this before drawing in another.
  void ResetPdfImage() { pdf_image_.reset(); }

  // A quarter turn counter-clockwise.
  static CBitmap RotateBitmap(const CBitmap& source);
  // The picture of a BMP file, from its bytes or its path.
  static std::optional<CBitmap> SectionFromMemory(ByteView file);
  static std::optional<CBitmap> SectionFromFile(std::string_view path);

 private:
  bool ReadSource(std::string_view name);
  Size DrawnSize(const GraphicPlacement& place, Size pixels) const;
  double PdfScale(const GraphicPlacement& place) const;
  void DrawOnDevice(const GraphicPlacement& place, CDC& device);
  void PlaceInPdf(const GraphicPlacement& place, DrawTarget& document);

  std::string name_;
  bool loaded_ = false;
  bool from_source_ = false;
  bool rotated_ = false;
  bool colour_ = true;
  ResourceBitmap resource_;
  CDib dib_;                             // upright
  std::optional<CMaskedBitmap> bitmap_;  // as a device takes it; made on first need
  std::optional<int> pdf_image_;
};

}  // namespace quillforge
