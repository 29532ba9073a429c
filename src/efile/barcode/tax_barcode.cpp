/*
 * Holds what the barcodes of one return share, from setup to output. Reset fills the category
 * limits and fixes the time for the file ids. Once a symbol stands in kit_, FinishSymbol sends it
 * to a picture, file or device, and KitFailure traces any kit error and reduces it to one result.
 */
#include "efile/barcode/tax_barcode.h"

#include <fmt/format.h>

#include "efile/barcode/authority_library.h"
#include "foundation/diagnostics.h"
#include "platform/os/clock.h"

namespace quillforge {
namespace {

constexpr int kDotsPerInch = 300;

// A bitmap has one pixel more than the rectangle's extent, in both directions.
Size PixelsOf(const Rect& area) { return {area.width() + 1, area.height() + 1}; }

}  // namespace

TaxBarcode::TaxBarcode(BarcodeReturn& owner) : owner_(owner) {}

// Runs before the members are destroyed, so the libraries still exist when their contents are
// released.
TaxBarcode::~TaxBarcode() { Close(); }

eTaxBCErr_t TaxBarcode::Reset(TaxType /*type*/, int /*tax_year*/) {
  constexpr Limits kFederal = {.most_bytes = 1753, .split_mode = 1};
  constexpr Limits kContinued = {.most_bytes = 1708, .split_mode = 1};
  constexpr Limits kSingle = {.most_bytes = 1708, .split_mode = 0};
  constexpr Limits kAuthority = {.most_bytes = 0, .split_mode = 2};
  constexpr Limits kEmpty = {.most_bytes = 1708, .split_mode = 3};
  // Entries stand in the order of the category numbers; the third, for the template, allows 512000
  // bytes.
  limits_ = {kFederal,   kAuthority, {.most_bytes = 512000, .split_mode = 1},
             kContinued, kSingle,    kEmpty,
             kEmpty,     kEmpty,     kEmpty,
             kAuthority, kFederal};
  TimeOfReturn();
  return eTaxBCErr_t::TaxBC_OK;
}

const std::string& TaxBarcode::TimeOfReturn() {
  if (time_.empty()) {
    const CalendarTime now = LocalTime(CurrentTime());
    time_ = fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
  }
  return time_;
}

void TaxBarcode::SetFieldsBuffer(ByteView fields) { fields_ = fields; }

void TaxBarcode::ClearData() {
  categories_ = {};
  federal_copy_.clear();
  template_copy_.clear();
  plans_ = {};
  sequence_ = {};
  time_.clear();
  for (QuebecDocument* document : {&tp1_, &co17_}) {
    // The handle is released while its library is still held, then set to 0 so that a second
    // ClearData, such as the destructor's, does not release it again.
    if (document->content != 0 && document->library) document->library->Release(document->content);
    document->content = 0;
    document->text.reset();
  }
}

eTaxBCErr_t TaxBarcode::KitFailure(std::string_view operation, KitError error) {
  DebugTrace("%s [%u] [%s]", operation, static_cast<uint32_t>(error), BCGetErrorText(error));
  return eTaxBCErr_t::TaxBC_Other_Error;
}

eTaxBCErr_t TaxBarcode::FinishSymbol(const SymbolOutput& output, std::string_view operation) {
  KitError error = KitError::kNone;
  if (output.picture) {
    // Emptied first, so that a failed save leaves no earlier picture behind.
    output.picture->reset();
    Bytes file;
    // An area 299 units wide gives 300 pixels, one inch at this resolution.
    error = kit_.BCSaveImageToBuffer(file, PixelsOf(output.area), kDotsPerInch);
    if (error == KitError::kNone) output.picture->emplace(std::move(file));
  } else if (!output.file.empty()) {
    error = kit_.BCSaveImage(output.file, PixelsOf(output.area), kDotsPerInch);
  } else if (output.device) {
    error = kit_.BCDraw(*output.device, output.area);
  }
  return error == KitError::kNone ? eTaxBCErr_t::TaxBC_OK : KitFailure(operation, error);
}

}  // namespace quillforge
