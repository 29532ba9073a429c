// Lines, fills and images.

#include <algorithm>
#include <bit>
#include <climits>

#include "platform/ascii.h"
#include "platform/pdf/document_state.h"

namespace quillforge {

using enum PdfErrorCode;
using pdf::OptionList;
using pdf::Require;

// Like the other setters here, this changes only the state held in memory; the canvas writes the
// colour when something is next painted with it, so a colour that is set and replaced unused never
// reaches the stream.
void PdfDocument::setcolor(std::string_view target, std::string_view space, double red,
                           double green, double blue, double /*unused*/) {
  state_->RequirePage(__func__);
  Require((target == "fill" || target == "stroke") && space == "rgb", kBadArgument, __func__,
          "unknown target or colour space");
  pdf::Rgb& colour = target == "fill" ? state_->graphics.fill : state_->graphics.stroke;
  colour = {red, green, blue};
}

void PdfDocument::setlinewidth(double width) {
  state_->RequirePage(__func__);
  // Zero is allowed: PDF takes it as the thinnest line the device can draw.
  Require(width >= 0, kBadArgument, __func__, "negative width");
  state_->graphics.line_width = width;
}

void PdfDocument::set_graphics_option(std::string_view options) {
  state_->RequirePage(__func__);
  const OptionList list(__func__, options, {"dasharray"});
  // An absent option reads as empty text here and as no list below, so the dashes stay as they
  // were. With "none" the list is emptied, which the canvas writes as a solid line.
  if (EqualsIgnoringCase(list.Text("dasharray").value_or(""), "none")) {
    state_->graphics.dashes.clear();
  } else if (auto dashes = list.Numbers("dasharray")) {
    if (std::ranges::any_of(*dashes, [](double n) { return n <= 0; })) list.Reject("dasharray");
    state_->graphics.dashes = *std::move(dashes);
  }
}

int PdfDocument::create_gstate(std::string_view options) {
  state_->RequireDocument(__func__);
  const OptionList list(__func__, options, {"opacityfill"});
  const double opacity = list.Number("opacityfill").value_or(1);
  if (opacity < 0 || opacity > 1) list.Reject("opacityfill");

  std::vector<double>& known = state_->contents.fill_opacities;
  // A handle is the position in this list, which starts with 1.0. Without the option the result is
  // therefore 0; a first 0.5 gives 1, a second 0.5 gives 1 again, and 0.25 then gives 2. Entries
  // must never be moved or removed, since states and pages hold these positions.
  const auto handle = std::ranges::find(known, opacity) - known.begin();
  if (handle == std::ssize(known)) known.push_back(opacity);
  return static_cast<int>(handle);
}

void PdfDocument::set_gstate(int gstate) {
  state_->RequirePage(__func__);
  pdf::Lookup(state_->contents.fill_opacities, gstate, __func__);
  state_->graphics.gstate = gstate;
}

void PdfDocument::save() {
  state_->RequirePage(__func__);
  // The current path is not part of the copy, so restore leaves it alone. Nothing is written to
  // the stream either; the next painting call works out the difference.
  state_->saved_graphics.push_back(state_->graphics);
}

void PdfDocument::restore() {
  state_->RequirePage(__func__);
  Require(!state_->saved_graphics.empty(), kWrongState, __func__, "nothing was saved");
  state_->graphics = std::move(state_->saved_graphics.back());
  state_->saved_graphics.pop_back();
}

void PdfDocument::translate(double x, double y) {
  state_->RequirePage(__func__);
  // The shift is measured along the current axes, so order matters: after rotate(90),
  // translate(10, 0) moves the origin 10 points up the page. Points already in the path stay where
  // they are.
  state_->graphics.frame = state_->graphics.frame.Shifted({x, y});
}

void PdfDocument::rotate(double degrees) {
  state_->RequirePage(__func__);
  state_->graphics.frame = state_->graphics.frame.Turned(degrees);
}

void PdfDocument::moveto(double x, double y) {
  state_->RequirePage(__func__);
  state_->path.MoveTo(state_->graphics.frame, {x, y});
}

void PdfDocument::lineto(double x, double y) {
  state_->RequirePage(__func__);
  const bool drawn = state_->path.LineTo(state_->graphics.frame, {x, y});
  // Fails when neither a moveto nor a rect came since the path was last cleared. Painting clears
  // it, so each new path needs its own start.
  Require(drawn, kWrongState, __func__, "no current point");
}

void PdfDocument::rect(double x, double y, double width, double height) {
  state_->RequirePage(__func__);
  state_->path.AddRectangle(state_->graphics.frame, {x, y}, width, height);
}

void PdfDocument::stroke() {
  state_->RequirePage(__func__);
  // An empty path is skipped before marking, so no content mark is opened for nothing. The path is
  // cleared in either case, which also drops a moveto that no line followed.
  if (!state_->path.empty()) {
    state_->MarkContent();
    state_->canvas->Stroke(state_->graphics, state_->path);
  }
  state_->path.Clear();
}

void PdfDocument::fill() {
  state_->RequirePage(__func__);
  if (!state_->path.empty()) {
    state_->MarkContent();
    // The canvas fills by the nonzero winding rule, and PDF closes open subpaths for it.
    state_->canvas->Fill(state_->graphics, state_->path);
  }
  state_->path.Clear();
}

void PdfDocument::create_pvf(std::string_view name, ByteView bytes, std::string_view options) {
  state_->RequireDocument(__func__);
  // The bytes are copied whatever the option says.
  OptionList(__func__, options, {"copy"}).Flag("copy");
  state_->contents.images.AddData(name, AsText(bytes), state_->deflater);
}

int PdfDocument::load_image(std::string_view type, std::string_view name,
                            std::string_view options) {
  state_->RequireDocument(__func__);
  Require(type == "raw", kBadArgument, __func__, "unknown image type");
  const std::optional<size_t> data = state_->contents.images.FindData(name);
  Require(data.has_value(), kBadArgument, __func__, "no virtual file of that name");

  const OptionList list(__func__, options, {"width", "height", "components", "bpc"});
  // Rejects a missing option as well as zero; the dereference relies on Reject throwing.
  const auto required = [&list](std::string_view option, int highest) {
    const std::optional<int> value = list.Integer(option, 1, highest);
    if (!value) list.Reject(option);
    return *value;
  };
  const pdf::Image image{.data = *data,
                         .width = required("width", INT_MAX),
                         .height = required("height", INT_MAX),
                         .components = required("components", 4),
                         .bits = required("bpc", 8)};
  if (image.components == 2) list.Reject("components");
  // Of 1 to 8 this leaves 1, 2, 4 and 8: 6, for instance, has two bits set and is rejected.
  if (!std::has_single_bit(static_cast<unsigned>(image.bits))) list.Reject("bpc");

  const std::optional<int> handle = state_->contents.images.AddImage(image);
  Require(handle.has_value(), kBadArgument, __func__, "too few bytes for the image");
  return *handle;
}

void PdfDocument::fit_image(int image, double x, double y, std::string_view options) {
  state_->RequirePage(__func__);
  const pdf::Image& pixels = pdf::Lookup(state_->contents.images.images(), image, __func__);
  const OptionList list(__func__, options, {"scale", "orientate", "tag"});
  // The value has no effect, as images are drawn upright in the current frame anyway.
  list.Choice("orientate", {"north"});
  const std::vector<double> scale = list.Numbers("scale").value_or(std::vector{1.0});
  // One number serves both directions, being first and last at once: a 200 by 100 image at {0.5}
  // measures 100 by 50 points, at {0.5 2} 100 by 200. An empty list has no front to read, so it
  // must be rejected before the image is shown.
  if (scale.empty() || scale.size() > 2) list.Reject("scale");

  // Follows the scale check, so a rejected scale leaves page and structure unchanged, and precedes
  // the drawing, which the mark has to enclose.
  state_->MarkContent(list, __func__);
  state_->canvas->ShowImage(state_->graphics, image, {x, y}, pixels.width * scale.front(),
                            pixels.height * scale.back());
}

}  // namespace quillforge
