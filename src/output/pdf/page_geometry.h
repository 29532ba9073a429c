// Converts between device units (from the top left corner, y downwards) and PDF points (from the
// bottom left corner).
//
// The device page is shrunk by the page scale, then moved 1 point to the right and 2 points up.
// The arithmetic is single precision on purpose: its truncations decide where texts are cut.

#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace quillforge {

inline constexpr Size kPdfPortraitExtent = {.width = 49453, .height = 64000};

class PdfPageGeometry {
 public:
  // A portrait page of the paper that the process-wide tax year and type ask for.
  PdfPageGeometry();

  void SetOrientation(bool landscape);
  // Moves the device origin but keeps the scales; holds until the next SetOrientation.
  void SetDeviceExtent(Size extent) { device_ = extent; }

  Size device_extent() const { return device_; }
  // Whole points.
  float page_width() const { return page_width_; }
  float page_height() const { return page_height_; }
  float page_scale() const { return page_scale_; }

  float ScaleX(int64_t length) const { return static_cast<float>(length) * x_scale_; }
  float ScaleY(int64_t length) const { return static_cast<float>(length) * y_scale_; }
  float ToPdfX(int64_t x) const { return ScaleX(x) + kXOffset; }
  float ToPdfY(int64_t y) const { return ScaleY(device_.height - y) + kYOffset; }
  int PointsToDeviceX(float points) const { return Saturate(double{points * x_inverse_}); }
  int PointsToDeviceY(float points) const { return Saturate(double{points * y_inverse_}); }

 private:
  static constexpr float kXOffset = 1;
  static constexpr float kYOffset = 2;

  Size paper_;  // upright, in thousandths of an inch
  float page_scale_;
  Size device_;
  float page_width_ = 0;
  float page_height_ = 0;
  float x_scale_ = 0;
  float y_scale_ = 0;
  float x_inverse_ = 0;
  float y_inverse_ = 0;
};

}  // namespace quillforge
