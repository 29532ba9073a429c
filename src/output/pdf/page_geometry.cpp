/*
 * Works out the factors between device units and PDF points, from a paper size and page scale that
 * the constructor fixes once.
 */
#include "output/pdf/page_geometry.h"

#include "foundation/page_size.h"

namespace quillforge {
namespace {

float CurrentPageScale() { return FormsFillTheSheet() ? 1.0F : 0.996F; }

Size Oriented(Size upright, bool landscape) {
  return landscape ? Size{.width = upright.height, .height = upright.width} : upright;
}

}  // namespace

PdfPageGeometry::PdfPageGeometry() : paper_(GetPageSize()), page_scale_(CurrentPageScale()) {
  SetOrientation(false);
}

// Starts from the upright sizes each time, so repeated calls do not add up.
void PdfPageGeometry::SetOrientation(bool landscape) {
  const Size paper = Oriented(paper_, landscape);
  page_width_ = static_cast<float>(WholePoints(paper.width));
  page_height_ = static_cast<float>(WholePoints(paper.height));

  device_ = Oriented(kPdfPortraitExtent, landscape);
  const auto device_width = static_cast<float>(device_.width);
  const auto device_height = static_cast<float>(device_.height);
  // On a page 612 points wide with a page scale of 1 this is 612 / 49453, about 0.0124 points for
  // each unit.
  x_scale_ = page_scale_ * page_width_ / device_width;
  y_scale_ = page_scale_ * page_height_ / device_height;
  x_inverse_ = device_width / page_scale_ / page_width_;
  y_inverse_ = device_height / page_scale_ / page_height_;
}

}  // namespace quillforge
