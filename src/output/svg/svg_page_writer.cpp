/*
 * Frames the pages of both dialects and converts between points and device units. StartPage ends a
 * page still open, sets the extent and pen, and opens the root element in xml_, to which the
 * drawing methods add. EndPage writes the waiting field text, takes the finished document from
 * xml_ and appends it to pages_. page_open_ marks the time between the two.
 */
#include "output/svg/svg_page_writer.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include "foundation/page_size.h"
#include "output/svg/blanks.h"
#include "pages/page_geometry.h"

namespace quillforge {
namespace {

constexpr std::string_view kSvgDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

// A page starts with a pen of this fraction of its height.
constexpr int kPensInPageHeight = 3000;

constexpr float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

}  // namespace

SvgPageWriter::SvgPageWriter(Dialect dialect, bool embed_images)
    : names_(g_XamlSvgNames[static_cast<size_t>(dialect)]),
      embed_images_(embed_images),
      paper_(GetPageSize()) {
  // Gives the unit conversions an extent to divide by before the first page starts.
  SetOrientation(/*landscape=*/false);
}

// Starts again from the upright sizes, so a landscape page does not turn the next one. This also
// replaces an extent or pen width that was set earlier.
void SvgPageWriter::SetOrientation(bool landscape) {
  device_ = kDocumentDevice;
  points_ = {WholePoints(paper_.width), WholePoints(paper_.height)};
  if (landscape) {
    std::swap(device_.width, device_.height);
    std::swap(points_.width, points_.height);
  }
  // Whole division: a height of 10000 gives a pen of 3, and one under 3000 gives 0, with which
  // DrawLine draws nothing.
  pen_width_ = device_.height / kPensInPageHeight;
}

void SvgPageWriter::StartPage(bool landscape) {
  EndPage();
  SetOrientation(landscape);
  selected_points_ = 0;

  xml_.Open(names_.root);
  if (is_xaml()) {
    xml_.Attribute(names_.width, device_.width)
        .Attribute(names_.height, device_.height)
        .Attribute("SnapsToDevicePixels", "True")
        .Attribute("xmlns", "http://schemas.microsoft.com/winfx/2006/xaml/presentation")
        .Attribute("xmlns:x", "http://schemas.microsoft.com/winfx/2006/xaml");
  } else {
    // The size is in points but the viewBox in device units, so the viewer scales the contents and
    // they can be written in device units.
    xml_.Attribute(names_.width, fmt::format("{}pt", points_.width))
        .Attribute(names_.height, fmt::format("{}pt", points_.height))
        .Attribute("viewBox", fmt::format("0 0 {} {}", device_.width, device_.height))
        .Attribute("xmlns", "http://www.w3.org/2000/svg")
        .Attribute("xmlns:xlink", "http://www.w3.org/1999/xlink")
        .Attribute("version", "1.1");
  }
  page_open_ = true;
}

// Does nothing when no page is open, so it may be called twice. The waiting runs must be written
// before Finish, or they would be missing from this page.
void SvgPageWriter::EndPage() {
  if (!page_open_) return;
  FlushTextFields();
  page_open_ = false;

  std::string page = UnescapeProtectedBlanks(xml_.Finish());
  if (is_xaml()) {
    std::erase_if(page, [](char c) { return c == '\r' || c == '\n'; });
  } else {
    // Readers take the declared Latin-1 at its word.
    page = std::string(kSvgDeclaration) + ReferToWindows1252Characters(page);
  }
  pages_.push_back(std::move(page));
}

float SvgPageWriter::ScaleX(int device_units) const {
  return static_cast<float>(device_units) * Ratio(points_.width, device_.width);
}

int SvgPageWriter::PointsToDeviceX(float points) const {
  return Saturate(points * Ratio(device_.width, points_.width));
}

int SvgPageWriter::PointsToDeviceY(float points) const {
  return Saturate(points * Ratio(device_.height, points_.height));
}

// XAML colours begin with an alpha byte: pure blue is "#FF0000FF" there and "#0000FF" in SVG.
// AddBackgroundFilter builds its ids from the SVG form.
std::string SvgPageWriter::FormatColor(ColorRef colour) const {
  return fmt::format(FMT_COMPILE("{}{:02X}{:02X}{:02X}"), names_.Pick("#FF", "#"), RedOf(colour),
                     GreenOf(colour), BlueOf(colour));
}

void SvgPageWriter::AddPosition(Point at) {
  xml_.Attribute(names_.x, at.x).Attribute(names_.y, at.y);
}

}  // namespace quillforge
