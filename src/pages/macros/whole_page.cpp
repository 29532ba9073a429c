// The macros that concern a page as a whole: its background, its colours, the banner of a form
// that is not final, and the aids of a form's designer.

#include <fmt/format.h>

#include <algorithm>

#include "pages/macros/macro_table.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr int kInch = 1000;

ColourIndex GridLineColour(int position, int page_extent) {
  if (position == 0 || position == page_extent) return kRed;
  return position % kInch == 0 ? kBlack : kBlue;
}

// Tenths of an inch, reaching an inch beyond the edges so that a shifted page is covered too.
void DrawDesignGrid(const Macro& macro) {
  constexpr int kStep = kInch / 10;
  const auto [width, height] = macro.page.geometry().page;
  const auto number = [&](int position, Point where) {
    if (position % kInch != 0) return;
    macro.Write(fmt::to_string(position / kInch), where, {.font = "H7", .colour = kBlue});
  };
  for (int y = -kInch; y <= height + kInch; y += kStep) {
    macro.page.DrawHLine({-kInch, y, width + 2 * kInch}, Pen::kThin, GridLineColour(y, height));
    number(y, {0, y});
  }
  for (int x = -kInch; x <= width + kInch; x += kStep) {
    macro.page.DrawVLine({x, height + kInch, height + 2 * kInch}, Pen::kThin,
                         GridLineColour(x, width));
    number(x, {x, 80});
  }
}

void ShowAnchors(const Macro& macro) { macro.page.macro_state().anchor_crosses = true; }

void DrawColourTest(const Macro& macro) {
  macro.page.DrawColourTest({.left = macro.x, .bottom = macro.y, .width = 1000, .height = 750});
}

void FillPage(const Macro& macro) {
  const auto [width, height] = macro.page.geometry().page;
  macro.page.DrawBox({.bottom = height, .width = width, .height = height}, Pen::kNone, kTransparent,
                     macro.colour);
}

// The page's origin and scale are undone: the banner belongs to the sheet, not to the form.
void DrawPreliminaryBanner(const Macro& macro) {
  constexpr Bilingual kBanner = {"< Preliminary version of form >",
                                 "< Version préliminaire du formulaire >"_cp1252};
  constexpr int64_t kBaseline = 90;
  const PageGeometry& page = macro.page.geometry();
  const int64_t x = int64_t{page.page.width} * kFullScale / page.scale.x / 2 - page.origin.x;
  const int64_t y = kBaseline * kFullScale / page.scale.y - page.origin.y;
  macro.Write(macro.InPageLanguage(kBanner), {Saturate(x), Saturate(y)},
              {"HB8", Justification::kCentre, kBlue});
}

// Red, green and blue from item `first` on. What is missing is 0.
ColorRef ColourInText(const Macro& macro, size_t first) {
  const std::vector<std::string_view> items = macro.ListItems();
  const auto level = [&](size_t i) {
    const int value = i < items.size() ? LeadingInt(items[i]).value_or(0) : 0;
    return static_cast<uint8_t>(std::min(value, 255));
  };
  return Rgb(level(first), level(first + 1), level(first + 2));
}

void DefineColour(const Macro& macro) {
  if (macro.text.empty()) return;
  using enum PagePalette::Table;
  macro.page.palette().Define(macro.parameters.c == 1 ? kTagged : kMain, macro.colour,
                              ColourInText(macro, 0));
}

void DefineProductColour(const Macro& macro) {
  const int product = macro.page.GetProductCode();
  const bool has_french_brand =
      LanguageOfProduct(product) == Language::kFrench &&
      macro.IsEditionAmong({Edition::kProfessional, Edition::kConsumer, Edition::kOnline});
  macro.page.palette().Define(PagePalette::Table::kMain, macro.colour,
                              has_french_brand ? 0x9E5635 : 0x2220A8);
}

void DefineInkAndFill(const Macro& macro) {
  if (macro.text.empty()) return;
  macro.page.palette().Define(PagePalette::Table::kInk, macro.colour, ColourInText(macro, 0));
  macro.page.palette().Define(PagePalette::Table::kFill, macro.colour, ColourInText(macro, 3));
}

}  // namespace

void AddPageMacros(MacroTable& table) {
  table.Add(1, DrawDesignGrid);
  table.Add(5, ShowAnchors);
  table.Add(12, FillPage);
  table.Add(kPreliminaryBannerMacro, DrawPreliminaryBanner);
  table.Add(28, DefineColour);
  table.Add(29, DefineProductColour);
  table.Add(30, DefineInkAndFill);
  table.Add(224, DrawColourTest);
}

}  // namespace quillforge
