#include "foundation/selection/form_lists.h"

namespace quillforge {

PdfFormLists& PdfFormListsOf(TaxType type) {
  static std::map<TaxType, PdfFormLists> lists;
  return lists[type];
}

}  // namespace quillforge
