// How the segments of the federal template spread over the pages of its form: a few on the first
// page, where the form has its text, and a grid of eight on each later one.

#pragma once

namespace quillforge {

inline constexpr int kTemplateSegmentsOnLaterPages = 8;

// From this year the first page holds one segment fewer.
inline constexpr int kFirstYearOfShortFirstPage = 2009;

constexpr int TemplateSegmentsOnFirstPage(int tax_year) {
  return tax_year >= kFirstYearOfShortFirstPage ? 5 : 6;
}

}  // namespace quillforge
