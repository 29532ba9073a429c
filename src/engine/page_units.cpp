// CTaxRet's walk over its printable pages, for hosts that scroll through them line by line.

#include "engine/tax_ret.h"
#include "foundation/selection/page_titles.h"
#include "foundation/text_fields.h"

namespace quillforge {

// Gives each printable page kGridRows units and walks the pages with a cursor kept in the object.
// FirstPageUnit sets it back to 0, and NextPageUnit moves it one page on after a hit but leaves it
// in place at the end.
std::optional<CTaxRet::PageUnit> CTaxRet::FirstPageUnit(size_t title_size) {
  unit_cursor_ = 0;
  return NextPageUnit(title_size);
}

std::optional<CTaxRet::PageUnit> CTaxRet::NextPageUnit(size_t title_size) {
  auto unit = GetPageUnitInfo(unit_cursor_, title_size);
  if (unit) unit_cursor_ += kGridRows;
  return unit;
}

std::optional<CTaxRet::PageUnit> CTaxRet::GetPageUnitInfo(int unit, size_t title_size) const {
  const auto index = static_cast<size_t>(unit / kGridRows);
  // A small negative unit can divide to index 0, so the sign needs its own test.
  if (!loaded_ || unit < 0 || index >= printable_page_count()) return std::nullopt;

  const PageEntry& page = pages()[index];
  std::string title = CopyBounded(page.title, title_size);
  if (const std::string suffix = PageTitleSuffix(pages(), index); !suffix.empty()) {
    title.resize(TrimmedLength(title));
    // The suffix goes on whole or not at all, and the result stays shorter than title_size: with
    // 20, a title of 15 takes at most 4 more.
    if (title.size() + suffix.size() < title_size) title += suffix;
  }
  return PageUnit{.unit = unit, .title = title, .form_code = page.form_code};
}

}  // namespace quillforge
