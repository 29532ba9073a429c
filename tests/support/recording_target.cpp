/*
 * Keeps each drawing call twice: as a struct in the list of its kind, and as a line in the log,
 * which holds the order across kinds. Text goes through Record(), and the calls that add a flow or
 * an outline then amend the entry just made. SelectFont() sets the font, scale and angle for the
 * DrawText() calls that follow, while turned text brings its own font and angle.
 */
#include "tests/support/recording_target.h"

#include <fmt/format.h>

namespace quillforge::test {
namespace {

std::string Span(Point from, Point to) {
  return fmt::format("{},{}-{},{}", from.x, from.y, to.x, to.y);
}

std::string Span(const Rect& rect) {
  return Span({rect.left, rect.top}, {rect.right, rect.bottom});
}

// The leading blank is part of the result, so black leaves no gap in the line. Pure red, 0x0000FF,
// gives " #0000ff".
std::string UnlessBlack(ColorRef colour) {
  return colour == kRgbBlack ? "" : fmt::format(" #{:06x}", colour);
}

std::string_view AnchorWord(TextAnchor anchor) {
  return anchor == TextAnchor::kEnd ? " end" : anchor == TextAnchor::kMiddle ? " middle" : "";
}

}  // namespace

std::vector<std::string> RecordingTarget::words() const {
  std::vector<std::string> words;
  for (const DrawnText& text : texts) words.push_back(text.text);
  return words;
}

// The selected font, the tagger and the device stay as they are.
void RecordingTarget::Clear() {
  texts.clear();
  lines.clear();
  fills.clear();
  colour_tests.clear();
  log.clear();
}

void RecordingTarget::SelectFont(const FontChoice& font) {
  font_ = font.code;
  font_scale_ = font.scale;
  angle_tenths_ = font.angle_tenths;
}

// Counts bytes, not characters: 'Total' is 5 * 50 = 250 wide and 100 high.
Size RecordingTarget::MeasureText(std::string_view text) {
  return text.empty() ? Size{} : Size{static_cast<int>(text.size()) * kCharacterWidth, kTextHeight};
}

void RecordingTarget::Record(DrawnText text) {
  // The log line has to be made first, since the text is moved into the list afterwards.
  log.push_back(fmt::format("text {},{} {}{}{} '{}'{}", text.at.x, text.at.y, text.font,
                            AnchorWord(text.anchor),
                            text.degrees == 0 ? "" : fmt::format(" at {}", text.degrees), text.text,
                            UnlessBlack(text.colour)));
  texts.push_back(std::move(text));
}

void RecordingTarget::DrawText(const TextRun& run) {
  // Dividing by 10.0 keeps the fraction: 455 tenths become 45.5 degrees.
  Record({run.at, std::string(run.text), font_, run.anchor, run.colour, angle_tenths_ / 10.0,
          font_scale_});
}

void RecordingTarget::DrawFieldText(const TextRun& run, const FieldFlow& flow) {
  DrawText(run);
  // The flow is kept in the struct alone; the log line is that of plain text.
  texts.back().flow = flow;
}

void RecordingTarget::DrawTurnedText(const TurnedText& text) {
  Record({text.at, std::string(text.text), std::string(text.font_code), text.anchor, text.colour,
          text.degrees});
}

void RecordingTarget::DrawOutlinedText(const TurnedText& text, int line_width) {
  DrawTurnedText(text);
  texts.back().outline_width = line_width;
  log.back() += fmt::format(" outline w{}", line_width);
}

void RecordingTarget::FillRect(const Rect& rect, ColorRef colour) {
  fills.push_back({rect, colour});
  log.push_back(fmt::format("fill {}{}", Span(rect), UnlessBlack(colour)));
}

void RecordingTarget::DrawLine(Point from, Point to, const Stroke& stroke) {
  lines.push_back({from, to, stroke});
  log.push_back(fmt::format("line {} w{}{}{}", Span(from, to), stroke.width,
                            stroke.dotted ? " dotted" : "", UnlessBlack(stroke.colour)));
}

void RecordingTarget::DrawColourTest(const Rect& rect) {
  colour_tests.push_back(rect);
  log.push_back("colour test " + Span(rect));
}

}  // namespace quillforge::test
