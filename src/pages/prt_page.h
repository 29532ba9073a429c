// CPrtPage composes one page of a return on one drawing target.
//
// It turns the page's phrases and its form's layout into drawing, and offers the primitives that
// macros, grid pages and decorations are made of. They take form units (see page_items.h).
//
// A composer lives for one page, and borrows the return and the target for that time. Its methods
// stand in files by topic: set-up, shapes, text/, phrases/, grid/, decorations/, macros/.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/forms/header_field_entry.h"
#include "foundation/forms/page_entry.h"
#include "foundation/forms/section_type.h"
#include "pages/draw_target.h"
#include "pages/page_geometry.h"
#include "pages/page_items.h"
#include "pages/page_palette.h"
#include "pages/return_view.h"
#include "platform/bytes.h"

namespace quillforge {

struct TextMacroValues;
struct TextSymbol;

struct PageOptions {
  bool printing = false;      // for a printer or a PDF document, not for a screen or the viewer
  bool greyed = false;        // a preview of a page that will not be printed
  bool quarter_page = false;  // one of four on a sheet
  bool images = true;
};

// What was read back for a page, and the texts that go around it.
struct PageContent {
  std::string data;     // the phrases, or the character grid
  Bytes form_graphics;  // a grid page's boxes and rules, as printer commands
  std::vector<HeaderFieldEntry> header_fields;
  std::string left_header;
  std::string right_header;
};

// Where the phrases have got to.
struct PhrasePosition {
  int page_number = 0;  // within the form, from 1
  int table_id = 0;
  int table_count = 0;  // the tables that the form has opened so far
  int loop_row = 0;     // of the last table line, from 1
};

struct TextCursor {
  int left = 0;   // the form x of the last item that did not continue another
  int right = 0;  // the device x where the last text ended
  int end = 0;    // the form x where the last text with a background ended; macros move it too
};

// What one page macro leaves for the next.
struct MacroState {
  bool anchor_crosses = false;
  int document_status = 0;
  std::string barcode_text;
};

class CPrtPage {
 public:
  // `page_index` is a position in the return's page table, and no extent of `output` is 0.
  CPrtPage(ReturnView& tax_return, size_t page_index, DrawTarget& target,
           const OutputGeometry& output, const PageOptions& options);
  CPrtPage(const CPrtPage&) = delete;
  CPrtPage& operator=(const CPrtPage&) = delete;

  // --- The page and its surroundings ---

  ReturnView& tax_return() const { return return_; }
  DrawTarget& target() const { return target_; }
  size_t page_index() const { return page_index_; }
  const PageEntry& entry() const { return entry_; }
  const PageOptions& options() const { return options_; }

  Language GetLanguage() const { return entry_.language; }
  int GetPageKind() const { return entry_.desc.page_kind; }
  const std::string& GetFormCode() const { return entry_.form_code; }
  int GetTaxYear() const { return return_.facts().tax_year; }
  int GetProductCode() const { return return_.facts().product_code; }
  const std::string& GetLogoFile() const { return return_.facts().logo_file; }
  bool IsCopyKindTwoOrThree() const {
    return return_.facts().copy_kind == 2 || return_.facts().copy_kind == 3;
  }
  // The federal barcodes are set up for a personal return, whatever the return is.
  static constexpr TaxType GetBarcodeReturnType() { return TaxType::kT1; }
  bool IsPriorYearForm() const {
    return entry_.desc.prior_year && return_.facts().prior_year_forms;
  }
  // The year that the form shows.
  int form_year() const { return Saturate(int64_t{GetTaxYear()} - (IsPriorYearForm() ? 1 : 0)); }
  // The pages of this instance of the form.
  int CountFormPages() const;

  // A composer can draw as soon as it is made.
  static constexpr bool IsReady() { return true; }
  // Counts this page when it came without the buffers of a grid page, and answers the count.
  int CountUnpreparedPage() {
    if (entry_.phrase_page) ++unprepared_pages_;
    return unprepared_pages_;
  }

  // The page's form code, and after a "~P" record the code and language letter that it names.
  const std::string& form_key() const { return form_key_; }
  bool is_barcode_page() const { return barcode_page_; }
  // Whether amount boxes are filled white; on paper most forms leave them open or shade them.
  bool white_fill() const { return white_fill_; }

  // --- State that those who draw on the page share ---

  PageContent& content() { return content_; }
  PageGeometry& geometry() { return geometry_; }
  const PageGeometry& geometry() const { return geometry_; }
  PagePalette& palette() { return palette_; }
  PhrasePosition& position() { return position_; }
  TextCursor& text_cursor() { return cursor_; }
  MacroState& macro_state() { return macro_state_; }
  void set_default_font(std::string_view code) { default_font_ = code; }

  // --- Phrase pages ---

  // Draws content().data. A form or section that is missing ends the page, with a diagnostic.
  void Develop_XML();
  // The key is a form code and a language letter. False when the form has no layout.
  bool LoadForm(std::string_view key);
  // Draws a section of the loaded form, and enters its fields in the field registry.
  bool DrawFormSection(SectionType type, int table_id = 0, int table_count = 0, int loop_row = 0);
  // Tells the field registry where a field of the current section was drawn.
  void SetFieldRect(int field_number, const Rect& rect);
  // Opens a data cell in the table row that a tagged document has open.
  void OpenCellTag() { target_.tagger().OpenCell(); }

  // --- Grid pages ---

  // Draws content().data over content().form_graphics. False when the data is no whole grid.
  bool RenderGrid();
  // A picture in its natural size, from column x and row y on. False when none was drawn.
  bool DrawCellImage(Point cell, std::string_view name,
                     ImageSource source = ImageSource::kGraphicTable);

  // --- Decorations ---

  // Before the content: paper, form graphics, identification line and copy mark.
  void DrawDecorations();
  // After the content.
  void DrawWatermark();
  // The design overlay of content().header_fields: in grid cells on a device, or in form units.
  void DrawFieldLayout();
  void DrawFieldLayoutForm();
  // The page of the Quebec barcodes that the tax authority's library prints, as a picture that
  // covers the page. 0, or why nothing was placed.
  int DrawBarcodePage();

  // --- Primitives ---

  void DrawTextElem(const TextItem& given);
  // The same, as a part of the data field that is being drawn, if there is one.
  void DrawText(TextItem item);
  void DrawFontText(const TurnedItem& item);
  void DrawOutlinedText(const TurnedItem& item, int line_width);
  // A number without an element draws a box that names it.
  void DrawMacro(const MacroCall& call);

  void DrawLine(const Segment& segment, Pen pen, ColourIndex colour);
  void DrawHLine(const Rule& rule, Pen pen, ColourIndex colour);
  void DrawVLine(const Rule& rule, Pen pen, ColourIndex colour);
  void DrawBox(const Box& box, Pen pen, ColourIndex edge, ColourIndex fill);
  void FillRect(const Box& box, ColourIndex colour);
  void DrawImage(const ImageItem& image);
  void DrawColourTest(const Box& box);
  // Copies the target's pixels from grid row `band` on into `area` of `destination`.
  void BlitBitmap(DrawTarget& destination, const Rect& area, int band);

  // One symbol of the return's barcode object on any target: 0 when it was drawn or there was
  // nothing to draw, 1 when it failed, when the target shows no such symbol, or when the symbol
  // would not fit on the page. `chunk` counts the Quebec chunks from 1.
  int TPF1U_COR17U_Barcode(const SymbolItem& item, int chunk);
  int DatamatrixBarcode(const SymbolItem& item);
  int PDF417Barcode(const SymbolItem& item);
  int QRCodeBarcode(const SymbolItem& item);

  // The colour in which this page's target draws an index.
  ColorRef GetColour(ColourIndex colour) const { return palette_.GetColour(colour, tagged_); }
  // In form units, and in device units.
  int GetPenThickness(Pen pen) const;
  int GetPenWidth(Pen pen) const;

  // Whether a font code asks for bold, or for a data field in capitals.
  static bool FontCodeHasBold(std::string_view code);
  static bool FontCodeHasCaps(std::string_view code);

 private:
  // A text item on its way to the target.
  struct PlacedText;

  // phrases/develop.cpp. Those that answer say whether the page can go on.
  bool RunPhrase(std::string_view record);
  bool RunFormPhrase(std::string_view text);
  bool RunPageSectionPhrase(char kind);
  bool RunTablePhrase(char kind, std::string_view number);
  void RunScalePhrase(std::string_view text);
  void RunDataPhrase(char kind, std::string_view text);
  void SetDataField(std::string_view text);
  void DrawPhraseText(std::string_view text);
  bool HasLayout() const;
  // phrases/barcode_page.cpp
  int RunBarcodePhrase();

  // phrases/form_sections.cpp
  void LoadFormFieldInfo(std::string_view key);
  void RegisterSectionFields(SectionType type, int table_id, int table_count, int loop_row);

  // text/draw_text.cpp
  void DrawAmountCell(const TextItem& item);
  void DrawPlainText(const TextItem& item);
  TextMacroValues MacroValues(bool continues) const;
  std::string_view CutToField(std::string_view text, const TextItem& item) const;
  std::optional<ColorRef> DrawTextBackground(const PlacedText& placed);
  void DrawSymbol(const TextSymbol& symbol, const PlacedText& placed);
  void DrawLeader(const PlacedText& placed);
  void SelectFont(std::string_view code);

  // shapes.cpp
  void DrawHatching(const Box& box, ColourIndex colour);
  bool PlaceGraphic(GraphicPlacement graphic);

  ReturnView& return_;
  DrawTarget& target_;
  const size_t page_index_;
  const PageEntry& entry_;
  const PageOptions options_;
  const bool tagged_;
  const bool white_fill_;
  const bool barcode_form_;     // K10 or Y10, whether or not its barcodes could be drawn
  const std::string page_key_;  // in the field registry

  PageContent content_;
  PageGeometry geometry_;
  PagePalette palette_;
  std::string default_font_;
  TextCursor cursor_;
  MacroState macro_state_;

  std::string form_key_;
  bool barcode_page_;  // drawn by the barcode object, until that fails
  int unprepared_pages_ = 0;
  const CFormRdr* layout_ = nullptr;  // both belong to the return's form cache
  const CFormFieldsRdr* field_info_ = nullptr;
  PhrasePosition position_;
  TextItem data_field_;  // of the last "~DD" record, without text and font
  std::string data_font_;
};

}  // namespace quillforge
