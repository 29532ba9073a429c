/*
 * Encodes data with zint and keeps the result as a ModuleGrid, which drawing and saving work from.
 * BCCreate copies the settings into a fresh zint symbol, encodes, and copies the modules out
 * before that symbol is freed. BCDraw and the two save methods need a successful BCCreate and
 * otherwise return kNotCreated. Running out of memory throws std::bad_alloc; other failures come
 * back as a KitError.
 */
#include "platform/barcode/barcode_kit.h"

#include <fmt/format.h>
#include <zint.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <utility>

#include "platform/os/files.h"

namespace quillforge {
namespace {

constexpr size_t kMaxFileIdLength = 10;

// The position plus one is the size number that zint takes in option_2: 1 is 10 modules wide, 24
// is 144.
constexpr std::array kDataMatrixSides = {10, 12, 14, 16, 18, 20, 22, 24, 26,  32,  36,  40,
                                         44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
static_assert(kDataMatrixSides.size() == kDataMatrixSizeCount);

struct DeleteSymbol {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// zint takes the codewords of a file id as groups of three digits.
void SetFileId(zint_structapp& sequence, std::string_view id) {
  id.remove_prefix(id.size() - std::min(id.size(), kMaxFileIdLength));
  char* digits = sequence.id;
  // Unsigned, so that byte 200 is written as "200" and not as a negative number; "A" becomes
  // "065". Ten characters fill 30 of the 32 places in zint's id.
  for (const unsigned char codeword : id) digits = fmt::format_to(digits, "{:03}", codeword);
}

ModuleGrid ModulesOf(const zint_symbol& symbol) {
  ModuleGrid modules = {.size = {symbol.width, symbol.rows}};
  modules.dark.reserve(static_cast<size_t>(symbol.width) * symbol.rows);
  for (int y = 0; y < symbol.rows; ++y) {
    for (int x = 0; x < symbol.width; ++x) {
      // zint packs eight modules into a byte, lowest bit first: x = 10 is bit 2 of byte 1.
      modules.dark.push_back(symbol.encoded_data[y][x / 8] >> x % 8 & 1);
    }
  }
  return modules;
}

}  // namespace

std::string_view BCGetErrorText(KitError error) {
  switch (error) {
    case KitError::kNone:
      return "No error";
    case KitError::kNotCreated:
      return "No symbol has been created";
    case KitError::kCannotWrite:
      return "The image file cannot be written";
    case KitError::kDoesNotFit:
      return "The data does not fit the symbol";
    default:
      return "The data, a setting or the size of the picture is not valid";
  }
}

KitError BarcodeKit::BCCreate() {
  // Forgets the old symbol first, so that after a failure BCDraw cannot show the previous data.
  symbol_.reset();
  if (data_.empty()) return KitError::kBadArgument;
  if (data_.size() > ZINT_MAX_DATA_LEN) return KitError::kDoesNotFit;

  const std::unique_ptr<zint_symbol, DeleteSymbol> symbol(ZBarcode_Create());
  if (!symbol) throw std::bad_alloc();
  symbol->symbology = static_cast<int>(symbology_);
  symbol->input_mode = DATA_MODE;
  symbol->option_1 = error_level_;
  symbol->option_2 = size_;
  // Option 3 depends on the symbology. For Data Matrix, DM_SQUARE keeps zint from choosing a
  // rectangle when the size is left at 0.
  symbol->option_3 = symbology_ == Symbology::kDataMatrix ? DM_SQUARE : rows_;
  if (segment_.index > 0) {
    // A segment is marked as the last one by an index that equals the count.
    const int next = Saturate(int64_t{segment_.index} + 1);
    symbol->structapp.index = segment_.index;
    // Segment 2 without a count gets 3, so that it is not taken for the last; as the last one it
    // gets 2, whatever count was set.
    symbol->structapp.count = segment_.last ? segment_.index : std::max(segment_.count, next);
    SetFileId(symbol->structapp, segment_.file_id);
  }

  const int status =
      ZBarcode_Encode(symbol.get(), AsBytes(data_).data(), static_cast<int>(data_.size()));
  if (status == ZINT_ERROR_MEMORY) throw std::bad_alloc();
  // With a warning, zint has made a PDF417 symbol larger than it was told to.
  if (status == ZINT_ERROR_TOO_LONG || status == ZINT_WARN_INVALID_OPTION) {
    return KitError::kDoesNotFit;
  }
  // Any other warning counts as a failure too, so a symbol is kept only when zint had no
  // objection.
  if (status != 0) return KitError::kBadArgument;
  symbol_ = ModulesOf(*symbol);
  return KitError::kNone;
}

KitError BarcodeKit::BCDraw(CDC& device, const Rect& rect, SymbolRotation turn) const {
  if (!symbol_) return KitError::kNotCreated;
  SymbolLook look = look_;
  // The turn goes into a copy of the look, so the kit's own rotation stays as set.
  look.rotation = look.rotation + turn;
  const std::optional<std::vector<Rect>> bars = BarsOf(*symbol_, look, rect);
  if (!bars) return KitError::kBadArgument;
  // The background comes after the bars are worked out, so a failure paints nothing, and before
  // they are drawn, or it would cover them.
  if (background_ == BackgroundMode::kOpaque) device.FillSolidRect(rect, kRgbWhite);
  device.FillSolidRects(*bars, look_.colour);
  return KitError::kNone;
}

KitError BarcodeKit::BCSaveImage(std::string_view path, Size size, int dots_per_inch) const {
  Bytes file;
  // The image is made in memory first, so a failure there leaves the file at `path` alone.
  const KitError error = BCSaveImageToBuffer(file, size, dots_per_inch);
  if (error != KitError::kNone) return error;
  return ReplaceFile(path, file) ? KitError::kNone : KitError::kCannotWrite;
}

KitError BarcodeKit::BCSaveImageToBuffer(Bytes& file, Size size, int dots_per_inch) const {
  if (!symbol_) return KitError::kNotCreated;
  std::optional<Bytes> made = BitmapFileOf(*symbol_, look_, size, dots_per_inch);
  if (!made) return KitError::kBadArgument;
  file = std::move(*made);
  return KitError::kNone;
}

int DataMatrixSizeIndex(int modules) {
  if (modules <= 0) return 0;
  // The search leaves out the last side, so anything above 132 ends on it: 200 gives 24. 27 finds
  // 32, the tenth side, and gives 10.
  const auto side = std::lower_bound(kDataMatrixSides.begin(), kDataMatrixSides.end() - 1, modules);
  return static_cast<int>(side - kDataMatrixSides.begin()) + 1;
}

// Version v has a side of 17 + 4v modules.
int QrCodeVersion(int modules) { return modules <= 0 ? 0 : std::clamp((modules - 14) / 4, 1, 40); }

}  // namespace quillforge
