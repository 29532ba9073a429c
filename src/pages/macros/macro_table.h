// Which element each macro number stands for.
//
// Elements come in families, each in a file named after what it draws. A family keeps its
// look-alikes as constant rows and enters them here; the finished table never changes.

#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "pages/macros/macro.h"

namespace quillforge {

class MacroTable {
 public:
  using Element = std::function<void(const Macro&)>;

  // The table of all families.
  static const MacroTable& Get();

  // Null for a number without an element.
  const Element* Find(int number) const;

  // A number that is taken already is a programming error, and throws.
  void Add(int number, Element element);

  // One element for each row, under the row's `number`. The rows outlive the table.
  template <typename Row, size_t kCount>
  void Add(const Row (&rows)[kCount], void (*draw)(const Macro&, const Row&)) {
    for (const Row& row : rows) {
      Add(row.number, [draw, &row](const Macro& macro) { draw(macro, row); });
    }
  }

 private:
  MacroTable();

  std::unordered_map<int, Element> elements_;
};

// The families.
void AddAmountBoxes(MacroTable& table);
void AddAmountFields(MacroTable& table);
void AddBarcodes(MacroTable& table);
void AddCheckBoxes(MacroTable& table);
void AddCodeBoxes(MacroTable& table);
void AddDateBoxes(MacroTable& table);
void AddDocumentStatus(MacroTable& table);
void AddFederalBarcodes(MacroTable& table);
void AddHeaders(MacroTable& table);
void AddLabels(MacroTable& table);
void AddLineAmounts(MacroTable& table);
void AddLogos(MacroTable& table);
void AddOperatorPrefixes(MacroTable& table);
void AddPageMacros(MacroTable& table);
void AddQuebecChunks(MacroTable& table);
void AddQuebecKeys(MacroTable& table);
void AddStrokes(MacroTable& table);
void AddSymbols(MacroTable& table);

}  // namespace quillforge
