// Plain, outlined and turned text, and the pieces that all text elements are made of.

#include <fmt/format.h>

#include "output/svg/blanks.h"
#include "output/svg/svg_page_writer.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// The viewer's fonts may be wider than those that the forms were designed for.
constexpr float kFontShrink = 0.9F;

constexpr int kOutlineWidth = 100;
constexpr std::string_view kXamlTurnedOpacity = "0.15";

// How one anchor is expressed in each dialect. SVG has an attribute for it, while XAML needs a
// margin converter and, for turned text, a pivot given as fractions of the text's size.
struct AnchorWords {
  std::string_view svg;  // empty for the default
  std::string_view xaml_converter;
  std::string_view xaml_pivot;  // likewise
};

// Empty words mean that the attribute is left out: SVG text starts at its position by default, and
// XAML turns about the top left corner by default.
constexpr AnchorWords WordsFor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::kEnd:
      return {"end", "{StaticResource AlignRight}", "1,1"};
    case TextAnchor::kMiddle:
      return {"middle", "{StaticResource AlignCentre}", "0.5,0.5"};
    default:
      return {"", "{StaticResource AlignLeft}", ""};
  }
}

// Both dialects turn clockwise.
constexpr int64_t Clockwise(int degrees) { return -int64_t{degrees}; }

}  // namespace

// The factor and the shrinking both apply: 10 points with a factor of 1.2 become 10.8. Turned text
// bypasses this method and keeps the size in its font code.
void SvgPageWriter::SelectFont(std::string_view font_code, double factor) {
  font_ = ParseFontSpec(font_code);
  font_.points = static_cast<float>(font_.points * factor) * kFontShrink;
  selected_points_ = font_.points;
}

// The width is estimated from the number of bytes, not from the letters, so two texts of equal
// length measure the same. An empty text gets no height either.
Size SvgPageWriter::GetTextExtent(std::string_view text) const {
  if (text.empty()) return {};
  return {EstimateTextWidth(font_, text.size()), PointsToDeviceY(selected_points_)};
}

bool SvgPageWriter::TextOut(Point at, std::string_view text, int angle_tenths) {
  // Runs before the early return, so even an empty text flushes the pending fields and keeps them
  // ahead of what follows.
  FlushTextFields();
  if (text.empty() || !page_open_) return false;

  // Whole degrees only, cut towards zero: 905 gives 90, and 9 gives 0, which writes no rotation.
  const int degrees = angle_tenths / 10;
  const std::string colour = FormatColor(colour_);
  xml_.Open(names_.text);
  AddPosition(at);
  AddTextStyle();
  xml_.Attribute(names_.text_colour, colour);
  if (!is_xaml()) xml_.Attribute(names_.stroke, colour);
  AddAlignment(anchor_);
  AddFont();
  AddRotation(degrees, anchor_, at);

  // Attributes end here, as XML allows them only in the start tag. Text of nothing but blanks is
  // passed on unchanged; otherwise its outer blanks are protected.
  xml_.Text(Trim(text).empty() ? std::string(text) : ProtectOuterBlanks(text));
  AddXamlMargin(anchor_, /*width_limited=*/false);
  AddXamlTransform(degrees);
  xml_.Close();
  return true;
}

void SvgPageWriter::DrawWatermarkOutline(const TurnedText& text, int pen_width) {
  if (!SelectTurnedText(text, "HB80")) return;
  // Stays selected as the pen after this call, and DrawTextRotate strokes with it. The outline
  // itself uses kOutlineWidth.
  pen_width_ = Saturate(ScaleX(pen_width));

  xml_.Open(names_.text);
  AddPosition(text.at);
  AddTextStyle();
  // SVG draws hollow letters by stroking without a fill; XAML gets faint text instead.
  if (is_xaml()) {
    xml_.Attribute(names_.opacity, kXamlTurnedOpacity);
  } else {
    xml_.Attribute(names_.fill, "none")
        .Attribute(names_.stroke_width, kOutlineWidth)
        .Attribute(names_.stroke, FormatColor(colour_));
  }
  FinishTurnedText(text);
}

void SvgPageWriter::DrawTextRotate(const TurnedText& text) {
  if (!SelectTurnedText(text, "H10")) return;

  xml_.Open(names_.text);
  AddTextStyle();
  if (is_xaml()) {
    xml_.Attribute(names_.opacity, kXamlTurnedOpacity);
  } else {
    xml_.Attribute(names_.stroke, FormatColor(colour_)).Attribute(names_.stroke_width, pen_width_);
  }
  AddPosition(text.at);
  FinishTurnedText(text);
}

// Answers whether there is anything to write.
bool SvgPageWriter::SelectTurnedText(const TurnedText& text, std::string_view default_font) {
  // Font, colour and anchor are replaced even when the answer is false, and they stay selected
  // afterwards.
  font_ = ParseFontSpec(text.font_code.empty() ? default_font : text.font_code);
  colour_ = text.colour;
  anchor_ = text.anchor;
  return page_open_ && !text.text.empty();
}

// Ends an element that the caller has opened. The order matters: remaining attributes, then the
// text, then the XAML child elements, then the end tag.
void SvgPageWriter::FinishTurnedText(const TurnedText& text) {
  const int degrees = Saturate(text.degrees);
  AddRotation(degrees, anchor_, text.at);
  AddAlignment(anchor_);
  AddFont();

  xml_.Text(text.text);
  AddXamlTransform(degrees);
  AddXamlMargin(anchor_, /*width_limited=*/false);
  xml_.Close();
}

void SvgPageWriter::AddTextStyle() {
  if (is_xaml()) xml_.Attribute("Style", "{StaticResource NoMargin}");
}

// Only the attribute names depend on the dialect; the values suit both. Plain styles are left out
// rather than written as defaults.
void SvgPageWriter::AddFont() {
  xml_.Attribute(names_.font_family, font_.family)
      .Attribute(names_.font_size, PointsToDeviceX(font_.points));
  if (font_.underline) xml_.Attribute(names_.decoration, "underline");
  if (font_.bold) xml_.Attribute(names_.font_weight, "bold");
  if (font_.italic) xml_.Attribute(names_.font_style, "italic");
}

// SVG states angle and pivot together: 90 degrees at (100, 200) gives rotate(-90,100,200). For
// XAML this writes the pivot alone, and AddXamlTransform has to supply the angle after the text.
void SvgPageWriter::AddRotation(int degrees, TextAnchor anchor, Point at) {
  if (degrees == 0) return;
  if (!is_xaml()) {
    xml_.Attribute("transform", fmt::format("rotate({},{},{})", Clockwise(degrees), at.x, at.y));
  } else if (const std::string_view pivot = WordsFor(anchor).xaml_pivot; !pivot.empty()) {
    xml_.Attribute("RenderTransformOrigin", pivot);
  }
}

// Does nothing for XAML, where AddXamlMargin does the aligning, so text needs both calls.
void SvgPageWriter::AddAlignment(TextAnchor anchor) {
  const std::string_view word = WordsFor(anchor).svg;
  if (!is_xaml() && !word.empty()) xml_.Attribute("text-anchor", word);
}

void SvgPageWriter::AddXamlTransform(int degrees) {
  if (!is_xaml() || degrees == 0) return;
  xml_.Open("TextBlock.RenderTransform").Open("TransformGroup");
  // Without attributes these transforms leave the text as it is; only the rotation below has an
  // effect.
  for (const char* idle : {"ScaleTransform", "SkewTransform", "TranslateTransform"}) {
    xml_.Open(idle).Close();
  }
  xml_.Open("RotateTransform").Attribute("Angle", Clockwise(degrees)).Close();
  xml_.Close().Close();
}

// XAML has no anchors: a converter of the viewer's works out a margin from the size of the text.
void SvgPageWriter::AddXamlMargin(TextAnchor anchor, bool width_limited) {
  if (!is_xaml()) return;
  // The converter receives the values in the order of these bindings, so width, height and the
  // optional limit must keep their places.
  const auto bind = [this](std::string_view path) {
    xml_.Open("Binding")
        .Attribute("RelativeSource", "{RelativeSource Self}")
        .Attribute("Path", path)
        .Close();
  };
  xml_.Open("TextBlock.Margin");
  xml_.Open("MultiBinding").Attribute("Converter", WordsFor(anchor).xaml_converter);
  bind("ActualWidth");
  bind("ActualHeight");
  if (width_limited) bind("MaxWidth");
  xml_.Close().Close();
}

}  // namespace quillforge
