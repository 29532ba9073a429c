// The order of the printed return. The host sends its forms in any order; a sort list of the forms
// file says where each belongs.
//
// A list is a text of entries "*FRMGRP": a form's code, and the code of the form at whose place its
// group stands. The entry "*???" takes every form that has none of its own.

#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/datafiles/forms_file.h"
#include "foundation/forms/page_entry.h"

namespace quillforge {

class SortList {
 public:
  // Nothing when the file lacks the list: the pages then keep the order of the queue.
  static std::optional<SortList> ReadSortList(const CFormsFile& file, int number);

  SortList(int number, std::string text) : number_(number), text_(std::move(text)) {}

  std::strong_ordering ComparePages(const PageEntry& left, const PageEntry& right) const {
    return KeyOf(left) <=> KeyOf(right);
  }

  // Pages that compare equal keep their order.
  void SortPages(PageTable& pages) const;

 private:
  // In the order of their weight.
  struct Key {
    bool set_aside = false;
    size_t group_place = 0;
    int instance = 0;
    size_t own_place = 0;
    int page_in_form = 0;

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  Key KeyOf(const PageEntry& page) const;
  std::optional<size_t> PlaceOf(std::string_view code) const;

  int number_;
  std::string text_;
};

// Numbers the pages of each form code from 1, in the order of the table.
void CountFormOccurrences(PageTable& pages);

}  // namespace quillforge
