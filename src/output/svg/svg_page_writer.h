// SvgPageWriter turns drawn pages into the documents of the web viewer: SVG 1.1, or XAML canvases.
//
// Positions and lengths are device units from the top left corner, y downwards; text is
// Windows-1252. Viewers rely on the page text as it is, down to the order of the attributes.
// Nothing is written while no page is open, but settings take effect and last from page to page.
//
// One writer serves one call on one thread. The process-wide year and return type, which decide
// the size of the paper, must be set before it is made.

#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/svg/dialect.h"
#include "output/svg/svg_font.h"
#include "pages/draw_target.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/xml/xml_writer.h"

namespace quillforge {

class SvgPageWriter {
 public:
  static constexpr int kOpaque = 255;

  // SVG pages hold their pictures when `embed_images` is set, and otherwise link to them.
  explicit SvgPageWriter(Dialect dialect, bool embed_images = false);

  // ---- Pages

  // Each page sets the extent again, for its orientation.
  void SetDeviceExtent(Size extent) { device_ = extent; }
  // Ends a page that is still open.
  void StartPage(bool landscape);
  void EndPage();

  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<std::string>& GetPages() const& { return pages_; }
  std::vector<std::string> GetPages() && { return std::move(pages_); }

  // The filter that paints a text's background is written once, on the first page that needs it.
  // After this call it is written again.
  void ClearFilterMap() { filter_colours_.clear(); }

  // ---- Units

  float ScaleX(int device_units) const;  // to points
  int PointsToDeviceX(float points) const;
  int PointsToDeviceY(float points) const;
  std::string FormatColor(ColorRef colour) const;

  // ---- Text

  void SelectFont(std::string_view font_code, double factor);
  void SetTextAlign(TextAnchor anchor) { anchor_ = anchor; }
  void SetTextColor(ColorRef colour) { colour_ = colour; }

  // An estimate from the number of characters.
  Size GetTextExtent(std::string_view text) const;

  // Whether an element was written.
  bool TextOut(Point at, std::string_view text, int angle_tenths = 0);

  // A field's text waits for the runs that continue it, and all become one element. That is written
  // by the next text that is no such run, and so may follow lines and rectangles drawn meanwhile.
  void AddTextField(Point at, std::string_view text, const FieldFlow& flow, int angle_tenths = 0);
  void FlushTextFields();

  // Both leave their font, colour and anchor selected, and the first also its pen.
  void DrawWatermarkOutline(const TurnedText& text, int pen_width);
  void DrawTextRotate(const TurnedText& text);

  // ---- Graphics

  void SetColor(ColorRef colour) { colour_ = colour; }
  void SetPenWidth(int width) { pen_width_ = width; }
  void SetDash(bool dashed) { dashed_ = dashed; }

  // These answer whether an element was written.
  bool DrawLine(Point from, Point to);
  // The rectangle gets a border of the pen's width, and leaves its colour selected.
  bool FillRect(const Rect& rect, ColorRef colour, int opacity = kOpaque);
  // Draws a picture of the image table, aligned like text, with its top edge at `at`. A width of 0
  // keeps the proportions. With a height of 0 it is `scale` units a pixel, and stands on `at`.
  bool DrawImage(int image_id, Point at, Size size, double scale);

 private:
  // One run of a field's text, as it was asked for.
  struct TextField {
    std::string text;
    Point at;
    ColorRef colour = kRgbBlack;
    std::optional<ColorRef> background;
    TextAnchor anchor = TextAnchor::kStart;
    SvgFont font;
    int font_size = 0;  // in device units, like the next
    std::optional<int> max_width;
    int degrees = 0;
  };

  bool is_xaml() const { return names_.dialect == Dialect::kXaml; }

  static constexpr int64_t LeftEdge(int64_t x, int width, TextAnchor anchor) {
    return x - (anchor == TextAnchor::kEnd ? width : anchor == TextAnchor::kMiddle ? width / 2 : 0);
  }

  void SetOrientation(bool landscape);
  void AddPosition(Point at);

  // The attributes of a text element.
  void AddTextStyle();
  void AddFont();
  void AddRotation(int degrees, TextAnchor anchor, Point at);
  void AddAlignment(TextAnchor anchor);
  void AddRunStyle(const SvgFont& font);
  void AddBackgroundAndStretch(const TextField& run, bool condensed);

  // XAML says in child elements what SVG says in attributes.
  void AddXamlTransform(int degrees);
  void AddXamlMargin(TextAnchor anchor, bool width_limited);

  bool SelectTurnedText(const TurnedText& text, std::string_view default_font);
  void FinishTurnedText(const TurnedText& text);

  void OpenClipGroup(const TextField& first);
  void AddBackgroundFilter(ColorRef colour);
  void AddFieldElement(bool clipped);
  void AddFieldRun(const TextField& run, const TextField& first);

  void AddXamlPicture(int image_id, Point at, int height);
  void AddSvgPicture(int image_id, Point at, Size size);

  const DialectNames& names_;
  const bool embed_images_;
  const Size paper_;  // in thousandths of an inch

  std::vector<std::string> pages_;
  XmlWriter xml_;
  bool page_open_ = false;
  Size device_;  // the page in device units
  Size points_;  // and in points

  ColorRef colour_ = Rgb(230, 230, 230);
  int pen_width_ = 0;
  bool dashed_ = false;
  TextAnchor anchor_ = TextAnchor::kStart;
  SvgFont font_;
  float selected_points_ = 0;  // by the page's last SelectFont

  std::vector<TextField> text_fields_;
  std::set<ColorRef> filter_colours_;
  int clip_count_ = 0;  // runs on through the pages, which a viewer may show in one document
};

}  // namespace quillforge
