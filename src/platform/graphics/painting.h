// Painting is one drawing operation of a device context: it applies the device's state to cairo,
// and undoes that when it ends. For use inside platform/graphics only.

#pragma once

#include <string_view>

#include "platform/graphics/device_context.h"

namespace quillforge {

class Painting {
 public:
  explicit Painting(CDC& device);
  ~Painting();
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

  // These add to the path.
  void AddRect(const Rect& rect);
  void AddPolyline(std::span<const Point> points);
  void AddWedge(const Rect& box, Point start, Point end);
  void AddText(Point position, std::string_view text);

  // These paint the path and leave it in place.
  void Fill(ColorRef colour);
  void FillWithBrush();
  void StrokeWithPen();

  void ShowText(Point position, std::string_view text);
  void ShowBitmap(const Rect& to, const CBitmap& bitmap);

 private:
  class TextLayout;

  void SetColour(ColorRef colour);
  void ApplyMixMode();
  void Hatch(ColorRef colour);
  Point Placed(Point position) const;
  Rect Placed(const Rect& rect) const;

  CDC& device_;
  const DeviceState& state_;
  _cairo* const cairo_;
};

}  // namespace quillforge
