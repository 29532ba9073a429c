// TaxBarcode makes the two-dimensional barcodes of one return:
//
//   - the federal PDF417 symbols of the fields buffer, by category, long data in macro-PDF417
//     segments (federal_symbols.cpp);
//   - single PDF417, Data Matrix and QR Code symbols of a page macro's text (macro_symbols.cpp);
//   - the Quebec TP-1 and CO-17 documents, either through the tax authority's libraries
//     (authority_pages.cpp) or as Data Matrix chunks of our own (quebec_chunks.cpp).
//
// The return creates the object, lends it the fields buffer and deletes it; the object copies what
// it keeps. It is used by one thread, the one that renders the return.

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "efile/barcode/barcode_result.h"
#include "efile/barcode/barcode_return.h"
#include "foundation/images/memory_image.h"
#include "foundation/queue/client_info.h"
#include "foundation/tax_types.h"
#include "platform/barcode/barcode_kit.h"
#include "platform/bytes.h"
#include "platform/geometry.h"
#include "platform/graphics/device_context.h"

namespace quillforge {

class AuthorityLibrary;

// The tax authority's TP-1 library serves this year and the later ones.
inline constexpr int kFirstTP1LibraryYear = 2017;

// Where one symbol goes. A picture in memory wins over a file, a file over a device. With none of
// them the symbol is made and dropped, which still moves a sequence of segments on.
struct SymbolOutput {
  std::optional<MemoryImage>* picture = nullptr;  // receives a bitmap file in memory, or nothing
  std::string_view file;                          // a bitmap file of that name
  CDC* device = nullptr;                          // draws into `area`
  // On a device in its units. A bitmap has (width + 1) x (height + 1) pixels at 300 dots per inch.
  Rect area;
  // On a device that shows the page sideways, the turn of the page, which the symbol takes too.
  SymbolRotation turn = SymbolRotation::kNone;
};

class TaxBarcode {
 public:
  explicit TaxBarcode(BarcodeReturn& owner);
  ~TaxBarcode();
  TaxBarcode(const TaxBarcode&) = delete;
  TaxBarcode& operator=(const TaxBarcode&) = delete;

  // ---- Settings

  // Sets the limits of the categories. The time in the file ids is taken by the first call after
  // the object was made or cleared, so that all segments of one return share one id.
  eTaxBCErr_t Reset(TaxType type, int tax_year);
  // The source of the federal categories and of the template. It must outlive the next ClearData.
  void SetFieldsBuffer(ByteView fields);
  // Kept, and read by nothing.
  void SetSecondBuffer(ByteView buffer) { second_buffer_ = buffer; }
  // Black symbols for paper, grey ones for a screen.
  void SetBlack(bool black) { black_ = black; }

  // ---- Federal symbols

  // One PDF417 symbol of a category, or segment `segment` (from 0) of its macro-PDF417 sequence:
  // TaxBC_OK_Needs_Cont while more segments follow. Segment 0 starts the sequence again, also when
  // one was left unfinished; a failed segment ends it. Another client key drops the data held.
  eTaxBCErr_t OutputBC(const SymbolOutput& output, const ClientKey& key, eTaxBCCat_t category,
                       int segment);
  // How many symbols a category needs, counted once for each key and category; 0 when there are
  // none or they cannot be made. No sequence is begun.
  int CountSegments(eTaxBCCat_t category, const ClientKey& key);

  // ---- Symbols of a page macro's own text

  eTaxBCErr_t OutputPDF417BC(const SymbolOutput& output, std::string_view data,
                             eTaxBCCat_t category);
  // The smallest square symbol of at least `modules` modules; the kit chooses for 0.
  eTaxBCErr_t OutputDatamatrixBC(const SymbolOutput& output, std::string_view data, int modules,
                                 SymbolRotation rotation);
  eTaxBCErr_t OutputQRCodeBC(const SymbolOutput& output, std::string_view data, int modules);

  // ---- Quebec, through the tax authority's libraries from the library folder

  eTaxBCErr_t DllInit_TPF1U(int family, int client, std::string_view client_name, char language,
                            int tax_year);
  // -1 without a content.
  int DllPageCount_TPF1U() const;
  // Page from 1, at (x, y) in device units: TaxBC_OK, or TaxBC_Other_Error.
  eTaxBCErr_t DllPrint_TPF1U(CDC& device, int page, int x, int y);

  eTaxBCErr_t DllInit_COR17U(int family, std::string_view client_name, int tax_year);
  int DllPageCount_COR17U() const;
  eTaxBCErr_t DllPrint_COR17U(CDC& device, int page, int x, int y);

  // ---- Quebec, in Data Matrix chunks of our own, four to a page

  eTaxBCErr_t Init_TPF1U();
  int GetChunkCount_TPF1U();
  int GetPageCount_TPF1U();
  eTaxBCErr_t Init_COR17U();
  int GetChunkCount_COR17U();
  int GetPageCount_COR17U();
  // Chunk `chunk` (from 1) of the list of the process-wide return type.
  eTaxBCErr_t OutputBC_TPF1U_COR17U(const SymbolOutput& output, int chunk, int modules);

  // Whether a barcode form of the blank forms is one that the return does not need.
  static bool IsBarcodePage_TPF1U(std::string_view form_code, int page_count);
  static bool IsBarcodePage_COR17U(std::string_view form_code, int page_count);

  // ---- Life

  // Drops all data, counts and sequences, and releases the Quebec contents.
  void ClearData();
  void Close() { ClearData(); }

 private:
  struct Category {
    std::string_view data;  // into one of the data blocks
    bool loaded = false;
    bool too_long = false;  // the expanded template did not fit its buffer
  };

  struct Limits {
    int most_bytes = 0;
    int split_mode = 0;  // 1 lets a category run into several segments
  };

  // The symbols of a category's data, found once by making them all without output, so that every
  // segment can state the count and any of them can be made again alike.
  struct SegmentPlan {
    eTaxBCErr_t result = eTaxBCErr_t::TaxBC_OK;  // of the whole sequence
    bool segmented = false;                      // else one plain symbol
    std::vector<std::string_view> pieces;
    std::string file_id;
  };

  // A sequence of macro-PDF417 segments under way.
  struct Sequence {
    bool under_way = false;
    eTaxBCCat_t category = eTaxBCCat_t::kNone;
  };

  // The data of a Quebec document and the chunks cut from it.
  struct QuebecDocument {
    std::optional<std::string> text;  // the TP-1D document or the CO-17 request
    std::unique_ptr<AuthorityLibrary> library;
    intptr_t content = 0;  // the library's handle of the prepared text
    std::vector<std::string> chunks;
    bool cut_failed = false;  // a failed build is not tried again for every form
  };

  eTaxBCErr_t LoadCategoryData(eTaxBCCat_t category);
  eTaxBCErr_t LoadFederalData();
  eTaxBCErr_t LoadTemplateData();
  // Whether a category has data that a federal symbol can carry.
  eTaxBCErr_t CheckCategory(eTaxBCCat_t category);
  const SegmentPlan& PlanOf(eTaxBCCat_t category);
  SegmentPlan PlanSegments(std::string_view data, int split_mode, int error_level,
                           std::string file_id, int count);
  std::string FileIdOf(eTaxBCCat_t category);
  // The time of the file ids, taken once for each return.
  const std::string& TimeOfReturn();
  // The end that all outputs share, once the symbol is made. `operation` names the diagnostic.
  eTaxBCErr_t FinishSymbol(const SymbolOutput& output, std::string_view operation);
  // The diagnostic of a failed kit call, and 99.
  eTaxBCErr_t KitFailure(std::string_view operation, KitError error);

  BarcodeReturn& owner_;
  BarcodeKit kit_;

  ByteView fields_;
  ByteView second_buffer_;
  Bytes federal_copy_;   // the fields buffer, for the federal categories
  Bytes template_copy_;  // the expanded template, for category 2
  std::array<Category, kCategoryCount> categories_;
  std::array<Limits, kCategoryCount> limits_;
  std::array<std::optional<SegmentPlan>, kCategoryCount> plans_;
  ClientKey key_;
  Sequence sequence_;
  std::string time_;  // HH:MM:SS; empty until TimeOfReturn
  bool black_ = true;

  QuebecDocument tp1_;
  QuebecDocument co17_;
};

}  // namespace quillforge
