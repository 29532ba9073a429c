// CTaxRet is the return being rendered. A job makes one and takes it through these steps:
//
//   SetTaxYear, SetTaxType, SetProductCode -> Init -> Load -> draw its pages -> Release
//
// Load lays every form of the print queue out (engine/queue, engine/layout) and leaves a sorted
// table of pages, each of which can be read back. The process-wide year and tax type must be set
// before a return is made. One return belongs to one call on one thread.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "efile/barcode/tax_barcode.h"
#include "engine/layout/form_state.h"
#include "engine/layout/forms_catalogue.h"
#include "engine/layout/page_store.h"
#include "engine/layout/saved_values.h"
#include "engine/queue/print_log.h"
#include "engine/return_data.h"
#include "pages/draw_target.h"
#include "pages/form_cache.h"
#include "pages/images/page_graphics.h"
#include "pages/tax_font.h"

namespace quillforge {

struct PageContent;

class CTaxRet {
 public:
  enum class Status { kReady = 0, kNoReturnOpen = 1, kNoFormsFile = 2, kNoTaxYear = 5 };

  CTaxRet();
  ~CTaxRet();
  CTaxRet(const CTaxRet&) = delete;
  CTaxRet& operator=(const CTaxRet&) = delete;

  // ---- Life cycle

  void SetTaxYear(int year) { data_.tax_year = year; }
  void SetTaxType(TaxType type) { data_.tax_type = type; }
  void SetProductCode(int code) { data_.product_code = code; }
  void SetHeaderCodeInputs(const HeaderCodeInputs& inputs) { data_.header_code = inputs; }

  void Init(const ReturnOptions& options);

  // Replaces the return that was loaded before. Any queue loads, as far as it makes sense; false
  // means that Init has not run or that the pages could not be kept.
  bool Load(const ReturnInputs& inputs);

  void Release();
  Status GetStatus() const;
  bool loaded() const { return loaded_; }

  // Both lay a queue out in place of the present pages, and return the number of pages. They leave
  // the pages in the order of the queue. The second takes a queue without a client block.
  size_t ExpandPrintQueue(ByteView queue);
  size_t ExpandPrintQueueNoClient(ByteView queue);

  // ---- The return and its client

  const ReturnData& data() const { return data_; }
  // The client's name as the documents show it, first name first and last name first; the Quebec
  // authority's libraries get ClientInfo::stored_name.
  const std::string& GetClientName() const { return data_.client.name; }
  const std::string& GetClientName2() const { return data_.client.name_last_first; }

  // The account with Quebec of a corporation, a trust or a partnership; an individual has none.
  std::string GetAccountNumber(bool remove_blanks) const;

  struct ClientIdentity {
    ClientKey key;
    bool loaded = false;
    std::string text;  // only a member of a T1 family has one
  };
  ClientIdentity GetClientKey() const;

  std::span<const std::string> GetParagraphLines(int keyword, int instance) const {
    return data_.paragraphs.Lines(keyword, instance);
  }

  // The values of the globals form.
  const cSaveFld& globals() const { return saved_.globals; }

  // The client letter as rich text, which no export hands out.
  const cgenrtf& letter_rich_text() const { return saved_.letter_rich_text; }

  // The barcode object, which lives as long as the return; null before Init.
  TaxBarcode* barcode() { return barcode_.get(); }
  // Where the markers of a barcode-data template find their texts; null before Init.
  const TemplateSource* template_source() const { return barcode_source_.get(); }

  // The user's own watermark, or empty.
  const std::string& watermark() const { return watermark_; }

  // ---- Pages

  const PageTable& pages() const { return pages_.table(); }
  size_t printable_page_count() const { return pages_.printable_count(); }

  // For the print job, which marks the pages that it selects.
  std::span<PageEntry> selectable_pages() { return pages_.table(); }
  void ClearSelection();

  // These two make the page's form the current one; see PageStore.
  std::optional<std::string> ReadPhrasePage(size_t page) { return pages_.ReadPhrasePage(page); }
  std::optional<std::string> ReadGridPage(size_t page) { return pages_.ReadGridPage(page); }
  std::vector<HeaderFieldEntry> ReadHeaderFields(size_t page) {
    return pages_.ReadHeaderFields(page);
  }

  // A walk over the printable pages, counted in grid lines. Titles are shorter than `title_size`.
  struct PageUnit {
    int unit = 0;
    std::string title;
    std::string form_code;
  };
  std::optional<PageUnit> FirstPageUnit(size_t title_size);
  std::optional<PageUnit> NextPageUnit(size_t title_size);
  std::optional<PageUnit> GetPageUnitInfo(int unit, size_t title_size) const;

  int GetCellHeight() const { return data_.geometry.cell.height; }
  int GetLineWidth() const;

  // ---- Questions about pages (page_queries.cpp). A position outside the table gives false or 0.

  bool IsPageSelected(size_t page) const;
  int GetPageFlag(size_t page) const;
  int GetFormOccurrence(size_t page) const;

  // Whether the form may carry the user's watermark.
  bool IsWatermarkForm(std::string_view form_code) const;

  // For the current form, which is that of the page last read back. Valid until the next load.
  std::string_view GetWatermarkText() const;

  // Most names come from the resource library, and are empty unless it is loaded.
  static std::string GetDestinationName(int destination);

  // ---- Drawing (rendering.cpp)

  // Fixes the geometry of the job's pages. One that has an extent of 0 is ignored, and so is a
  // second one unless it is forced.
  void SetOutputGeometry(const OutputGeometry& geometry, bool force = false);

  // Draws a page on the page that the caller has started on `target`. False, with nothing drawn,
  // when the page cannot be read back, does not exist or has no geometry.
  [[nodiscard]] bool RenderPage(size_t page, DrawTarget& target, std::string_view destination_name,
                                bool quarter_page = false);

  // The field-info item of a form, or null. It lasts until the geometry changes.
  const CFormFieldsRdr* FieldInfoOf(std::string_view form_code);

  // The fonts of a device, scaled to the geometry.
  CTaxFont& fonts() { return fonts_; }

  // ---- The current form, and the data files that describe it

  const FormState& current_form() const { return form_; }
  FormsCatalogue& catalogue() { return catalogue_; }
  int error_count() const { return log_.error_count(); }

 private:
  void InitOnce();
  void ParseClientBlock();
  void ClearPages();
  void InterpretPrintQueue(ByteView queue, size_t start);
  void SortPages();
  void TakeWatermark();

  class View;           // the return as its pages see it
  class BarcodeSource;  // the return as its barcode object sees it
  void MakeBarcode();
  std::optional<PageContent> ReadPageContent(size_t page);
  Bytes ReadLetterRecord(const PageEntry& page);

  ReturnData data_;
  FormState form_;
  PrintLog log_{data_, form_};
  FormsCatalogue catalogue_{data_, form_, log_};
  PageStore pages_{data_, form_};
  SavedValues saved_;
  std::string watermark_;
  FormCache form_cache_;
  CTaxFont fonts_;
  PageGraphics graphics_;
  std::unique_ptr<BarcodeReturn> barcode_source_;
  std::unique_ptr<TaxBarcode> barcode_;  // made after its source, so that it goes first
  int unit_cursor_ = 0;
  bool geometry_set_ = false;
  bool initialised_ = false;
  bool loaded_ = false;
};

}  // namespace quillforge
