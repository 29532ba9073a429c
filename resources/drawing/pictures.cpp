#include "resources/drawing/pictures.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/barcode/barcode_kit.h"
#include "resources/drawing/sketch.h"

namespace quillforge {
namespace {

constexpr std::string_view kKeyPrefix = "IDB_QKEY_";
constexpr std::string_view kWatermarkPattern = "IDB_WATERMARK_PATTERN";

// A placeholder must never scan as the data of a return.
constexpr std::string_view kPlaceholderText = "This is a placeholder and holds no tax data.";

constexpr ImageRow kLibraryOnlyRows[] = {
    {379, "IDB_LOGO_PRO", "", {265, 60}, {"Zarmo Pro"}},
    {511, "IDB_LOGO_PRO_BIG", "", {530, 120}, {"Zarmo Pro"}},
    {608, "IDB_LOGO_TOVEX_OTHER", "", {265, 125}, {"Tovex"}},
    {609, "IDB_LOGO_SORVELIN_OTHER", "", {550, 115}, {"Sorvelin"}},
    {614, "IDB_LOGO_TOVEX_OTHER2", "", {265, 125}, {"Tovex"}},
    {662, kWatermarkPattern, "", {8, 8}},
    {9994, "IDB_LOGO_PLAIN_BIG", "", {400, 120}, {"Zarmo"}},
    {9995, "IDB_LOGO_PLAIN", "", {200, 60}, {"Zarmo"}},
};

CDib DrawSymbol(BarcodeKit kit, std::string_view text, Size size) {
  constexpr int kDotsPerInch = 100;
  kit.BCSetText(text);
  Bytes file;
  CDib picture;
  if (kit.BCCreate() == KitError::kNone &&
      kit.BCSaveImageToBuffer(file, size, kDotsPerInch) == KitError::kNone) {
    picture.SetFileBytes(file);
  }
  return picture;
}

// Beside "U931_ZZ_85575149" stands all of it, beside "1W_X0A1_KWN" only the software code.
CDib DrawKey(std::string_view key, Size size) {
  const std::vector<std::string_view> parts = Split(key, "_");
  const std::string text =
      parts.at(1) == "ZZ" ? ReplaceAll(key, "_", " ") : std::string(parts.at(1));
  // One pixel for each module, and one all around as the quiet zone.
  BarcodeKit kit(Symbology::kDataMatrix);
  kit.BCSet_DM_Size(DataMatrixSizeIndex(size.width - 2));
  return DrawSymbol(kit, text, size);
}

// Many rows, so that the symbol is as high as a real one.
BarcodeKit TallPdf417() {
  BarcodeKit kit(Symbology::kPdf417);
  kit.BCSet_PDF417_Columns(7);
  kit.BCSet_PDF417_Rows(33);
  return kit;
}

// One dot in four.
CDib DrawLightDither(Size size) {
  Bytes dots;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) dots.push_back((x + 2 * y) % 4 == 0);
  }
  return CDib::FromIndexes(size, {{kRgbWhite, kRgbBlack}}, dots);
}

// A logo without an alternative text shows the end of its name.
CDib DrawWordMark(const ImageRow& row) {
  const std::string_view words = row.alt_text.english;
  Sketch sketch(row.size);
  sketch.Words(words.empty() ? Split(row.resource_name, "_").back() : words, 0.84);
  return sketch.Finish(kRgbBlack, kRgbWhite);
}

CDib DrawByName(const ImageRow& row) {
  const std::string_view name = row.resource_name;
  if (name.starts_with(kKeyPrefix)) return DrawKey(name.substr(kKeyPrefix.size()), row.size);
  if (name == kWatermarkPattern) return DrawLightDither(row.size);
  if (name == "IDB_PDF417_FED") return DrawSymbol(TallPdf417(), kPlaceholderText, row.size);
  if (name == "IDB_QRCODE") {
    return DrawSymbol(BarcodeKit(Symbology::kQrCode), kPlaceholderText, row.size);
  }
  if (name == "IDB_DATAMATRIX_BIG") {
    return DrawSymbol(BarcodeKit(Symbology::kDataMatrix), kPlaceholderText, row.size);
  }
  const std::optional<CDib> shape = DrawShape(row);
  return shape ? *shape : DrawWordMark(row);
}

}  // namespace

std::span<const ImageRow> LibraryOnlyRows() { return kLibraryOnlyRows; }

CDib DrawPicture(const ImageRow& row) {
  CDib picture = DrawByName(row);
  if (picture.GetSize() != row.size) {
    throw std::runtime_error(fmt::format("cannot draw {}", row.resource_name));
  }
  return picture;
}

}  // namespace quillforge
