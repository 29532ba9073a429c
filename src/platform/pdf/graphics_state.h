// The settings that drawing depends on: what PdfDocument::save keeps and restore brings back.

#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace quillforge::pdf {

struct Position {
  double x = 0;
  double y = 0;
};

struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;

  bool operator==(const Rgb&) const = default;
};

// A coordinate system that is turned and shifted against the page's, but never scaled.
struct Frame {
  double cosine = 1;
  double sine = 0;
  Position origin;

  bool upright() const { return cosine == 1 && sine == 0; }

  Position ToPage(Position local) const {
    return {origin.x + local.x * cosine - local.y * sine,
            origin.y + local.x * sine + local.y * cosine};
  }

  Frame Shifted(Position offset) const { return {cosine, sine, ToPage(offset)}; }

  Frame Turned(double degrees) const {
    const double angle = std::atan2(sine, cosine) + degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), origin};
  }
};

inline constexpr int kNoFont = -1;
inline constexpr int kOpaque = 0;  // The gstate handle that every page starts with.

struct GraphicsState {
  Frame frame;
  Rgb fill;
  Rgb stroke;
  int gstate = kOpaque;
  double line_width = 1;
  std::vector<double> dashes;

  int font = kNoFont;
  double font_size = 0;
  double character_spacing = 0;
  int text_rendering = 0;
  bool underline = false;
};

}  // namespace quillforge::pdf
