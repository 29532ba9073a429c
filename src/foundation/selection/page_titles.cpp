/*
 * Builds a page's display name from the padded title in its table entry and a page number. The
 * number depends on the entry itself and on the one after it, so the pages of a form have to stand
 * together and in order.
 */
#include "foundation/selection/page_titles.h"

#include <fmt/printf.h>

#include "foundation/settings.h"
#include "foundation/text_fields.h"

namespace quillforge {
namespace {

// From 2021 the second Quebec barcode page is a form of its own that continues the first one.
bool ContinuesBarcodeForm(const PageEntry& page) {
  return g_iTaxYear >= 2021 && ((g_iTaxType == TaxType::kT1 && page.form_code == "K98") ||
                                (g_iTaxType == TaxType::kT2 && page.form_code == "Y91"));
}

}  // namespace

std::string PageTitleSuffix(const PageTable& pages, size_t position) {
  if (position >= pages.size()) return "";
  const PageEntry& page = pages[position];
  const bool continues = ContinuesBarcodeForm(page);
  // A next entry with a nonzero page_in_form continues this form, which is how the first of
  // several pages comes to show " p1".
  const bool is_continued = position + 1 < pages.size() && pages[position + 1].page_in_form != 0;
  if (page.page_in_form == 0 && !is_continued && !continues) return "";
  // page_in_form counts from 0, so 1 gives " p2". A continuing form starts one higher: its page 0
  // is " p2" as well.
  return fmt::sprintf(" p%d", page.page_in_form + (continues ? 2 : 1));
}

std::string GetPageTitle(const PageTable& pages, size_t position, size_t capacity) {
  if (position >= pages.size()) return "";
  const std::string& padded = pages[position].title;
  const std::string title =
      padded.substr(0, TrimmedLength(padded, kPageTitleLength)) + PageTitleSuffix(pages, position);
  // A title that is too long is dropped whole, not cut: with a capacity of 99, 98 characters pass
  // and 99 give an empty text.
  return title.size() < capacity ? title : "";
}

}  // namespace quillforge
