// Rows of a classic form: a whole page, or one section of it. Every row is kGridColumns wide.
//
// Positions come from the forms file, so any is safe: nothing is written outside its own row.

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "foundation/forms/form_desc.h"

namespace quillforge {

inline constexpr size_t kGridPageSize = size_t{kGridRows} * kGridColumns;

class CharacterGrid {
 public:
  CharacterGrid() = default;

  // Holds as much of `cells` as fits, and blanks behind it.
  explicit CharacterGrid(int rows, std::string_view cells = {});

  int rows() const { return static_cast<int>(cells_.size() / kGridColumns); }
  const std::string& cells() const { return cells_; }

  // The rows lie in the grid.
  std::string_view Row(int row) const;
  std::span<char> Rows(int first, int count);

  // A blank outside the grid.
  char At(int row, int column) const;

  // A text that would start in front of its row moves to the right, for an amount must not lose its
  // first digits. The end of the row cuts it.
  void Write(int row, int column, std::string_view text);

  void Erase(int row, int column, int count = kGridColumns);

 private:
  bool Holds(int row, int column) const;

  std::string cells_;
};

}  // namespace quillforge
