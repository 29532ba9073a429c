// The two languages in which the viewer's pages are written, and their names for the same things.

#pragma once

#include <array>
#include <string_view>

namespace quillforge {

// The values are positions in g_XamlSvgNames, so the order of that table must match them.
enum class Dialect { kXaml = 0, kSvg = 1 };

// Only the dialect is given when a table is made; the default initialisers fill in the names
// through Pick. Members are initialised in the order of declaration, so `dialect` must stay ahead
// of the names that read it.
struct DialectNames {
  constexpr std::string_view Pick(std::string_view xaml, std::string_view svg) const {
    return dialect == Dialect::kXaml ? xaml : svg;
  }

  Dialect dialect;

  // Elements.
  std::string_view root = Pick("Canvas", "svg");
  std::string_view text = Pick("TextBlock", "text");
  std::string_view run = Pick("Span", "tspan");
  std::string_view line = Pick("Line", "line");
  std::string_view rect = Pick("Border", "rect");
  std::string_view picture = Pick("ContentControl", "image");

  // Places and sizes.
  std::string_view x = Pick("Canvas.Left", "x");
  std::string_view y = Pick("Canvas.Top", "y");
  std::string_view x1 = Pick("X1", "x1");
  std::string_view y1 = Pick("Y1", "y1");
  std::string_view x2 = Pick("X2", "x2");
  std::string_view y2 = Pick("Y2", "y2");
  std::string_view width = Pick("Width", "width");
  std::string_view height = Pick("Height", "height");

  // Paint.
  std::string_view fill = Pick("Fill", "fill");
  // In XAML this fades the whole element with its border, in SVG only the fill.
  std::string_view opacity = Pick("Opacity", "fill-opacity");
  std::string_view stroke = Pick("Stroke", "stroke");
  std::string_view stroke_width = Pick("StrokeThickness", "stroke-width");
  std::string_view dashes = Pick("StrokeDashArray", "stroke-dasharray");
  // A XAML rectangle is a Border, whose paint attributes differ from those of a Line. Hence these
  // three names stand apart from fill, stroke and stroke_width, although SVG has the same words
  // for both.
  std::string_view rect_fill = Pick("Background", "fill");
  std::string_view border = Pick("BorderBrush", "stroke");
  std::string_view border_width = Pick("BorderThickness", "stroke-width");
  // XAML names a style resource here, while SVG holds the picture's link or data.
  std::string_view picture_reference = Pick("Style", "xlink:href");

  // Type.
  std::string_view text_colour = Pick("Foreground", "fill");
  std::string_view font_family = Pick("FontFamily", "font-family");
  std::string_view font_size = Pick("FontSize", "font-size");
  std::string_view font_style = Pick("FontStyle", "font-style");
  std::string_view font_weight = Pick("FontWeight", "font-weight");
  std::string_view decoration = Pick("TextDecorations", "text-decoration");
};

// By the dialect's number.
inline constexpr std::array<DialectNames, 2> g_XamlSvgNames = {{{Dialect::kXaml}, {Dialect::kSvg}}};

}  // namespace quillforge
