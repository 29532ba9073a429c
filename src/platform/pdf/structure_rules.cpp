// The rules of PDF/UA that depend on reading order or on a whole table.

#include <algorithm>
#include <set>

#include "platform/pdf/structure_tree.h"

namespace quillforge::pdf {

class StructureTree::Completion {
 public:
  explicit Completion(StructureTree& tree) : tree_(tree) {}

  // Visits an element and all below it, in reading order.
  void Visit(int number) {
    using enum Tag;
    Element& element = At(number);
    if (element.tag >= kH1 && element.tag <= kH3) CompleteHeading(element);
    if (element.tag == kFigure && element.alternative_text.empty()) {
      element.alternative_text = element.title.empty() ? "Image" : element.title;
    }
    if (element.tag == kTable) CompleteTable(number);
    if (element.attributes && element.tag != kTH) element.attributes->id.clear();

    for (const Kid& kid : element.kids) {
      if (kid.kind == Kid::Kind::kElement) Visit(kid.number);
    }
  }

 private:
  Element& At(int number) { return tree_.elements_[number]; }

  // A heading may be at most one level below the one before it.
  void CompleteHeading(Element& heading) {
    heading.tag = std::min(heading.tag, deepest_heading_);
    deepest_heading_ = heading.tag == Tag::kH1 ? Tag::kH2 : Tag::kH3;
  }

  void CompleteTable(int table) {
    const std::vector<int> rows = CompleteRowGroups(table);
    EvenOut(rows);
    LinkHeaders(rows);
  }

  // A table has at most one head, and no head without a body. Returns the rows.
  std::vector<int> CompleteRowGroups(int table) {
    std::vector<int> rows;
    bool has_head = false;
    bool has_body = false;
    for (const Kid& kid : At(table).kids) {
      Element& part = At(kid.number);
      if (part.tag == Tag::kTR) {
        rows.push_back(kid.number);
        continue;
      }
      if (has_head) part.tag = Tag::kTBody;
      (part.tag == Tag::kTHead ? has_head : has_body) = true;
      for (const Kid& row : part.kids) rows.push_back(row.number);
    }
    if (has_head && !has_body) tree_.Supply(Tag::kTBody, table);
    return rows;
  }

  // All rows must be equally wide. One empty cell spans what a row lacks.
  void EvenOut(const std::vector<int>& rows) {
    const auto width = [this](int row) {
      int columns = 0;
      for (const Kid& kid : At(row).kids) {
        const Element& cell = At(kid.number);
        columns += cell.attributes ? cell.attributes->column_span : 1;
      }
      return columns;
    };
    int widest = 0;
    for (const int row : rows) widest = std::max(widest, width(row));
    for (const int row : rows) {
      if (const int lacking = widest - width(row); lacking > 0) {
        Element& filler = At(tree_.Append({.tag = Tag::kTD, .supplied = true}, row));
        if (lacking > 1) filler.EditAttributes().column_span = lacking;
      }
    }
  }

  // Every header cell has a scope, no two have one id, and cells name only the headers of their
  // own table. A cell that loses a name to these rules still finds its header by the scope.
  void LinkHeaders(const std::vector<int>& rows) {
    std::vector<Attributes*> cells;
    std::set<std::string_view> table_ids;
    for (const int row : rows) {
      for (const Kid& kid : At(row).kids) {
        Element& cell = At(kid.number);
        if (cell.tag == Tag::kTH) {
          Attributes& header = cell.EditAttributes();
          if (header.scope.empty()) header.scope = "/Column";
          if (!document_ids_.insert(header.id).second) header.id.clear();
          if (!header.id.empty()) table_ids.insert(header.id);
        }
        if (cell.attributes) cells.push_back(cell.attributes.get());
      }
    }
    for (Attributes* cell : cells) {
      std::erase_if(cell->headers, [&](const std::string& id) { return !table_ids.contains(id); });
    }
  }

  StructureTree& tree_;
  Tag deepest_heading_ = Tag::kH1;
  std::set<std::string> document_ids_;
};

void StructureTree::Complete() { Completion(*this).Visit(kRoot); }

}  // namespace quillforge::pdf
