// What a page is drawn on: a device, a PDF document or a viewer's SVG or XAML page.
//
// Positions and lengths are device units from the top left corner, y downwards. Angles run
// counter-clockwise. Text is Windows-1252, is anchored on its baseline, and is only lent for the
// length of a call. The composer has already turned the coordinates of a sideways page.
//
// The job owns the target, and starts and ends its pages. One thread draws at a time.

#pragma once

#include <optional>
#include <string_view>

#include "pages/page_tagger.h"
#include "platform/bytes.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace quillforge {

class CDC;

enum class TargetKind { kDevice, kPdf, kViewer };

// What a target leaves to the composer, and what it does by itself.
struct TargetTraits {
  // For the page's set-up and for elements that are designed per target. Primitives ask the rest.
  TargetKind kind;
  // The paper is fed upright, so a landscape page is drawn sideways.
  bool turns_landscape_pages = false;
  // Solid upright and level lines are wanted as thin rectangles, whose ends are square.
  bool fills_rules = false;
  // Text is set later, in fonts that we cannot measure: it is clipped and shaded there, not here.
  bool sets_text_later = false;
  // How far grid text stands above the bottom of its row.
  int baseline_percent = 25;
};

inline constexpr TargetTraits kDeviceTraits = {.kind = TargetKind::kDevice,
                                               .turns_landscape_pages = true,
                                               .fills_rules = true,
                                               .baseline_percent = 30};
inline constexpr TargetTraits kPdfTraits = {.kind = TargetKind::kPdf};
inline constexpr TargetTraits kViewerTraits = {.kind = TargetKind::kViewer,
                                               .sets_text_later = true};

// Which part of a text stands on its anchor. The numbers are the writers' alignment bits.
enum class TextAnchor { kStart = 0, kEnd = 2, kMiddle = 6 };

// The anchor with the bits that ask for the baseline, as `SetTextAlign` takes them.
constexpr int BaselineAlignBits(TextAnchor anchor) { return static_cast<int>(anchor) | 0x18; }

struct FontChoice {
  std::string_view code;  // such as "HB10"
  double scale = 1.0;
  int angle_tenths = 0;  // of the runs that are drawn in this font
};

// Text in the selected font.
struct TextRun {
  Point at;
  std::string_view text;
  TextAnchor anchor = TextAnchor::kStart;
  ColorRef colour = kRgbBlack;
};

// What a target that sets text later must know of a form's text item.
struct FieldFlow {
  int max_width = 0;       // thousandths of an inch; 0 for no limit
  bool continues = false;  // the run follows the one before it on the same line
  std::optional<ColorRef> background;
};

// Text with a font and an angle of its own. The selected font is undefined afterwards.
struct TurnedText {
  Point at;
  std::string_view text;
  std::string_view font_code;
  double degrees = 0;
  TextAnchor anchor = TextAnchor::kStart;
  ColorRef colour = kRgbBlack;
};

struct Stroke {
  int width = 1;
  ColorRef colour = kRgbBlack;
  bool dotted = false;
};

// A picture of the image table, which a viewer finds by itself.
struct TableImage {
  int id = 0;
  Point at;            // on the top edge; on the bottom one when the height is 0
  Size size;           // a width of 0 keeps the proportions, and a height of 0 asks for `scale`
  double scale = 1.0;  // device units for each pixel
  TextAnchor anchor = TextAnchor::kStart;
};

// The pixels of a picture, from the top row down. Each row starts on a new byte.
struct RawPixels {
  enum class Format {
    kRgb,            // a byte each of red, green and blue
    kBlackAndWhite,  // one bit, which is set for white
  };

  Size size;
  Format format = Format::kRgb;
  Bytes bytes;
};

// A picture that LoadRawImage has put into a document.
struct LoadedImage {
  int handle = 0;
  Point top_left;
  int pixel_rows = 0;
  float scale = 1;              // device units for each pixel
  std::optional<int> table_id;  // whose alternative text describes the picture
};

class DrawTarget {
 public:
  virtual ~DrawTarget() = default;
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  const TargetTraits& traits() const { return traits_; }

  virtual PageTagger& tagger() { return no_structure_; }

  // Null unless the target is a device. Pictures and barcodes draw on it themselves.
  virtual CDC* device() { return nullptr; }

  virtual void SelectFont(const FontChoice& font) = 0;
  // The width along the baseline and the height of the selected font, whatever its angle.
  virtual Size MeasureText(std::string_view text) = 0;
  virtual void DrawText(const TextRun& run) = 0;
  // The text of a form's text item or data field.
  virtual void DrawFieldText(const TextRun& run, const FieldFlow& /*flow*/) { DrawText(run); }

  virtual void DrawTurnedText(const TurnedText& text) = 0;
  virtual void DrawOutlinedText(const TurnedText& text, int line_width) = 0;

  // Only a screen fills text with a pattern: a bitmap of the resource library, or else the colour.
  virtual void DrawPatternedText(const TurnedText& /*text*/, int /*bitmap_id*/) {}
  // Only a document is told that a run which it has drawn is a web address.
  virtual void AddWebLink(const TextRun& /*run*/) {}

  // Opaque. The corners may come in any order.
  virtual void FillRect(const Rect& rect, ColorRef colour) = 0;
  virtual void DrawLine(Point from, Point to, const Stroke& stroke) = 0;

  // Only a viewer refers to pictures.
  virtual void DrawTableImage(const TableImage& /*image*/) {}
  // Only a document stores them. The handle serves on all of its pages.
  virtual std::optional<int> LoadRawImage(const RawPixels& /*pixels*/) { return std::nullopt; }
  virtual void DrawLoadedImage(const LoadedImage& /*image*/) {}

  // A solid blue and a hatched red pie that show what a device makes of colour.
  virtual void DrawColourTest(const Rect& /*rect*/) {}
  // Copies the pixels from `source` on into `area` of `destination`, when both have pixels.
  virtual void CopyPixels(Point /*source*/, DrawTarget& /*destination*/, const Rect& /*area*/) {}

 protected:
  explicit DrawTarget(const TargetTraits& traits) : traits_(traits) {}

 private:
  TargetTraits traits_;
  PageTagger no_structure_;
};

}  // namespace quillforge
