#include "engine/queue/interpreter.h"

#include "engine/layout/form_loader.h"
#include "engine/layout/header_fields.h"
#include "engine/layout/letter_file.h"
#include "engine/layout/phrase_page.h"
#include "engine/letters/client_letter.h"
#include "engine/queue/barcode_pages.h"

namespace quillforge {

QueueInterpreter::QueueInterpreter(Layout& layout, ByteView queue, size_t start)
    : layout_(layout),
      queue_(queue),
      reader_(queue, start, layout.tax_return.client.queue_version) {}

void QueueInterpreter::InterpretPrintQueue() {
  ResetFormState(layout_);
  while (!layout_.pages.full()) {
    const std::optional<QueueRecord> record = reader_.Next();
    if (!record || record->code == RecordCode::kEndOfQueue) break;
    CarryOut(*record);
  }
  if (reader_.cut()) layout_.log.LogPrintError("", PrintError::kCutRecord);
  EndForm();
  ResetFormState(layout_);
}

void QueueInterpreter::CarryOut(const QueueRecord& record) {
  if (IsFieldRecord(record.code)) return fields_.PutField(record);
  switch (record.code) {
    case RecordCode::kPadding:
    case RecordCode::kNoOperation:
    case RecordCode::kRowNumber:
      return;
    case RecordCode::kSuppressNextField:
      return fields_.SetFieldSuppressed(true);
    case RecordCode::kOpenTable:
      tables_.CloseTable();
      return tables_.OpenTable(record.table);
    case RecordCode::kCloseTable:
      return tables_.CloseTable();
    case RecordCode::kTablePageBreak:
      return tables_.TablePageBreak();
    case RecordCode::kFormStart:
      EndForm();
      return StartForm(record.form);
    case RecordCode::kFormEnd:
      // Only an end of its own gives a form the pages of its barcodes.
      if (form_open_) AddBarcodePages(layout_, tables_);
      return EndForm();
    default:
      layout_.log.LogPrintError("Garbage in PQ", PrintError::kGarbage);
      layout_.log.WritePrintLog(queue_.subspan(record.offset));
  }
}

void QueueInterpreter::StartForm(const FormStart& start) {
  LoadBlankForm(layout_, start, reader_);
  form_open_ = true;
  PrepareBarcodeChunks(layout_);
}

void QueueInterpreter::EndForm() {
  if (!form_open_) return;
  switch (layout_.form.type) {
    case LayoutType::kGrid:
      WriteHeaderFields(layout_, SectionType::kFullPage, layout_.blank.grid);
      layout_.pages.WriteRows(Flush::kYes, layout_.blank.grid, SectionType::kFullPage);
      break;
    case LayoutType::kTable:
      tables_.CloseTable();
      tables_.SwitchSection(SectionType::kPageFoot);
      EndXmlPage(layout_);
      break;
    case LayoutType::kLetterFile:
      EndGridLetterPage(layout_);
      break;
    case LayoutType::kClientLetter:
      if (!layout_.form.suppressed) cPrtlet(layout_).PrintLetter();
      EndXmlPage(layout_);
      break;
    case LayoutType::kGlobals:
    case LayoutType::kUnknown:
      break;
  }
  form_open_ = false;
}

}  // namespace quillforge
