// The text of a form's items: runs that share one element, clipped and shaded by the viewer.

#include <fmt/format.h>

#include "output/svg/blanks.h"
#include "output/svg/svg_page_writer.h"
#include "pages/page_geometry.h"

namespace quillforge {

// A text that does not continue the field writes out the waiting runs first, even when it is empty
// itself. The run copies the current font, colour and anchor, because these may change before it
// is written.
void SvgPageWriter::AddTextField(Point at, std::string_view text, const FieldFlow& flow,
                                 int angle_tenths) {
  if (!flow.continues) FlushTextFields();
  if (text.empty() || !page_open_) return;

  // Page units become device units by the ratio of the two widths. A limit of zero or less means
  // none.
  std::optional<int> max_width;
  if (flow.max_width > 0) {
    const float device_per_page_unit = kDocumentDevice.width / static_cast<float>(paper_.width);
    max_width = Saturate(static_cast<float>(flow.max_width) * device_per_page_unit);
  }
  // The division drops tenths of a degree towards zero: 905 becomes 90 and -15 becomes -1.
  text_fields_.push_back({.text = ProtectOuterBlanks(text),
                          .at = at,
                          .colour = colour_,
                          .background = flow.background,
                          .anchor = anchor_,
                          .font = font_,
                          .font_size = PointsToDeviceX(font_.points),
                          .max_width = max_width,
                          .degrees = angle_tenths / 10});
}

void SvgPageWriter::FlushTextFields() {
  if (text_fields_.empty()) return;
  // The first run's limit alone decides on clipping and its width; limits of later runs are not
  // consulted.
  const bool clipped = !is_xaml() && text_fields_.front().max_width;
  if (clipped) OpenClipGroup(text_fields_.front());
  // Filters are written before the text element is opened, as they would otherwise end up inside
  // it.
  for (const TextField& run : text_fields_) {
    if (!is_xaml() && run.background) AddBackgroundFilter(*run.background);
  }
  AddFieldElement(clipped);
  if (clipped) xml_.Close();
  text_fields_.clear();
}

// The group also carries the anchor, which its text inherits.
void SvgPageWriter::OpenClipGroup(const TextField& first) {
  // Needs a first run with a limit, which FlushTextFields has checked. The clip rectangle starts
  // where the anchor puts the text's left edge: for a width of 200 at x 1000 that is 1000, 900 or
  // 800 for start, middle or end.
  const int width = *first.max_width;
  const std::string id = fmt::format("clip{}", ++clip_count_);
  xml_.Open("clipPath").Attribute("id", id);
  xml_.Open(names_.rect)
      .Attribute(names_.x, LeftEdge(first.at.x, width, first.anchor))
      .Attribute(names_.y, 0)
      .Attribute(names_.width, width)
      .Attribute(names_.height, "100%")
      .Close();
  xml_.Close();
  // The group is left open for the text element, and FlushTextFields closes it.
  xml_.Open("g").Attribute("clip-path", fmt::format("url(#{})", id));
  AddAlignment(first.anchor);
}

// The filter is named after its colour, so that the colour's text "#RRGGBB" refers to it.
void SvgPageWriter::AddBackgroundFilter(ColorRef colour) {
  // A colour already in the set has its filter written, so nothing is added.
  if (!filter_colours_.insert(colour).second) return;
  const std::string text = FormatColor(colour);
  // Position 0,0 and size 1 by 1 are fractions of the text's own box, SVG's default for filters.
  // The flood fills that box and the text is composited over it.
  xml_.Open("defs").Open("filter");
  AddPosition({0, 0});
  // The id goes without the hash: "#FFFF00" is stored as "FFFF00", and "url(#FFFF00)" finds it.
  xml_.Attribute(names_.width, 1).Attribute(names_.height, 1).Attribute("id", text.substr(1));
  xml_.Open("feFlood").Attribute("flood-color", text).Close();
  xml_.Open("feComposite").Attribute("in", "SourceGraphic").Close();
  xml_.Close().Close();
}

// Writes one element for all waiting runs, placed, coloured and turned by the first. A lone run
// puts its style and text on the element itself; several runs each get a child element with their
// own.
void SvgPageWriter::AddFieldElement(bool clipped) {
  const TextField& first = text_fields_.front();
  xml_.Open(names_.text);
  AddPosition(first.at);
  AddTextStyle();
  xml_.Attribute(names_.text_colour, FormatColor(first.colour));
  if (is_xaml() && first.max_width) xml_.Attribute("MaxWidth", *first.max_width);
  xml_.Attribute(names_.font_family, first.font.family);
  xml_.Attribute(names_.font_size, first.font_size);
  AddRotation(first.degrees, first.anchor, first.at);

  // In XAML only a run has a background that ends with its text.
  const bool has_runs = text_fields_.size() > 1 || (is_xaml() && first.background);
  if (!has_runs) {
    AddRunStyle(first.font);
    AddBackgroundAndStretch(first, first.font.condensed);
  }
  // A clipped text inherits the anchor from its group.
  if (!clipped) AddAlignment(first.anchor);

  if (!has_runs) xml_.Text(first.text);
  AddXamlTransform(first.degrees);
  if (has_runs) {
    for (const TextField& run : text_fields_) AddFieldRun(run, first);
  }
  AddXamlMargin(first.anchor, first.max_width > 0);
  xml_.Close();
}

// A run follows the one before it, and inherits what it shares with the first.
void SvgPageWriter::AddFieldRun(const TextField& run, const TextField& first) {
  xml_.Open(names_.run);
  // Weight, slant and underline are written for each run, since the parent element carries none of
  // them when there are runs.
  AddRunStyle(run.font);
  if (run.font.family != first.font.family) xml_.Attribute(names_.font_family, run.font.family);
  if (run.font_size != first.font_size) xml_.Attribute(names_.font_size, run.font_size);
  if (run.colour != first.colour) xml_.Attribute(names_.text_colour, FormatColor(run.colour));
  // Whether the text is condensed is taken from the first run for the whole field.
  AddBackgroundAndStretch(run, first.font.condensed);
  xml_.Text(run.text).Close();
}

void SvgPageWriter::AddRunStyle(const SvgFont& font) {
  if (font.bold) xml_.Attribute(names_.font_weight, "bold");
  if (font.italic) xml_.Attribute(names_.font_style, "italic");
  if (font.underline) xml_.Attribute(names_.decoration, "underline");
}

void SvgPageWriter::AddBackgroundAndStretch(const TextField& run, bool condensed) {
  if (is_xaml()) {
    if (run.background) xml_.Attribute("Background", FormatColor(*run.background));
    if (condensed) xml_.Attribute("FontStretch", "Condensed");
  } else {
    if (run.background) xml_.Attribute("filter", "url(" + FormatColor(*run.background) + ")");
    if (condensed) xml_.Attribute("letter-spacing", "-50");
  }
}

}  // namespace quillforge
