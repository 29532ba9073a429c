// What a form's layout is drawn from: boxes, lines, texts and named graphics.
//
// Positions are in thousandths of an inch from the section's origin, with y growing downwards.
// Pens and colours are indexes into the page's tables. Texts and names point into the layout item.

#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "foundation/forms/text_style.h"

namespace quillforge {

struct BoxElem {
  int x = 0;
  int y = 0;  // of the bottom edge
  int width = 0;
  int height = 0;
  int pen = 0;
  int edge_colour = 0;
  int fill_colour = 0;

  friend bool operator==(const BoxElem&, const BoxElem&) = default;
};

// Runs upwards from its anchor.
struct VLineElem {
  int x = 0;
  int y = 0;
  int length = 0;
  int pen = 0;
  int colour = 0;

  friend bool operator==(const VLineElem&, const VLineElem&) = default;
};

// Runs to the right from its anchor.
struct HLineElem {
  int x = 0;
  int y = 0;
  int length = 0;
  int pen = 0;
  int colour = 0;

  friend bool operator==(const HLineElem&, const HLineElem&) = default;
};

struct TextElem {
  int x = 0;
  int y = 0;
  std::string_view text;
  ItemFont font;
  Justification justification = Justification::kNone;
  int leader = 0;        // the kind of leader that follows the text
  int leader_end_x = 0;  // how far it reaches
  int colour = 0;        // 0 to 127
  int macro = 0;         // the page macro that draws the text; 0 for none
  int macro_value = 0;
  int macro_parameter1 = 0;
  int macro_parameter2 = 0;
  int macro_parameter3 = 0;
  int tag_id = 0;  // the text's accessibility record in a tagged PDF

  // Empty when the text is drawn in the page's default font.
  std::string FontCode() const { return font.size_tenths == 0 ? "" : SpellFontCode(font); }

  friend bool operator==(const TextElem&, const TextElem&) = default;
};

struct GraphicElem {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string_view name;  // in the table of page graphics

  friend bool operator==(const GraphicElem&, const GraphicElem&) = default;
};

using FormElem = std::variant<BoxElem, VLineElem, HLineElem, TextElem, GraphicElem>;

// The element as a line of a debugging dump: as it would be drawn `y_offset` lower, and as it is.
std::string TraceLine(const FormElem& element, int y_offset);
std::string DumpLine(const FormElem& element);

}  // namespace quillforge
