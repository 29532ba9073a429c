// DeviceTarget draws pages on a device context. It borrows the device and the return's font cache,
// and leaves the device's state as it found it after every call.

#pragma once

#include <memory>

#include "pages/draw_target.h"
#include "pages/tax_font.h"
#include "platform/graphics/device_context.h"

namespace quillforge {

class DeviceTarget final : public DrawTarget {
 public:
  DeviceTarget(CDC& device, CTaxFont& fonts)
      : DrawTarget(kDeviceTraits), device_(device), fonts_(fonts) {}

  CDC* device() override { return &device_; }

  void SelectFont(const FontChoice& font) override;
  Size MeasureText(std::string_view text) override;
  void DrawText(const TextRun& run) override;
  void DrawTurnedText(const TurnedText& text) override;
  void DrawOutlinedText(const TurnedText& text, int line_width) override;
  void DrawPatternedText(const TurnedText& text, int bitmap_id) override;

  // Never less than one unit wide and high, so that no rule gets lost on a coarse device.
  void FillRect(const Rect& rect, ColorRef colour) override;
  void DrawLine(Point from, Point to, const Stroke& stroke) override;

  void DrawColourTest(const Rect& rect) override;
  void CopyPixels(Point source, DrawTarget& destination, const Rect& area) override;

 private:
  void SelectFontOf(const TurnedText& text);
  void PrepareText(TextAnchor anchor, ColorRef colour);

  CDC& device_;
  CTaxFont& fonts_;
  std::shared_ptr<const CFont> font_;
};

}  // namespace quillforge
