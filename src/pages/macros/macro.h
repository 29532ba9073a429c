// A page macro as its element sees it: the arguments of the call, the page, and the few things
// that nearly every element does with them.
//
// An element takes a `const Macro&`. To draw something with other arguments it changes a copy.

#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "pages/prt_page.h"

namespace quillforge {

// The height of a line on a federal form.
inline constexpr int kLineHeight = 167;
inline constexpr int kTwoLines = 2 * kLineHeight;

// Boxes stand this far below the baseline of their text, and begin this far before it.
inline constexpr int kBoxDrop = 20;
inline constexpr int kBoxInset = 40;

// For the arguments whose 0, or less, asks for the element's own value.
constexpr int PositiveOr(int value, int fallback) { return value > 0 ? value : fallback; }

struct Lettering {
  std::string_view font;
  Justification justify = Justification::kLeft;
  ColourIndex colour = kBlack;
};

// Position, size and parameters are small enough for arithmetic in plain ints.
struct Macro : MacroCall {
  CPrtPage& page;
  Rect& field_rect;  // shared with the macros nested in this one

  Point at() const { return {x, y}; }
  ImageAnchor anchor() const { return static_cast<ImageAnchor>(justify); }
  std::string_view InPageLanguage(const Bilingual& words) const {
    return words.In(page.GetLanguage());
  }

  bool IsEditionAmong(std::initializer_list<Edition> editions) const {
    return std::ranges::find(editions, EditionOf(page.GetProductCode())) != editions.end();
  }

  // The call's font when it names one, in some elements only from a tax year on.
  std::string_view FontOr(std::string_view own) const { return font.empty() ? own : font; }
  std::string_view FontSince(int year, std::string_view own) const {
    return page.GetTaxYear() >= year ? FontOr(own) : own;
  }

  // The call's colour, unless that is the black of a text for which nobody chose one.
  ColourIndex ColourOr(ColourIndex own) const {
    return colour == kDefaultColour || colour == kBlack ? own : colour;
  }
  // The same for a box, which is white except on the pages that leave it open or shade it.
  ColourIndex Fill(ColourIndex on_paper = kTransparent) const {
    return ColourOr(page.white_fill() ? kWhite : on_paper);
  }

  // The items of a text such as "255,0,0"; none is empty.
  std::vector<std::string_view> ListItems() const;

  void Write(std::string_view words, Point where, const Lettering& lettering) const;
  // The call's text at its anchor, with its font, justification and leader.
  void WriteOwnText(ColourIndex ink = kBlack) const;
  // The same, turned by parameter A in tenths of a degree; a call may name its own font and colour.
  TurnedItem TurnedOwnText(std::string_view usual_font, ColorRef usual_ink) const;
  // A picture of the graphic table, in its own proportions.
  void DrawGraphic(std::string_view name, Point where, int height,
                   ImageAnchor placed_by = ImageAnchor::kBottomLeft) const;
  // Where a viewer lets the field be clicked.
  void SetFieldRect(const Box& box) const;

  // A copy that asks for another element at another place, and the way to draw such a copy.
  Macro As(int other_number, Point where) const;
  void Draw() const;
};

}  // namespace quillforge
