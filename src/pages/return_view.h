// What a page knows of the return that it belongs to.
//
// The engine implements this over its return object, and tests over a few values. A view outlives
// the pages that are drawn with it.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/forms/page_entry.h"
#include "foundation/queue/client_block.h"
#include "foundation/queue/client_info.h"
#include "foundation/tax_types.h"
#include "pages/draw_target.h"
#include "pages/form_cache.h"
#include "pages/page_items.h"
#include "platform/bytes.h"

namespace quillforge {

class TaxBarcode;

struct ReturnFacts {
  int tax_year = 0;
  TaxType tax_type = TaxType::kNone;
  int product_code = 0;
  int copy_kind = 0;
  bool prior_year_forms = false;  // forms that are marked for it show the year before
  bool test_mode = false;         // pages carry the aids of a form designer
  std::string destination_name;   // "PDF", "SVG" or the printer's
  std::string system_text;
  std::string logo_file;  // of a professional preparer; empty for none
  std::string watermark;  // of the page that is being drawn; empty for none
  PageMark page_mark = PageMark::kNone;

  // For the barcodes.
  ByteView fields;  // the federal barcode data; empty when the host gave none
  ClientKey client_key;
  std::string client_name;  // ClientInfo::stored_name, for the Quebec authority's libraries
  Language client_language = Language::kEnglish;
};

// A picture's place in device units. On a rotated page the place and the size are turned already.
struct GraphicPlacement {
  Point at;
  Size size;           // as in ImageItem
  double scale_x = 1;  // device units for each pixel of a picture in its natural size
  double scale_y = 1;
  std::string_view name;
  ImageSource source = ImageSource::kGraphicTable;
  ImageAnchor anchor = ImageAnchor::kBottomLeft;
  bool printing = false;
  bool greyed = false;
  bool rotated = false;
};

class ReturnView {
 public:
  virtual ~ReturnView() = default;

  virtual const ReturnFacts& facts() const = 0;
  virtual std::span<const PageEntry> pages() const = 0;

  // An item of the forms file. Pages ask through form_cache(), which lives as long as the job.
  virtual std::optional<Bytes> GetFormRecord(std::string_view key) = 0;
  virtual FormCache& form_cache() = 0;

  // Whether the picture was found and drawn.
  virtual bool DrawGraphic(const GraphicPlacement& graphic, DrawTarget& target) = 0;

  // Null when the return has no barcode object.
  virtual TaxBarcode* barcode() { return nullptr; }
};

}  // namespace quillforge
