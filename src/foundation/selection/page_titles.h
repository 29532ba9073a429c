// The name under which a page appears in outlines, the forms index and identification lines.

#pragma once

#include <cstddef>
#include <string>

#include "foundation/forms/page_entry.h"

namespace quillforge {

inline constexpr size_t kPageTitleCapacity = 99;

// " p2" for the second page of a form that has several; empty for a form of one page.
std::string PageTitleSuffix(const PageTable& pages, size_t position);

// The form's title and the suffix. Empty for a position outside the table, and when the result is
// not shorter than `capacity`.
std::string GetPageTitle(const PageTable& pages, size_t position,
                         size_t capacity = kPageTitleCapacity);

}  // namespace quillforge
