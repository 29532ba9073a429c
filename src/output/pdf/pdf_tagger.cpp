// PdfTagger: pages, and following the composer from field to field.

#include "output/pdf/pdf_tagger.h"

#include "output/pdf/guarded.h"
#include "platform/ascii.h"

namespace quillforge {

PdfTagger::PdfTagger(PdfDocument& document, Language language)
    : document_(document), language_(language), tables_(document), link_(document, language) {}

void PdfTagger::BeginPage(std::string_view title) {
  const std::string_view section_title = title.empty() ? "Page" : TrimRight(title, " \t\r\n");
  page_.emplace(document_,
                document_.begin_item("Sect", "Title=" + QuoteOptionValue(section_title)));
  tables_.BeginPage(page_->section);
}

void PdfTagger::LoadFormRecords(std::string_view form_key) {
  page_->form = &archive_.RecordsOf(form_key);
  page_->slots.InitParagraphSlots(page_->form->records().size());
}

// The tables, lists and paragraphs that are still open end with the section that holds them.
void PdfTagger::EndPage() {
  if (!page_) return;
  const int section = page_->section;
  page_.reset();
  Guarded("AddLinkAnnotation", [this] { link_.Finish(); });
  document_.end_item(section);
}

int PdfTagger::MapFieldIndex(std::string_view form_key, int index) {
  return archive_.MapFieldIndex(form_key, index);
}

void PdfTagger::TagField(uint16_t reading_order) {
  // The parts of an amount and the styled pieces of a phrase are one field, even when the first of
  // them has ended its table.
  if (item_depth_++ > 0 || !page_ || page_->phrase == Phrase::kTagged) return;
  if (reading_order != 0) Guarded(__func__, [&] { SelectRecord(reading_order); });

  if (page_->phrase != Phrase::kBegun) return;
  page_->phrase = Phrase::kTagged;
  if (page_->in_loop_row) page_->field.cell = tables_.PlaceLoopField(page_->field.record);
}

void PdfTagger::EndField() {
  if (--item_depth_ == 0 && page_) page_->item_selected_record = false;
}

void PdfTagger::SelectRecord(uint16_t reading_order) {
  const bool other_record = page_->field.record.reading_order != reading_order;
  const std::optional<size_t> position =
      page_->form ? page_->form->Find(reading_order) : std::nullopt;
  page_->field = {};
  if (position) {
    page_->field.record = page_->form->records()[*position];
    page_->item_selected_record = true;
    page_->item_has_run = false;
    PlaceField(*position);
  }
  if (other_record) link_.Finish();
}

void PdfTagger::PlaceField(size_t position) {
  Field& field = page_->field;
  if (!page_->in_loop_row && tables_.RevisitsCell(field.record)) {
    field.cell = tables_.EarlierCell(field.record);
    field.cell_revisited = field.cell != 0;
    return;
  }
  if (!page_->form->has_tables()) FillSkippedSlots(position);
  if (!page_->in_loop_row) field.cell = tables_.PlaceField(field.record);
}

// A gap between the slots of two neighbouring records stands for values that are drawn later.
void PdfTagger::FillSkippedSlots(size_t position) {
  const AccessFieldInfo& record = page_->field.record;
  if (!page_->first_field) page_->first_field = record.reading_order;
  if (position == 0 || record.reading_order < *page_->first_field) return;
  const int previous = page_->form->records()[position - 1].slot;
  if (previous > 0) page_->slots.FillParagraphSlots(previous, record.slot - previous);
}

// A form with fewer records is read as one paragraph.
bool PdfTagger::TagsLoopRows() const { return page_ && page_->slots.count() > 1; }

void PdfTagger::BeginPhrases() { SelectTable(); }

void PdfTagger::SelectTable() {
  if (!page_ || !page_->in_loop_row) return;
  page_->in_loop_row = false;
  LeaveTable();
}

// Text drawn after the rows that has no record of its own, such as the total that a table carries
// forward, is read in the paragraph of the last record's slot: not in the cell that has been
// closed, and not in that record's other roles.
void PdfTagger::LeaveTable() {
  page_->field = {.record = {.slot = page_->field.record.slot}, .after_table = true};
}

void PdfTagger::EndTableHead() {
  if (TagsLoopRows()) tables_.EndHead();
}

void PdfTagger::BeginTableRow() {
  if (!TagsLoopRows()) return;
  page_->in_loop_row = true;
  tables_.BeginLoopRow();
}

void PdfTagger::EndTable() {
  if (!TagsLoopRows()) return;
  tables_.EndTable();
  SelectTable();
}

void PdfTagger::OpenCell() {
  if (TagsLoopRows() && page_->in_loop_row) tables_.OpenCell();
}

void PdfTagger::BeginDataPhrase() {
  if (!page_) return;
  page_->phrase = Phrase::kBegun;
  // The first value of a row must not inherit a column from the head or from the row before.
  if (page_->in_loop_row && !tables_.row_has_cells()) page_->field = {};
}

void PdfTagger::EndDataPhrase() {
  if (page_) page_->phrase = Phrase::kNone;
}

}  // namespace quillforge
