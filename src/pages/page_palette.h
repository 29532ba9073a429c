// The colours of one page: its colour table, what macros have laid over it, and the few colours
// that grid pages and decorations use directly.

#pragma once

#include <array>
#include <optional>
#include <utility>

#include "foundation/tax_types.h"
#include "pages/page_style.h"
#include "platform/colour.h"

namespace quillforge {

// The tint by which a form's family is told on a page.
ColorRef FormFamilyTint(char family_letter, TaxType type);

class PagePalette {
 public:
  struct Options {
    ColorRef background = kRgbWhite;
    bool printing = false;   // for a printer or a PDF document
    bool on_screen = false;  // for a device that is no printer
    bool greyed = false;     // a preview of a page that will not be printed
    bool in_colour = true;
    bool old_quebec = false;  // Quebec's forms were blue before they were plum
  };

  // The tables that macros write. They hold in this order: kTagged, kInk, kMain.
  enum class Table {
    kMain,
    kTagged,  // only in an accessible document
    kInk,     // whatever the options
    kFill,    // the background of a text
  };

  static constexpr int kTableSize = 32;

  explicit PagePalette(const Options& options);

  const Options& options() const { return options_; }
  ColorRef background() const { return options_.background; }
  // The ink of grid text and of the lines around it.
  ColorRef grid_ink() const;
  // The text and background colours that a device holds while the decorations are drawn.
  std::pair<ColorRef, ColorRef> grid_pair() const;

  // Puts the table back as a page begins with it.
  void InitColours();
  // An index outside the table defines nothing.
  void Define(Table table, ColourIndex index, ColorRef colour);

  ColorRef GetColour(ColourIndex index, bool tagged = false) const;
  // The background of a text in this colour; the page's own where it has none.
  ColorRef GetFillColour(ColourIndex index) const;
  // Whether that background is drawn even when it is the page's own, to cover what lies below.
  bool IsFillAlwaysDrawn(ColourIndex index) const;

 private:
  using Overrides = std::array<std::optional<ColorRef>, kTableSize>;

  ColorRef TableColour(ColourIndex index) const;
  ColorRef TableFill(ColourIndex index) const;

  Options options_;
  std::array<ColorRef, kTableSize> main_;
  Overrides tagged_;
  Overrides ink_;
  Overrides fill_;
};

}  // namespace quillforge
