// The bookmarks of a return's PDF: the client's name, then a group for each agency in the order in
// which their first pages come, and under each group its pages. One object serves one document.

#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "foundation/forms/page_entry.h"
#include "output/pdf/tax_pdf.h"

namespace quillforge {

enum class OutlineGroup { kClient, kFederal, kQuebec, kAlberta, kOther };

class PdfOutline {
 public:
  PdfOutline(CTaxPDF& pdf, TaxType type, std::string client_name)
      : pdf_(pdf), type_(type), client_name_(std::move(client_name)) {}

  // For the page that is open in the document.
  void AddOutlineEntry(const PageTable& pages, size_t position);

 private:
  // Made on first need, in that page's language and colour. Negative when it could not be made.
  int GroupBookmark(OutlineGroup group, Language language, ColorRef colour);

  CTaxPDF& pdf_;
  TaxType type_;
  std::string client_name_;
  std::map<OutlineGroup, int> groups_;
};

}  // namespace quillforge
