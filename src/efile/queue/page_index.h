// Finds the pages among a print queue's elements by their code.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "efile/queue/elements.h"
#include "foundation/tax_types.h"

namespace quillforge {

// The variants of one form of an individual's return answer to each other's codes. The elements
// must outlive the index.
class PQPageIndex {
 public:
  PQPageIndex(ElementSpan elements, TaxType type);

  // For each page of that code, in any letter case: the elements from its start to the end of the
  // queue. A code that begins with '*' finds every page.
  std::vector<ElementSpan> Find(std::string_view code) const;

 private:
  struct Entry {
    std::string code;
    ElementSpan elements;
  };

  std::string Folded(std::string_view code) const;

  TaxType type_;
  std::vector<Entry> entries_;
};

}  // namespace quillforge
