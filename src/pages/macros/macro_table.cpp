/*
 * Builds, on the first call of Get, the one table that Macro::Draw searches for the element of a
 * macro number: the constructor lets each family enter its own, and after that the table is only
 * read.
 */
#include "pages/macros/macro_table.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace quillforge {

MacroTable::MacroTable() {
  AddAmountBoxes(*this);
  AddAmountFields(*this);
  AddBarcodes(*this);
  AddCheckBoxes(*this);
  AddCodeBoxes(*this);
  AddDateBoxes(*this);
  AddDocumentStatus(*this);
  AddFederalBarcodes(*this);
  AddHeaders(*this);
  AddLabels(*this);
  AddLineAmounts(*this);
  AddLogos(*this);
  AddOperatorPrefixes(*this);
  AddPageMacros(*this);
  AddQuebecChunks(*this);
  AddQuebecKeys(*this);
  AddStrokes(*this);
  AddSymbols(*this);
}

const MacroTable& MacroTable::Get() {
  static const MacroTable table;
  return table;
}

const MacroTable::Element* MacroTable::Find(int number) const {
  const auto found = elements_.find(number);
  return found == elements_.end() ? nullptr : &found->second;
}

void MacroTable::Add(int number, Element element) {
  // When the number is taken, emplace leaves the first element in place and reports false.
  if (!elements_.emplace(number, std::move(element)).second) {
    throw std::logic_error(fmt::format("page macro {} has two elements", number));
  }
}

}  // namespace quillforge
