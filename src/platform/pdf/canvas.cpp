/*
 * Turns paths, text and images into PDF operators, appended to one string. Path converts each
 * point to page coordinates as it is added, so the coordinate system may change between two
 * points. Canvas first brings the stream's settings up to the wanted state, using written_ as its
 * record of what the stream has set, then appends the object. That record and the stream must
 * change together, or a later call would leave out a setting it needs. Resource handles are
 * collected as their names are written, so the sets are complete only after the last painting
 * call.
 */
#include "platform/pdf/canvas.h"

#include <initializer_list>

#include "platform/pdf/number.h"

namespace quillforge::pdf {
namespace {

void Write(std::string& stream, std::initializer_list<double> operands, std::string_view then,
           Precision precision = Precision::kLength) {
  for (const double operand : operands) {
    AppendNumber(stream, operand, precision);
    stream += ' ';
  }
  stream += then;
}

// Writes the six numbers of a PDF matrix, in two calls because the factors and the origin differ
// in precision. A quarter turn (cosine 0, sine 1) with scales 200 and 100 gives the factors 0,
// 200, -100, 0.
void WriteMatrix(std::string& stream, const Frame& frame, double x_scale, double y_scale,
                 std::string_view then) {
  Write(
      stream,
      {frame.cosine * x_scale, frame.sine * x_scale, -frame.sine * y_scale, frame.cosine * y_scale},
      "", Precision::kFactor);
  Write(stream, {frame.origin.x, frame.origin.y}, then);
}

void WriteColour(std::string& stream, const Rgb& colour, std::string_view then) {
  Write(stream, {colour.red, colour.green, colour.blue}, then, Precision::kFactor);
}

// Whether `written` had to change to become `wanted`.
template <typename T>
bool Update(T& written, const T& wanted) {
  if (written == wanted) return false;
  written = wanted;
  return true;
}

}  // namespace

void Path::MoveTo(const Frame& frame, Position point) { start_ = frame.ToPage(point); }

// A pending move is written first, so operators_ is empty below only if no move or rectangle came
// before. After a rectangle, PDF continues from its corner.
bool Path::LineTo(const Frame& frame, Position point) {
  if (start_) Write(operators_, {start_->x, start_->y}, "m ");
  start_.reset();
  if (empty()) return false;
  const Position end = frame.ToPage(point);
  Write(operators_, {end.x, end.y}, "l ");
  return true;
}

void Path::AddRectangle(const Frame& frame, Position corner, double width, double height) {
  const Frame local = frame.Shifted(corner);
  // The re operator can only draw sides parallel to the page's axes; a turned rectangle is drawn
  // as three lines, and h closes the fourth side.
  if (local.upright()) {
    // Otherwise a later line would start from this older move instead of the rectangle's corner.
    start_.reset();
    Write(operators_, {local.origin.x, local.origin.y, width, height}, "re ");
    return;
  }
  MoveTo(local, {});
  for (const Position point : {Position{width, 0}, {width, height}, {0, height}}) {
    LineTo(local, point);
  }
  operators_ += "h ";
}

void Path::Clear() {
  operators_.clear();
  start_.reset();
}

void Canvas::MarkAsArtifact() {
  // Neighbouring artifacts share one mark, while content opens a new one at each call, for its own
  // id.
  if (mark_ == Mark::kArtifact) return;
  EndMark();
  stream_ += "/Artifact BMC\n";
  mark_ = Mark::kArtifact;
}

void Canvas::MarkAsContent(std::string_view tag, int content_id) {
  EndMark();
  stream_.append("/").append(tag).append("<</MCID ").append(std::to_string(content_id));
  stream_ += ">>BDC\n";
  mark_ = Mark::kContent;
}

void Canvas::Stroke(const GraphicsState& state, const Path& path) {
  UseStroke(state);
  stream_.append(path.operators()).append("S\n");
}

void Canvas::Fill(const GraphicsState& state, const Path& path) {
  UseFill(state);
  stream_.append(path.operators()).append("f\n");
}

void Canvas::ShowText(const GraphicsState& state, std::string_view encoded, Position start) {
  UseFill(state);
  if (state.text_rendering != 0) UseStroke(state);
  stream_ += "BT ";
  UseFont(state);
  if (const Frame local = state.frame.Shifted(start); local.upright()) {
    Write(stream_, {local.origin.x, local.origin.y}, "Td(");
  } else {
    WriteMatrix(stream_, local, 1, 1, "Tm(");
  }
  for (const char c : encoded) {
    if (c == '(' || c == ')' || c == '\\') stream_ += '\\';
    stream_ += c;
  }
  stream_ += ")Tj ET\n";
}

void Canvas::ShowImage(const GraphicsState& state, int image, Position corner, double width,
                       double height) {
  // Must stay ahead of q: Q would undo the setting while written_ still recorded it.
  UseGstate(state);
  stream_ += "q ";
  // PDF draws an image into the unit square, so width and height serve as the scales.
  WriteMatrix(stream_, state.frame.Shifted(corner), width, height, "cm ");
  WriteResource(Resources::kImagePrefix, image, resources_.images);
  stream_ += "Do Q\n";
}

std::string_view Canvas::Finish() {
  EndMark();
  return stream_;
}

void Canvas::EndMark() {
  if (mark_ != Mark::kNone) stream_ += "EMC\n";
  mark_ = Mark::kNone;
}

void Canvas::UseStroke(const GraphicsState& state) {
  if (Update(written_.stroke, state.stroke)) WriteColour(stream_, state.stroke, "RG\n");
  if (Update(written_.line_width, state.line_width)) Write(stream_, {state.line_width}, "w\n");
  if (Update(written_.dashes, state.dashes)) {
    stream_ += '[';
    for (const double length : state.dashes) Write(stream_, {length}, "");
    stream_ += "]0 d\n";
  }
}

void Canvas::UseFill(const GraphicsState& state) {
  UseGstate(state);
  if (Update(written_.fill, state.fill)) WriteColour(stream_, state.fill, "rg\n");
}

void Canvas::UseGstate(const GraphicsState& state) {
  if (!Update(written_.gstate, state.gstate)) return;
  WriteResource(Resources::kGstatePrefix, state.gstate, resources_.gstates);
  stream_ += "gs\n";
}

void Canvas::UseFont(const GraphicsState& state) {
  // Kept apart from the test below so that both updates run; a short circuit would leave a changed
  // size unrecorded. Tf sets face and size together, so a change in either rewrites both.
  const bool new_face = Update(written_.font, state.font);
  if (Update(written_.font_size, state.font_size) || new_face) {
    WriteResource(Resources::kFontPrefix, state.font, resources_.fonts);
    Write(stream_, {state.font_size}, "Tf ");
  }
  if (Update(written_.character_spacing, state.character_spacing)) {
    Write(stream_, {state.character_spacing}, "Tc ", Precision::kFactor);
  }
  if (Update(written_.text_rendering, state.text_rendering)) {
    stream_.append(std::to_string(state.text_rendering)).append(" Tr ");
  }
}

void Canvas::WriteResource(std::string_view prefix, int handle, std::set<int>& used) {
  used.insert(handle);
  stream_.append(prefix).append(std::to_string(handle)) += ' ';
}

}  // namespace quillforge::pdf
