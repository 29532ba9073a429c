// Builds the structure tree of one tagged document while its pages are drawn.
//
// The page composer says which field is being drawn (PageTagger); the field's accessibility record
// says what it is; and CTaxPDF asks, for each run and picture, how to tag it. A record stays
// current until the next one is selected, so items without an index join the field before them.
//
// Each page is a "Sect". The PageTagger operations report their errors and never throw PdfError;
// the others leave that to CTaxPDF, which owns this object and the document.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"
#include "output/pdf/access_field_info.h"
#include "output/pdf/accessibility_archive.h"
#include "output/pdf/paragraph_slots.h"
#include "output/pdf/pending_link.h"
#include "output/pdf/table_tagger.h"
#include "pages/page_tagger.h"
#include "platform/pdf/document.h"

namespace quillforge {

// How to place a run. The structure item that it belongs in has been made current.
struct RunTag {
  std::string option;  // for fit_textline; empty for plain content of the current item
  bool is_link = false;
  bool as_bullet = false;  // a bullet character is drawn in place of the run
};

class PdfTagger final : public PageTagger {
 public:
  PdfTagger(PdfDocument& document, Language language);

  // --- For the writer. All but BeginPage need an open page. ---

  void BeginPage(std::string_view title);
  void LoadFormRecords(std::string_view form_key);
  // Before the page's content is closed.
  void EndPage();

  RunTag TagRun(std::string_view run);
  // After a run that is a link; turned text has no clickable place.
  void EndLinkRun(const std::optional<LinkTextRect>& rect);

  // The option for text that stands apart from all fields. An outlined word, such as a watermark,
  // is read even among the decorations.
  std::string TagLooseText(bool outlined);

  // The option for a picture, or nothing for the picture of a list label, whose text is drawn in
  // its place.
  std::optional<std::string> TagImage(std::string_view alt_text);
  void EndImage();

  // --- For the page composer ---

  bool IsTagged() const override { return true; }
  int MapFieldIndex(std::string_view form_key, int index) override;
  void TagField(uint16_t reading_order) override;
  void EndField() override;
  void BeginPhrases() override;
  void SelectTable() override;
  void EndTableHead() override;
  void BeginTableRow() override;
  void EndTable() override;
  void OpenCell() override;
  void BeginDataPhrase() override;
  void EndDataPhrase() override;
  void SetDecorative(bool decorative) override { decorative_depth_ += decorative ? 1 : -1; }

 private:
  // The current record, and where its runs go.
  struct Field {
    AccessFieldInfo record;
    int cell = 0;
    bool cell_revisited = false;
    // Text that follows a table before the next field is read in a paragraph; see LeaveTable.
    bool after_table = false;
    int paragraph = 0;  // that paragraph, once it has had a run
  };

  enum class Phrase { kNone, kBegun, kTagged };

  struct Page {
    Page(PdfDocument& document, int section) : section(section), slots(document, section) {}

    int section;
    ParagraphSlots slots;
    const FormRecords* form = nullptr;
    std::optional<uint16_t> first_field;
    Field field;
    // The text item that selected the record is still being drawn, and whether it has had a run.
    bool item_selected_record = false;
    bool item_has_run = false;
    bool in_loop_row = false;
    Phrase phrase = Phrase::kNone;
  };

  // pdf_tagger.cpp
  void SelectRecord(uint16_t reading_order);
  void PlaceField(size_t position);
  void FillSkippedSlots(size_t position);
  bool TagsLoopRows() const;
  void LeaveTable();

  // run_tagging.cpp
  RunTag ClassifyRun(std::string_view run);
  int CellOfRun();
  RunTag ClassifySlotRun(std::string_view run);
  void EnterParagraphAfterTable();
  std::string SelectedText() const;

  PdfDocument& document_;
  Language language_;
  AccessibilityArchive archive_;
  TableTagger tables_;
  PendingLink link_;
  std::optional<Page> page_;
  int item_depth_ = 0;
  int decorative_depth_ = 0;
};

}  // namespace quillforge
