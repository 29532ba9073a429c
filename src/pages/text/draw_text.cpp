// The composer's text items: fitting, background, symbols and leaders around the text itself.

#include <algorithm>

#include "pages/prt_page.h"
#include "pages/text/amount_text.h"
#include "pages/text/inline_macro.h"
#include "pages/text/text_macros.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// The cut comes before inline macros are resolved, so it limits the raw text and not what a macro
// makes of it.
constexpr size_t kMaxItemText = 2048;
// Tenths of a degree, the unit of a font's escapement.
constexpr int kQuarterTurnTenths = 900;
constexpr int kUnderlineDrop = 20;

// From the anchor of an amount cell to the digits on either side of it.
constexpr int kDecimalMarkRoom = 19;

// Empty for the kinds that repeat nothing.
std::string_view LeaderText(Leader leader) {
  // An underline leader also lands in the default: it is drawn as a rule by DrawTextElem, not as
  // repeated text.
  switch (leader) {
    case Leader::kDots:
      return " .";
    case Leader::kDashes:
      return "  -";
    case Leader::kBlanks:
      return " ";
    case Leader::kUnderscores:
      return "_";
    default:
      return "";
  }
}

// Turns "HB10" into "H10", so that leader dots have the same width beside bold and plain text.
std::string WithoutStyles(std::string_view font) {
  std::string plain(font);
  std::erase_if(plain, [](char c) { return IsOneOf(c, "BbIiUu"); });
  return plain;
}

// How much of a text of this width lies to the left of its anchor.
int64_t WidthBeforeAnchor(int64_t width, TextAnchor anchor) {
  return anchor == TextAnchor::kEnd ? width : anchor == TextAnchor::kMiddle ? width / 2 : 0;
}

// As many characters as fit, and the one that crosses the edge. A longer prefix is never narrower,
// so the count is found by halving.
std::string_view FitToWidth(std::string_view text, int width, DrawTarget& target) {
  const auto fits = [&](size_t count) {
    return target.MeasureText(text.substr(0, count)).width <= width;
  };
  // If all but the last character fit, the last one is the one allowed to cross the edge, so
  // nothing is cut. The size check also keeps the subtractions here and below from wrapping.
  if (text.size() <= 1 || fits(text.size() - 1)) return text;
  size_t first = 1;
  // The answer always lies between first and first + left. With 10 characters of 10 units and a
  // width of 35, first = 1 and left = 8: five characters do not fit, so left = 4; three do, so
  // first = 4 and left = 1; four do not, so left = 0. The result is 4 characters, three that fit
  // and one that crosses.
  for (size_t left = text.size() - 2; left > 0;) {
    const size_t half = left / 2;
    if (fits(first + half)) {
      first += half + 1;
      left -= half + 1;
    } else {
      left = half;
    }
  }
  return text.substr(0, first);
}

// A macro has no right edge of its own; the item's right_x reaches it as the size.
MacroCall MacroCallOf(const TextItem& item) {
  return {.number = item.macro,
          .x = item.x,
          .y = item.y,
          .text = item.text,
          .font = item.font,
          .justify = item.justify,
          .colour = item.colour,
          .leader = item.leader,
          .size = item.right_x,
          .parameters = item.parameters,
          .file_source = item.file_source};
}

}  // namespace

// Holds a reference and a view, so it must not outlive the item or the expanded text, both of
// which DrawPlainText keeps until it is done.
struct CPrtPage::PlacedText {
  const TextItem& item;
  std::string_view text;  // expanded and cut
  Point at;               // mapped, but not turned
  TextAnchor anchor;
  Size extent;

  int end() const { return Saturate(int64_t{at.x} + extent.width); }
};

void CPrtPage::DrawText(TextItem item) {
  // Text drawn through here takes the reading order of the current data field, while DrawTextElem
  // keeps the one that its item carries.
  item.reading_order = data_field_.reading_order;
  DrawTextElem(item);
}

void CPrtPage::DrawTextElem(const TextItem& given) {
  // Stays in scope to the end of the method, so that text, symbol, leader and underline all fall
  // under the same tag.
  const TaggedField tagged(target_.tagger(), given.reading_order);
  TextItem item = given;
  item.text = item.text.substr(0, kMaxItemText);
  // Must run before the tests below, because they read the resolved item and not the given one.
  item = ResolveInlineMacro(item);
  // The parts of an amount come back through DrawText with another justification, so this branch
  // is not taken a second time for them.
  if (item.justify == Justification::kDecimal) return DrawAmountCell(item);

  const bool continues = item.x == kContinueX;
  // Only a piece with its own x starts a new line. Continued pieces keep the old start, from which
  // leaders and the underline are reckoned.
  if (!continues) cursor_.left = item.x;
  if (item.macro != 0) {
    if (!continues) DrawMacro(MacroCallOf(item));
    return;
  }
  if (item.text.empty()) return;
  if (item.font.empty()) item.font = default_font_;
  DrawPlainText(item);

  if (item.leader == Leader::kUnderline) {
    // The rule spans the whole line from its first piece, not just the last one. Sorting the ends
    // keeps the length from turning negative when right_x lies to the left.
    const auto [from, to] = std::minmax(cursor_.left, item.right_x);
    DrawHLine({.x = from,
               .y = Saturate(int64_t{item.y} + kUnderlineDrop),
               .length = Saturate(int64_t{to} - from)},
              Pen::kUnderline, item.colour);
  }
}

void CPrtPage::DrawAmountCell(const TextItem& item) {
  const auto draw = [&](std::string_view part, int shift, Justification justify, int width) {
    if (part.empty()) return;
    DrawText({.x = Saturate(int64_t{item.x} + shift),
              .y = item.y,
              .text = part,
              .font = item.font,
              .justify = justify,
              .colour = item.colour,
              .width = width});
  };
  // At x = 1000, "1,234.56" puts "1,234" right-aligned at 981, the point centred on 1000 and "56"
  // left-aligned at 1019. For "(500)" the closing bracket starts at the anchor itself, so whole
  // amounts line up with those that have cents.
  const AmountParts parts = SplitAmountCell(item.text);
  draw(parts.leading, -kDecimalMarkRoom, Justification::kRight, item.width);
  draw(parts.middle, 0, parts.middle == ")" ? Justification::kLeft : Justification::kCentre, 0);
  draw(parts.trailing, kDecimalMarkRoom, Justification::kLeft, 0);
}

void CPrtPage::DrawPlainText(const TextItem& item) {
  const bool continues = item.x == kContinueX;
  // The font has to be selected before anything is measured, since both the cut and the extent
  // depend on it.
  SelectFont(item.font);

  // Declared outside the branch because the text may point into it until the end of the method.
  ExpandedText expanded;
  std::string_view text = item.text;
  if (MayHoldTextMacros(text)) {
    expanded = ExpandTextMacros(text, MacroValues(continues));
    text = expanded.text;
  }
  // Cutting after the expansion applies the field's limits to the characters that are really
  // shown.
  text = CutToField(text, item);

  const PlacedText placed = {
      .item = item,
      .text = text,
      .at = {continues ? cursor_.right : geometry_.MapX(item.x), geometry_.MapY(item.y)},
      .anchor = MapJustToAlign(item.justify),
      .extent = target_.MeasureText(text)};
  cursor_.right = placed.end();

  // A target that clips must not hide the digits that were spared above.
  const bool spills = placed.extent.width > geometry_.MapLengthX(item.width);
  // A maximum width of 0 lifts the limit for an amount that is wider than its field. Building this
  // value also paints the background, which therefore lies under the text.
  const FieldFlow flow = {.max_width = spills && LooksLikeAmount(text) ? 0 : item.width,
                          .continues = continues,
                          .background = DrawTextBackground(placed)};
  target_.DrawFieldText({geometry_.Turn(placed.at), text, placed.anchor, GetColour(item.colour)},
                        flow);

  if (expanded.symbol) DrawSymbol(*expanded.symbol, placed);
  // The leader comes last because it selects a font without styles and does not restore the old
  // one.
  if (!target_.traits().sets_text_later) DrawLeader(placed);
}

void CPrtPage::SelectFont(std::string_view code) {
  target_.SelectFont({code, geometry_.font_scale(), geometry_.rotated ? kQuarterTurnTenths : 0});
}

// The form's pages are passed as a function, so they are counted only if a macro asks for them. It
// captures this page and must not be kept beyond it.
TextMacroValues CPrtPage::MacroValues(bool continues) const {
  return {.language = GetLanguage(),
          .tax_year = GetTaxYear(),
          .form_year = form_year(),
          .product_code = GetProductCode(),
          .page_number = position_.page_number,
          .count_form_pages = [this] { return CountFormPages(); },
          .table_id = position_.table_id,
          .loop_row = position_.loop_row,
          .destination_name = return_.facts().destination_name,
          .system_text = return_.facts().system_text,
          .tick_as_letter = continues && target_.traits().sets_text_later};
}

// An amount that lost a digit would still read as an amount, so it spills out of its field.
std::string_view CPrtPage::CutToField(std::string_view text, const TextItem& item) const {
  // The character limit spares only right-aligned amounts, the width limit below spares amounts of
  // any alignment. A left-aligned "1234567" with a limit of 5 characters becomes "12345", which is
  // then not cut to the width.
  const bool is_figure = item.justify == Justification::kRight && LooksLikeAmount(text);
  if (item.max_chars > 0 && !is_figure) text = text.substr(0, item.max_chars);
  if (item.width <= 0 || target_.traits().sets_text_later || LooksLikeAmount(text)) return text;
  return FitToWidth(text, geometry_.MapLengthX(item.width), target_);
}

// Answers the background that is left for the target to put behind the text.
std::optional<ColorRef> CPrtPage::DrawTextBackground(const PlacedText& placed) {
  const TextItem& item = placed.item;
  const ColorRef fill = palette_.GetFillColour(item.colour);
  const bool always = palette_.IsFillAlwaysDrawn(item.colour);
  // Nothing is painted in the page's own background colour unless the colour demands it, and the
  // cursor's end is then not updated either.
  if (fill == palette_.background() && !always) return std::nullopt;
  cursor_.end = geometry_.UnmapX(placed.end());

  int64_t width = geometry_.MapLengthX(item.width);
  if (!target_.traits().sets_text_later) {
    // The fill covers the field or the text, whichever is wider, so spilled digits have a
    // background too.
    width = std::max<int64_t>(width, placed.extent.width);
  } else if (!always || item.width <= 0) {
    // The target sets the text itself, so the fill is handed on unless it is always drawn and the
    // field has a width to paint.
    return fill;
  }
  // The box is moved left by the part before the anchor: a width of 200 that ends at x = 1000
  // covers 800 to 1000.
  const int64_t shift = WidthBeforeAnchor(width, placed.anchor);
  const int64_t right =
      LeaderText(item.leader).empty() ? placed.at.x + width : geometry_.MapX(item.right_x);
  // The share of the text's height that lies below its baseline. A height of 50 at 20 percent puts
  // the box from 40 above to 10 below; at 9 percent it reaches 4 below, as the fraction is
  // dropped.
  const int descent_percent = item.colour == kBlackOnWhite ? 9 : 20;
  const int64_t bottom = placed.at.y + int64_t{placed.extent.height} * descent_percent / 100;
  target_.FillRect(geometry_.Turn(Rect{.left = Saturate(placed.at.x - shift),
                                       .top = Saturate(bottom - placed.extent.height),
                                       .right = Saturate(right - shift),
                                       .bottom = Saturate(bottom)}),
                   fill);
  return std::nullopt;
}

void CPrtPage::DrawSymbol(const TextSymbol& symbol, const PlacedText& placed) {
  const int64_t before = target_.MeasureText(placed.text.substr(0, symbol.position)).width;
  // The symbol's distance from the anchor, negative to its left. In a centred text of width 100
  // with 30 before the symbol it is 30 - 50 = -20.
  const int shift = Saturate(before - WidthBeforeAnchor(placed.extent.width, placed.anchor));
  const TextItem& item = placed.item;

  // Some symbols are texts themselves, and the line goes on from this text, not from theirs.
  const TextCursor cursor = cursor_;
  DrawMacro({.number = symbol.macro,
             .x = Saturate(int64_t{geometry_.UnmapX(placed.at.x)} + geometry_.UnmapLengthX(shift)),
             .y = item.y,
             .text = symbol.name,
             .font = item.font,
             .colour = item.colour,
             .parameters = item.parameters,
             .file_source = item.file_source});
  cursor_ = cursor;
  // The macro may have selected a font of its own, so the item's font is put back.
  SelectFont(item.font);
}

// The pieces are counted from the right, so that the dots of neighbouring lines stand in columns.
void CPrtPage::DrawLeader(const PlacedText& placed) {
  const TextItem& item = placed.item;
  const std::string_view piece = LeaderText(item.leader);
  // A leader needs some kind of piece and a right edge beyond the start of the line.
  if (piece.empty() || item.right_x <= cursor_.left) return;
  const int step = target_.MeasureText(piece).width;
  // A piece without width would divide by zero below and never bring the loop to its end.
  if (step <= 0) return;

  // Marks the pieces as decoration for tagged output while this object lives.
  const DecorativeContent decorative(target_.tagger());
  SelectFont(WithoutStyles(item.font));
  const ColorRef colour = GetColour(item.colour);
  const int paper_edge = std::max(geometry_.device.width, geometry_.device.height);
  int x = geometry_.MapX(item.right_x) - step;
  // Whole steps are taken off, so the columns hold and pieces far off the paper cost no time. With
  // x = 5000, an edge of 3000 and a step of 30, 66 steps come off and x becomes 3020.
  if (x > paper_edge) x -= (x - paper_edge) / step * step;
  // Pieces are drawn leftwards until one would run into the text or leave the page.
  for (; x >= placed.end() && x >= 0; x -= step) {
    target_.DrawText({geometry_.Turn(Point{x, placed.at.y}), piece, placed.anchor, colour});
  }
}

}  // namespace quillforge
