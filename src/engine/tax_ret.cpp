#include "engine/tax_ret.h"

#include "engine/layout/page_order.h"
#include "engine/queue/interpreter.h"
#include "foundation/settings.h"

namespace quillforge {

CTaxRet::CTaxRet() = default;

CTaxRet::~CTaxRet() = default;

void CTaxRet::Init(const ReturnOptions& options) {
  // A return that prints selected pages is its own parent, and so keeps its own copy kind.
  const int copy_kind = options.selected_pages ? data_.options.copy_kind : options.copy_kind;
  data_.options = options;
  data_.options.copy_kind = copy_kind;
  if (!initialised_) InitOnce();
}

void CTaxRet::InitOnce() {
  data_.forms_year = GetLatestSystemFileYear(data_.tax_year, data_.tax_type);
  MakeBarcode();
  initialised_ = true;
}

bool CTaxRet::Load(const ReturnInputs& inputs) {
  Release();
  if (!initialised_) return false;

  data_.inputs = inputs;
  ParseClientBlock();
  data_.paragraphs = ParagraphMap(inputs.paragraphs);
  ExpandPrintQueue(inputs.queue);
  if (!pages_.intact()) return false;

  SortPages();
  CountFormOccurrences(pages_.table());
  TakeWatermark();
  loaded_ = true;
  return true;
}

void CTaxRet::Release() {
  loaded_ = false;
  unit_cursor_ = 0;
  saved_ = {};
  graphics_.ResetPdfImages();
  if (barcode_) barcode_->ClearData();
  data_.inputs = {};
  data_.client.key.client = 0;
  ClearPages();
}

CTaxRet::Status CTaxRet::GetStatus() const {
  if (!initialised_) return Status::kNoReturnOpen;
  if (!pages_.has_file()) return Status::kNoFormsFile;
  return data_.tax_year == 0 ? Status::kNoTaxYear : Status::kReady;
}

void CTaxRet::ParseClientBlock() {
  data_.client =
      ClientInfoOf(ReadPrintRec(data_.inputs.queue), data_.inputs.client_number, data_.tax_type);
}

size_t CTaxRet::ExpandPrintQueue(ByteView queue) {
  data_.client_block = ReadPrintRec(queue);
  data_.extension = ReadClientExtension(queue, data_.tax_type);
  InterpretPrintQueue(queue, data_.client_block.header_size);
  return pages().size();
}

size_t CTaxRet::ExpandPrintQueueNoClient(ByteView queue) {
  data_.extension = {};
  InterpretPrintQueue(queue, 0);
  return pages().size();
}

void CTaxRet::ClearPages() {
  pages_.ClearPages();
  watermark_.clear();
  form_cache_ = {};
}

void CTaxRet::InterpretPrintQueue(ByteView queue, size_t start) {
  ClearPages();
  pages_.OpenFile();
  Layout layout = {.tax_return = data_,
                   .form = form_,
                   .log = log_,
                   .catalogue = catalogue_,
                   .pages = pages_,
                   .saved = saved_,
                   .barcode = barcode_.get()};
  QueueInterpreter(layout, queue, start).InterpretPrintQueue();
}

void CTaxRet::SortPages() {
  const auto list = SortList::ReadSortList(catalogue_.file(), data_.options.sort_list);
  if (list) list->SortPages(pages_.table());
}

void CTaxRet::TakeWatermark() {
  form_.language = data_.language();
  watermark_ = catalogue_.ExpandPrintQueueString(saved_.Watermark());
}

CTaxRet::ClientIdentity CTaxRet::GetClientKey() const {
  constexpr int kLastMember = 4095;
  const ClientKey& key = data_.client.key;
  const bool has_text =
      loaded_ && data_.tax_type == TaxType::kT1 && key.member >= 1 && key.member <= kLastMember;
  return {.key = key, .loaded = loaded_, .text = has_text ? data_.extension.client_text : ""};
}

std::string CTaxRet::GetAccountNumber(bool remove_blanks) const {
  std::string account = data_.extension.quebec_account;
  if (remove_blanks) std::erase(account, ' ');
  return account;
}

void CTaxRet::ClearSelection() {
  for (PageEntry& page : pages_.table()) page.selected = false;
}

int CTaxRet::GetLineWidth() const {
  return Saturate(int64_t{data_.geometry.cell.width} * kGridColumns * 105 / 80 + 12);
}

}  // namespace quillforge
