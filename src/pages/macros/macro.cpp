// What happens around every page macro, whichever element it draws.

#include "pages/macros/macro.h"

#include <fmt/format.h>

#include <algorithm>

#include "pages/macros/macro_table.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// A thousand inches: off any paper, and far from the limits of an int. Parameters A and B are held
// to it too, as a "|M" text may spell any number for them.
constexpr int kMaxReach = 1'000'000;

// On pages of this kind every macro is told that its colour is white.
constexpr int kWhiteMacroPageKind = 5;

int WithinReach(int value) { return std::clamp(value, -kMaxReach, kMaxReach); }

// Shows the form's designer where a layout names a macro that does not exist.
void DrawUnknownMacro(const Macro& macro) {
  macro.page.DrawBox({.left = macro.x - 20, .bottom = macro.y + 20, .width = 750, .height = 120},
                     Pen::kThin, kRed, kPalePink);
  macro.Write(fmt::format("MACRO {}", macro.number), macro.at(), {"H8"});
}

void DrawAnchorCross(CPrtPage& page, Point at) {
  constexpr int kArm = 40;
  page.DrawLine({{at.x, at.y - kArm}, {at.x, at.y + kArm}}, Pen::kHairline, kBlue);
  page.DrawLine({{at.x - kArm, at.y}, {at.x + kArm, at.y}}, Pen::kHairline, kBlue);
}

}  // namespace

void CPrtPage::DrawMacro(const MacroCall& call) {
  Rect field_rect;
  Macro macro = {call, *this, field_rect};
  macro.x = WithinReach(call.x);
  macro.y = WithinReach(call.y);
  macro.size = WithinReach(call.size);
  macro.parameters.a = WithinReach(call.parameters.a);
  macro.parameters.b = WithinReach(call.parameters.b);
  macro.Draw();

  // Only here, so that an element made of other macros is reported once.
  if (call.parameters.field_number != 0 && !field_rect.empty()) {
    SetFieldRect(call.parameters.field_number, field_rect);
  }
}

void Macro::Draw() const {
  Macro macro = *this;
  if (page.GetPageKind() == kWhiteMacroPageKind) macro.colour = kWhite;
  if (justify == Justification::kNone) macro.justify = Justification::kLeft;

  // The macro that switches the crosses on gets none itself.
  const bool crossed = page.macro_state().anchor_crosses;
  const MacroTable::Element* element = MacroTable::Get().Find(number);
  element ? (*element)(macro) : DrawUnknownMacro(macro);
  if (crossed) DrawAnchorCross(page, at());
}

Macro Macro::As(int other_number, Point where) const {
  Macro other = *this;
  other.number = other_number;
  other.x = where.x;
  other.y = where.y;
  return other;
}

std::vector<std::string_view> Macro::ListItems() const { return SplitAtAnyOf(text, ",.:;-|"); }

void Macro::Write(std::string_view words, Point where, const Lettering& lettering) const {
  if (words.empty()) return;
  page.DrawText({.x = where.x,
                 .y = where.y,
                 .text = words,
                 .font = lettering.font,
                 .justify = lettering.justify,
                 .colour = lettering.colour,
                 .file_source = file_source});
}

void Macro::WriteOwnText(ColourIndex ink) const {
  if (text.empty()) return;
  page.DrawText({.x = x,
                 .y = y,
                 .text = text,
                 .font = font,
                 .justify = justify,
                 .colour = ink,
                 .leader = leader,
                 .file_source = file_source});
}

TurnedItem Macro::TurnedOwnText(std::string_view usual_font, ColorRef usual_ink) const {
  const ColorRef ink = page.palette().options().in_colour ? usual_ink : kRgbMidGrey;
  return {.at = at(),
          .text = text,
          .font = FontOr(usual_font),
          .degrees = parameters.a / 10.0,
          .justify = justify,
          .colour = colour == kDefaultColour ? ink : page.GetColour(colour)};
}

void Macro::DrawGraphic(std::string_view name, Point where, int height,
                        ImageAnchor placed_by) const {
  page.DrawImage({.x = where.x, .y = where.y, .name = name, .height = height, .anchor = placed_by});
}

void Macro::SetFieldRect(const Box& box) const {
  field_rect = {box.left, box.bottom - box.height, box.left + box.width, box.bottom};
}

}  // namespace quillforge
