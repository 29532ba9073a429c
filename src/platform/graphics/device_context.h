// CDC draws on a bitmap in memory or on the sheets of a print document.
//
// Positions are device units (pixels), counted from the viewport origin with y downwards. A
// rectangle covers its left and top edges but not its right and bottom ones. What falls outside the
// device is cut off. One thread uses a device context at a time.

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/cairo_handle.h"
#include "platform/graphics/font.h"

namespace quillforge {

enum class PenStyle { kSolid, kDotted };

struct CPen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;  // never less than one unit is drawn
  ColorRef colour = kRgbBlack;
};

struct CBrush {
  ColorRef colour = kRgbWhite;
  bool hatched = false;              // diagonal lines, running down to the right
  const CBitmap* pattern = nullptr;  // tiled in place of the colour; must outlive its use
};

// Whether the cell behind a text and the gaps of a hatched brush take the background colour.
enum class BackgroundMode { kTransparent = 1, kOpaque = 2 };

// How pens and brushes meet what is already there.
enum class MixMode {
  kCopyPen,
  kMaskPen,  // only ever darkens
};

// Which point of a text's cell is put on the position given.
struct TextAlign {
  enum class Horizontal { kLeft, kCentre, kRight };
  enum class Vertical { kTop, kBaseline };

  Horizontal horizontal = Horizontal::kLeft;
  Vertical vertical = Vertical::kTop;
};

// How a copied pixel is combined with the one it lands on.
enum class RasterOp {
  kSourceCopy,
  kSourceAnd,
  kSourceInvert,  // exclusive or
  kNotSourceAnd,
};

// What a device context draws with. A pen or brush that is absent draws nothing, nor does text
// without a font.
struct DeviceState {
  std::shared_ptr<const CFont> font;
  std::optional<CPen> pen = CPen{};
  std::optional<CBrush> brush = CBrush{};
  TextAlign text_align;
  ColorRef text_colour = kRgbBlack;
  ColorRef background_colour = kRgbWhite;
  BackgroundMode background_mode = BackgroundMode::kOpaque;
  MixMode mix_mode = MixMode::kCopyPen;
  Point viewport_origin;
};

struct DeviceCaps {
  Size extent;             // the area that can be drawn on
  int dots_per_inch = 96;  // in both directions
};

class CDC {
 public:
  // A device without pixels: it measures text, and drawing leaves no trace.
  CDC();
  // Draws into `bitmap`, which must stay where it is for as long as the device lives.
  explicit CDC(CBitmap& bitmap);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  const DeviceCaps& GetDeviceCaps() const { return caps_; }
  // The cairo context, for code outside ours that draws on the device itself, in device units.
  void* native_context() const { return context_.get(); }
  DeviceState& state() { return state_; }
  const DeviceState& state() const { return state_; }

  // Text is Windows-1252. Control characters take no room.
  Size GetTextExtent(std::string_view text) const;
  void TextOut(Point position, std::string_view text);
  // The outlines of the characters as a path, drawn with the pen or filled with the brush.
  void StrokeTextPath(Point position, std::string_view text);
  void FillTextPath(Point position, std::string_view text);

  // Drawn with the pen, with round ends and corners.
  void Polyline(std::span<const Point> points);
  void Line(Point from, Point to);

  // The wedge of the ellipse in `box` that runs counter-clockwise from the radial through `start`
  // to the one through `end`, filled with the brush and outlined with the pen.
  void Pie(const Rect& box, Point start, Point end);

  // Corners may come in any order. Rectangles filled in one call show no seams where they touch.
  void FillSolidRect(const Rect& rect, ColorRef colour);
  void FillSolidRects(std::span<const Rect> rects, ColorRef colour);

  // The whole bitmap, stretched over `to` without smoothing; a reversed rectangle mirrors it. A
  // print document stores a bitmap once, however often it is drawn, and a sheet names it once.
  void StretchBitmap(const Rect& to, const CBitmap& bitmap);

  // Copy pixels from another device. A monochrome destination turns the source's background colour
  // white and all else black; a monochrome source takes the destination's background colour for
  // white and its text colour for black. False, with nothing drawn, unless the source draws into a
  // bitmap; a sheet cannot be read back, so it takes kSourceCopy only.
  bool BitBlt(const Rect& to, const CDC& source, Point from, RasterOp op = RasterOp::kSourceCopy);
  bool StretchBlt(const Rect& to, const CDC& source, const Rect& from,
                  RasterOp op = RasterOp::kSourceCopy);

 private:
  friend class Painting;
  friend class SheetDocument;

  CDC(CairoContext context, DeviceCaps caps);

  Point OnDevice(Point position) const;

  CairoContext context_;
  CBitmap* bitmap_ = nullptr;
  DeviceCaps caps_;
  DeviceState state_;
  // The labels of the pictures on the current sheet of a print document; none on a bitmap.
  std::optional<std::unordered_set<uint64_t>> pictures_on_sheet_;
};

// Puts a device's state back at the end of the scope.
class SavedDeviceState {
 public:
  explicit SavedDeviceState(CDC& device) : device_(device), saved_(device.state()) {}
  ~SavedDeviceState() { device_.state() = saved_; }
  SavedDeviceState(const SavedDeviceState&) = delete;
  SavedDeviceState& operator=(const SavedDeviceState&) = delete;

 private:
  CDC& device_;
  DeviceState saved_;
};

}  // namespace quillforge
