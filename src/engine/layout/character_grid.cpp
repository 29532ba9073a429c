/*
 * Keeps the rows end to end in one string, blanks included, so that a cell is found by arithmetic
 * alone. Write and Erase bring a negative column to 0 and then ask Holds, while Row and Rows leave
 * the range to the caller.
 */
#include "engine/layout/character_grid.h"

#include <algorithm>
#include <cstdint>

namespace quillforge {
namespace {

size_t IndexOf(int row, int column) { return static_cast<size_t>(row) * kGridColumns + column; }

}  // namespace

CharacterGrid::CharacterGrid(int rows, std::string_view cells) : cells_(cells) {
  cells_.resize(IndexOf(rows, 0), ' ');
}

std::string_view CharacterGrid::Row(int row) const {
  return std::string_view(cells_).substr(IndexOf(row, 0), kGridColumns);
}

std::span<char> CharacterGrid::Rows(int first, int count) {
  return std::span(cells_).subspan(IndexOf(first, 0), IndexOf(count, 0));
}

char CharacterGrid::At(int row, int column) const {
  return Holds(row, column) ? cells_[IndexOf(row, column)] : ' ';
}

void CharacterGrid::Write(int row, int column, std::string_view text) {
  column = std::max(column, 0);
  if (!Holds(row, column)) return;
  text.copy(&cells_[IndexOf(row, column)], static_cast<size_t>(kGridColumns - column));
}

void CharacterGrid::Erase(int row, int column, int count) {
  // The sum is taken in 64 bits because column plus count may overflow an int. It uses the column
  // as given: column -3 with count 5 erases columns 0 and 1.
  const int64_t end = std::min<int64_t>(int64_t{column} + count, kGridColumns);
  column = std::max(column, 0);
  if (Holds(row, column) && end > column) {
    std::fill_n(&cells_[IndexOf(row, column)], end - column, ' ');
  }
}

bool CharacterGrid::Holds(int row, int column) const {
  return row >= 0 && row < rows() && column >= 0 && column < kGridColumns;
}

}  // namespace quillforge
