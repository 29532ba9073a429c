/*
 * Draws shapes and words into a mask of ink coverage with cairo, then turns that mask into a
 * palette bitmap. Each drawing call maps its fractions to pixels, builds a path in the shared
 * context and fills or strokes it at once, which leaves the path empty for the next call. The
 * direction and the erasing mode persist between calls, so they affect only later shapes. Colours
 * play no part until Finish blends ink and paper.
 */
#include "resources/drawing/sketch.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr int kShades = 16;
// Only a working size for measuring; Words scales the result to fit the picture.
constexpr double kFontSize = 100;
constexpr double kLinePitch = 1.15 * kFontSize;

// Words set in centred lines, with the first baseline at y = 0.
struct Setting {
  std::vector<std::string> lines;
  double width = 0;
  // Negative for ordinary letters, as y grows downwards and they stand above the baseline.
  double top = 0;
  double bottom = 0;
};

// Uses the font currently set in the context, so Words selects it before any measuring.
cairo_text_extents_t Measure(cairo_t* context, const std::string& line) {
  cairo_text_extents_t extents;
  cairo_text_extents(context, line.c_str(), &extents);
  return extents;
}

// Bit n of `breaks` says whether a line ends at the nth blank.
Setting Set(cairo_t* context, const std::string& text, unsigned breaks) {
  Setting setting = {.lines = {""}};
  for (const char c : text) {
    // The bits shift only at blanks, because the exchange runs only after the first test succeeds.
    // For "a b c" and breaks = 2 the lines are "a b" and "c"; the blank at a break is dropped.
    if (c == ' ' && (std::exchange(breaks, breaks >> 1) & 1) != 0) {
      setting.lines.emplace_back();
    } else {
      setting.lines.back() += c;
    }
  }
  for (const std::string& line : setting.lines) {
    setting.width = std::max(setting.width, Measure(context, line).width);
  }
  const cairo_text_extents_t last = Measure(context, setting.lines.back());
  setting.top = Measure(context, setting.lines.front()).y_bearing;
  setting.bottom = (setting.lines.size() - 1) * kLinePitch + last.y_bearing + last.height;
  return setting;
}

}  // namespace

// The context draws on the surface, so surface_ must stay declared before context_.
Sketch::Sketch(Size size)
    : size_(size),
      unit_(std::min(size.width, size.height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height)),
      context_(cairo_create(surface_.get())) {
  cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Sketch::Erase() { cairo_set_operator(context_.get(), CAIRO_OPERATOR_CLEAR); }

Spot Sketch::InPixels(Spot spot) const {
  // Mirroring comes before swapping. Facing up, (1, 0.5) becomes (0, 0.5) and then (0.5, 0), the
  // middle of the top edge.
  if (direction_ == Direction::kLeft || direction_ == Direction::kUp) spot.x = 1 - spot.x;
  if (direction_ == Direction::kDown || direction_ == Direction::kUp) std::swap(spot.x, spot.y);
  return {spot.x * size_.width, spot.y * size_.height};
}

void Sketch::Trace(std::initializer_list<Spot> points) {
  for (const Spot point : points) {
    const auto [x, y] = InPixels(point);
    // With an empty path the first call only sets the starting point.
    cairo_line_to(context_.get(), x, y);
  }
}

void Sketch::Polygon(std::initializer_list<Spot> corners) {
  Trace(corners);
  cairo_fill(context_.get());
}

void Sketch::Disc(Spot centre, double radius) {
  const auto [x, y] = InPixels(centre);
  cairo_arc(context_.get(), x, y, radius * unit_, 0, 2 * std::numbers::pi);
  cairo_fill(context_.get());
}

void Sketch::Line(std::initializer_list<Spot> points, double thickness) {
  Trace(points);
  cairo_set_line_width(context_.get(), thickness * unit_);
  cairo_stroke(context_.get());
}

void Sketch::Words(std::string_view text, double share) {
  cairo_t* const context = context_.get();
  cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context, kFontSize);
  const auto scale_of = [&](const Setting& setting) {
    // The tighter dimension decides. Words 400 wide and 80 high in a 200 by 60 picture with share
    // 0.84 get 0.84 * min(0.5, 0.75) = 0.42.
    return share *
           std::min(size_.width / setting.width, size_.height / (setting.bottom - setting.top));
  };
  std::vector<Setting> settings;
  // Tries every choice of line breaks: two blanks give four settings, and each further blank
  // doubles the work.
  for (unsigned breaks = 0; breaks < 1U << std::ranges::count(text, ' '); ++breaks) {
    settings.push_back(Set(context, Windows1252ToUtf8(text), breaks));
  }
  const Setting best = std::ranges::max(settings, {}, scale_of);

  cairo_save(context);
  cairo_translate(context, size_.width / 2.0, size_.height / 2.0);
  cairo_scale(context, scale_of(best), scale_of(best));
  // Centres the inked height on the origin. With top -70 and bottom 130 the first baseline is -30,
  // so the ink runs from -100 to 100.
  double baseline = -(best.top + best.bottom) / 2;
  for (const std::string& line : best.lines) {
    const cairo_text_extents_t extents = Measure(context, line);
    cairo_move_to(context, -extents.x_bearing - extents.width / 2, baseline);
    cairo_text_path(context, line.c_str());
    baseline += kLinePitch;
  }
  cairo_fill(context);
  cairo_restore(context);
}

CDib Sketch::Finish(ColorRef ink, ColorRef paper) const {
  CPalette shades;
  for (int shade = 0; shade < kShades; ++shade) {
    const auto mix = [&](auto channel) {
      // Shade 0 is exactly the paper and shade 15 exactly the ink. Black on white at shade 5 gives
      // 255 * 10 / 15 = 170.
      return (channel(ink) * shade + channel(paper) * (kShades - 1 - shade)) / (kShades - 1);
    };
    shades.entries.push_back(Rgb(mix(RedOf), mix(GreenOf), mix(BlueOf)));
  }

  cairo_surface_flush(surface_.get());
  Bytes indexes;
  const uint8_t* row = cairo_image_surface_get_data(surface_.get());
  // Rows may be padded, so the step is the stride and not the width.
  for (int y = 0; y < size_.height; ++y, row += cairo_image_surface_get_stride(surface_.get())) {
    // Adding 127 rounds to the nearest shade: coverage 128 gives 2047 / 255 = 8.
    for (int x = 0; x < size_.width; ++x) indexes.push_back((row[x] * (kShades - 1) + 127) / 255);
  }
  return CDib::FromIndexes(size_, shades, indexes);
}

}  // namespace quillforge
