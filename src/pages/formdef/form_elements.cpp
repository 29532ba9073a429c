/*
 * Formats a layout element as one line of text that ends in a newline. The two public functions
 * visit the variant, and overload resolution picks the format for the kind that it holds. The
 * vertical position is passed beside the element, so that a trace can show it shifted while a dump
 * shows it as stored.
 */
#include "pages/formdef/form_elements.h"

#include <fmt/printf.h>

#include <cstdint>

namespace quillforge {
namespace {

std::string Trace(const BoxElem& box, int64_t y) {
  return fmt::sprintf("Draw Box, x=%d, y=%d, w=%d, h=%d, t=%d, c=%d,fc=%d\n", box.x, y, box.width,
                      box.height, box.pen, box.edge_colour, box.fill_colour);
}

std::string Trace(const TextElem& text, int64_t y) {
  return fmt::sprintf(
      "Draw Text x=%d y=%d f=%-8s,ldr=%d just=%d col=%d macro=%d, param1=%d \"%s\"\n", text.x, y,
      SpellFontCode(text.font), text.leader, static_cast<int>(text.justification), text.colour,
      text.macro, text.macro_parameter1, text.text);
}

std::string Dump(const BoxElem& box, int64_t y) {
  return fmt::sprintf("Box, x=%d, y=%d, w=%d, h=%d, t=%d, c=%d, fc=%d\n", box.x, y, box.width,
                      box.height, box.pen, box.edge_colour, box.fill_colour);
}

template <typename Line>
std::string Dump(const Line& line, int64_t y) {
  // Both kinds of line have the same members, so only the word in front depends on the type.
  return fmt::sprintf("%s, x=%d, y=%d, l=%d, t=%d, c=%d\n",
                      std::is_same_v<Line, HLineElem> ? "HLine" : "VLine", line.x, y, line.length,
                      line.pen, line.colour);
}

std::string Dump(const TextElem& text, int64_t y) {
  return fmt::sprintf("Text x=%d y=%d f=%-8s,ldr=%c just=%d \"%s\"\n", text.x, y,
                      SpellFontCode(text.font), static_cast<char>(text.leader),
                      static_cast<int>(text.justification), text.text);
}

std::string Dump(const GraphicElem& graphic, int64_t y) {
  return fmt::sprintf("Graphic x=%d y=%d w=%d, h=%d, file=\"%s\"\n", graphic.x, y, graphic.width,
                      graphic.height, graphic.name);
}

// Lines and graphics are traced in the words of their dump.
template <typename Element>
std::string Trace(const Element& element, int64_t y) {
  // Boxes and texts don't come here, since a plain function is preferred to a template that fits
  // equally well.
  return "Draw " + Dump(element, y);
}

}  // namespace

std::string TraceLine(const FormElem& element, int y_offset) {
  // Widened before the addition, so that a large offset cannot overflow an int. A y of 1200 with
  // an offset of 5500 is traced as 6700.
  return std::visit([&](const auto& kind) { return Trace(kind, int64_t{kind.y} + y_offset); },
                    element);
}

std::string DumpLine(const FormElem& element) {
  return std::visit([](const auto& kind) { return Dump(kind, kind.y); }, element);
}

}  // namespace quillforge
