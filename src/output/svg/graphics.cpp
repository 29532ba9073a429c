// Lines, filled rectangles and pictures.

#include <fmt/format.h>

#include "output/images/image_table.h"
#include "output/svg/svg_page_writer.h"

namespace quillforge {

// A pen of width 0 draws nothing and answers false, like a closed page.
bool SvgPageWriter::DrawLine(Point from, Point to) {
  if (!page_open_ || pen_width_ == 0) return false;
  const std::string colour = FormatColor(colour_);
  xml_.Open(names_.line)
      .Attribute(names_.x1, from.x)
      .Attribute(names_.y1, from.y)
      .Attribute(names_.x2, to.x)
      .Attribute(names_.y2, to.y)
      .Attribute(names_.fill, colour)
      .Attribute(names_.stroke, colour)
      .Attribute(names_.stroke_width, pen_width_);
  // XAML measures dashes in pen widths.
  if (dashed_) xml_.Attribute(names_.dashes, names_.Pick("2 2", "50 50"));
  xml_.Close();
  return true;
}

bool SvgPageWriter::FillRect(const Rect& rect, ColorRef colour, int opacity) {
  if (!page_open_) return false;
  // The colour stays selected for later texts and lines, but only if a page was open.
  colour_ = colour;
  const std::string paint = FormatColor(colour);
  xml_.Open(names_.rect);
  AddPosition({rect.left, rect.top});
  xml_.Attribute(names_.width, rect.width())
      .Attribute(names_.height, rect.height())
      .Attribute(names_.rect_fill, paint);
  // Full opacity, or a value outside 0 to 255, writes no attribute and so paints solid. An opacity
  // of 51 is written as 0.20000.
  if (opacity >= 0 && opacity < kOpaque) {
    xml_.Attribute(names_.opacity, fmt::format("{:.5f}", opacity / double{kOpaque}));
  }
  xml_.Attribute(names_.border, paint).Attribute(names_.border_width, pen_width_).Close();
  return true;
}

bool SvgPageWriter::DrawImage(int image_id, Point at, Size size, double scale) {
  const std::optional<Size> pixels = GetImageSize(image_id);
  if (!page_open_ || !pixels) return false;
  // The height is settled first because the width is derived from it. A picture of 200 by 100
  // pixels at scale 2, placed at y 500, gets height 200, top edge 300 and then width 200 * 200 /
  // 100 = 400.
  if (size.height == 0) {
    size.height = Saturate(pixels->height * scale);
    at.y = Saturate(int64_t{at.y} - size.height);
  }
  // The product is formed in 64 bits, so it cannot overflow before Saturate brings it back to an
  // int.
  if (size.width == 0) size.width = Saturate(int64_t{size.height} * pixels->width / pixels->height);

  xml_.Open(names_.picture);
  is_xaml() ? AddXamlPicture(image_id, at, size.height) : AddSvgPicture(image_id, at, size);
  xml_.Close();
  return true;
}

// The viewer's style decides the width, so a picture cannot be centred.
void SvgPageWriter::AddXamlPicture(int image_id, Point at, int height) {
  const std::string style = GetImageData(image_id, ImageKind::kResourceName);
  xml_.Attribute(names_.picture_reference, "{StaticResource " + style + "}");
  // The width is not known here, so an end-anchored picture is placed by its distance from the
  // right edge: x 900 on a page 1000 wide gives 100.
  if (anchor_ == TextAnchor::kEnd) {
    xml_.Attribute("Canvas.Right", int64_t{device_.width} - at.x);
  } else {
    xml_.Attribute(names_.x, at.x);
  }
  xml_.Attribute(names_.y, at.y).Attribute(names_.height, height);
}

void SvgPageWriter::AddSvgPicture(int image_id, Point at, Size size) {
  const ImageKind kind = embed_images_ ? ImageKind::kEmbedded : ImageKind::kFileName;
  xml_.Attribute(names_.picture_reference, GetImageData(image_id, kind))
      .Attribute(names_.x, LeftEdge(at.x, size.width, anchor_))
      .Attribute(names_.y, at.y)
      .Attribute(names_.height, size.height)
      .Attribute(names_.width, size.width);
}

}  // namespace quillforge
