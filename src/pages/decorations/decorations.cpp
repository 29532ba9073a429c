// What lies under a page's content: the paper, a grid form's graphics, and the marks at the edges.

#include <optional>
#include <tuple>
#include <utility>

#include "foundation/selection/page_kinds.h"
#include "pages/decorations/frame.h"
#include "pages/decorations/identification_line.h"
#include "pages/grid/pcl_interpreter.h"
#include "pages/prt_page.h"
#include "platform/graphics/device_context.h"

namespace quillforge {
namespace {

constexpr ColorRef kFrameGrey = 0x999999;
constexpr int kCopyMarkInset = 10;

// A device that is not a screen gets no background, as real paper lies there already. Other
// targets have theirs filled, and a screen also gets a grey outline.
void DrawPaper(CPrtPage& page) {
  const bool on_screen = page.palette().options().on_screen;
  if (page.target().traits().kind == TargetKind::kDevice && !on_screen) return;

  const PageGeometry& geometry = page.geometry();
  // The indent widens the paper on both sides: with a margin of 20, an indent of 5 and a width of
  // 800 it reaches from 15 to 825. The sums are made in 64 bits, so that overflow ends at the
  // limit instead of wrapping.
  const Rect paper = {
      .left = geometry.margin.x - geometry.indent,
      .top = geometry.margin.y,
      .right = Saturate(int64_t{geometry.margin.x} + geometry.device.width + geometry.indent),
      .bottom = Saturate(int64_t{geometry.margin.y} + geometry.device.height)};
  page.target().FillRect(paper, page.palette().background());
  if (on_screen) DrawFrame(page.target(), paper, {geometry.normal_line, kFrameGrey});
}

void DrawFormGraphics(CPrtPage& page) {
  if (page.entry().table_value == 0) return;
  const std::string_view commands = AsText(page.content().form_graphics);
  PclInterpreter interpreter(page);
  // The same commands run twice. Areas come first, so that their filling does not cover the rules.
  for (const PclPass pass : {PclPass::kAreas, PclPass::kRules}) interpreter.RunPcl(commands, pass);
}

void DrawCopyMark(CPrtPage& page) {
  const PageMark mark = page.tax_return().facts().page_mark;
  if ((mark != PageMark::kO && mark != PageMark::kF) || !IsPageKind6To10(page.entry())) return;
  page.DrawText({.x = kCopyMarkInset,
                 .y = page.geometry().page.height - kCopyMarkInset,
                 .text = mark == PageMark::kO ? "*O" : "*F",
                 .font = "H8",
                 .justify = Justification::kNone});
}

}  // namespace

// The paper must come first, because its filling would hide whatever was drawn before it. The
// form's graphics follow, and the marks at the edges lie on top.
void CPrtPage::DrawDecorations() {
  // The marks belong to the upright sheet, whichever way its form lies on it.
  const bool lies_wide_in_pdf = target_.traits().kind == TargetKind::kPdf && entry_.desc.landscape;
  // The old value is put back on the last line. A return in between would leave the page's content
  // with the wrong orientation.
  const bool rotated = std::exchange(geometry_.rotated, lies_wide_in_pdf);
  // As content, a mark would take the page's first paragraph away from the form's heading.
  const DecorativeContent decorative(target_.tagger());

  DrawPaper(*this);
  DrawFormGraphics(*this);

  // Declared outside the block so that it lasts until the marks below are drawn. It stays empty
  // for a target without a device context.
  std::optional<SavedDeviceState> saved;
  if (CDC* const device = target_.device()) {
    saved.emplace(*device);
    std::tie(device->state().text_colour, device->state().background_colour) = palette_.grid_pair();
    device->state().background_mode = BackgroundMode::kOpaque;
  }

  const ReturnFacts& facts = return_.facts();
  // The real line wins over the placeholder. The latter can also show in print, for a test page of
  // the professional edition whose form has no line or which is a quarter page.
  if (entry_.desc.id_line_kind != 0 && options_.printing && !options_.quarter_page) {
    DrawIdentificationLine(*this);
  } else if (facts.test_mode && EditionOf(facts.product_code) == Edition::kProfessional &&
             !lies_wide_in_pdf) {
    DrawIdentificationPlaceholder(*this);
  }
  DrawCopyMark(*this);
  geometry_.rotated = rotated;
}

}  // namespace quillforge
