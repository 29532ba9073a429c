// The graphic table: the names by which layouts and macros ask for the bitmaps of the resource
// library. It is constant.

#pragma once

#include <span>
#include <string_view>

namespace quillforge {

struct CTaxGraph {
  static constexpr int kAnyProduct = -1;

  std::string_view name;
  int bitmap_id = 0;   // also the picture's id in the image table
  bool masked = true;  // a screen leaves white out
  int product = kAnyProduct;
};

// What decides between the rows of one name.
struct GraphicFilter {
  int product_code = 0;
  bool return_data = false;
};

std::span<const CTaxGraph> GraphicTable();

// The first row of exactly that name for the product. Null, with a diagnostic, when there is none.
const CTaxGraph* FindTaxGraph(std::string_view name, const GraphicFilter& filter);

}  // namespace quillforge
