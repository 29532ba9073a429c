// BarcodeKit makes PDF417, Data Matrix and QR Code symbols, one at a time:
//
//   BCSetBCType -> the other settings -> BCCreate -> BCDraw, BCSaveImage or BCSaveImageToBuffer
//
// Data is encoded byte for byte. A size that was asked for is kept: a form has room for that and
// no more. One thread uses a kit at a time.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/barcode/module_grid.h"
#include "platform/graphics/device_context.h"

namespace quillforge {

enum class Symbology { kPdf417 = 55, kQrCode = 58, kDataMatrix = 71 };

// The numbers appear in diagnostics.
enum class KitError : uint32_t {
  kNone = 0,
  kNotCreated = 0x80004005,
  kCannotWrite = 0x8007001D,
  kBadArgument = 0x80070057,
  kDoesNotFit = 0x8007007A,
};

std::string_view BCGetErrorText(KitError error);

class BarcodeKit {
 public:
  // Also puts every other setting back to its default, and forgets the symbol.
  void BCSetBCType(Symbology symbology) { *this = BarcodeKit(symbology); }
  explicit BarcodeKit(Symbology symbology = Symbology::kPdf417) : symbology_(symbology) {}

  void BCSetText(std::string_view data) { data_ = data; }

  // How the symbol looks; these may also follow BCCreate. A saved image is always opaque.
  void BCSetColorBC(ColorRef colour) { look_.colour = colour; }
  void BCSetBkMode(BackgroundMode mode) { background_ = mode; }
  void BCSetRotation(SymbolRotation rotation) { look_.rotation = rotation; }
  void BCSetBarWidthReduction(int percent) { look_.bar_reduction = percent; }  // below 0: none

  // A size of 0 is chosen by the kit.
  void BCSet_PDF417_ECLEvel(int level) { error_level_ = level; }
  void BCSet_PDF417_Rows(int rows) { rows_ = rows; }
  void BCSet_PDF417_Columns(int columns) { size_ = columns; }
  void BCSet_DM_Size(int index) { size_ = index; }  // the square sizes, 1 to 24
  void BCSet_QR_Version(int version) { size_ = version; }

  // An index, from 1, makes the symbol a segment of a macro-PDF417 sequence of at least two.
  void BCSet_PDF417_SegIndex(int index) { segment_.index = index; }
  void BCSet_PDF417_SegLast(bool last) { segment_.last = last; }
  // Each character is one codeword. There is room for ten; of more, the last ten count.
  void BCSet_PDF417_FileID(std::string_view id) { segment_.file_id = id; }
  // Every segment states the count. Without it a symbol is only good for finding out what fits.
  void BCSet_PDF417_SegCount(int count) { segment_.count = count; }

  [[nodiscard]] KitError BCCreate();

  // The symbol fills `rect`, turned further by `turn` on a device that shows its page sideways.
  [[nodiscard]] KitError BCDraw(CDC& device, const Rect& rect,
                                SymbolRotation turn = SymbolRotation::kNone) const;

  // A bitmap file: see BitmapFileOf.
  [[nodiscard]] KitError BCSaveImage(std::string_view path, Size size, int dots_per_inch) const;
  [[nodiscard]] KitError BCSaveImageToBuffer(Bytes& file, Size size, int dots_per_inch) const;

 private:
  struct Segment {
    int index = 0;
    int count = 0;
    bool last = false;
    std::string file_id;
  };

  Symbology symbology_;
  std::string data_;
  SymbolLook look_;
  BackgroundMode background_ = BackgroundMode::kTransparent;
  int error_level_ = -1;  // chosen by the kit
  int rows_ = 0;
  int size_ = 0;  // in the terms of the symbology
  Segment segment_;
  std::optional<ModuleGrid> symbol_;
};

// The square Data Matrix sizes are numbered from 1, from the smallest.
inline constexpr int kDataMatrixSizeCount = 24;

// The smallest size with a side of at least `modules`, or else the largest; 0 for 0 or less.
int DataMatrixSizeIndex(int modules);
int QrCodeVersion(int modules);

}  // namespace quillforge
