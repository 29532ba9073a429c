// CTaxPDF: fonts and text.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "output/pdf/guarded.h"
#include "output/pdf/pdf_tagger.h"
#include "output/pdf/saved_graphics.h"
#include "output/pdf/tax_pdf.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr int kGridColumns = 95;
constexpr int kQuarterTurn = 900;  // in tenths of a degree
constexpr std::string_view kBullet = "•"_cp1252;

// Bits 2 mean right and 6 centre; 4 alone matches neither test and so counts as left.
bool AlignsRight(int bits) { return (bits & 6) == 2; }
bool AlignsCentre(int bits) { return (bits & 6) == 6; }
// Bottom (8) and baseline (0x18) both have this bit, so for either one the text's baseline is put
// on the given y.
bool AlignsTop(int bits) { return (bits & 8) == 0; }

}  // namespace

bool CTaxPDF::SelectFont(std::string_view code, double scale) {
  if (!document_open_) return false;
  const FontSpec chosen = fonts_.ParseFontSpec(code);
  return Guarded(__func__, [&] {
    const float page_scale = geometry_.page_scale();
    SelectedFont font = {
        .handle = chosen.font,
        .size = static_cast<float>(scale * chosen.points) * page_scale * chosen.narrowing};
    const auto letter_width = [&] { return document_->stringwidth("A", font.handle, font.size); };
    if (chosen.narrowing < 1) {
      // Narrowed fonts are also set tighter, by a twelfth of the width of "A": 6 points wide gives
      // a spacing of -0.5. This case wins over fixed pitch.
      font.spacing = -letter_width() / 12;
    } else if (chosen.fixed_pitch) {
      // The spacing fills each character up to one grid column. With a page 570 points wide and a
      // page scale of 1, a column is 6 points, so an "A" of 5 points gets a spacing of 1.
      font.spacing = geometry_.page_width() / kGridColumns * page_scale - letter_width();
    }

    // Underlining is no part of SelectedFont, so it is compared before the early return below. The
    // optional is empty at the start of a page and then differs from both values, which makes the
    // first selection send it.
    if (sent_.underline != chosen.underline) {
      document_->set_text_option(chosen.underline ? "underline=true" : "underline=false");
      sent_.underline = chosen.underline;
    }
    if (font == sent_.font) return;
    document_->setfont(font.handle, font.size);
    document_->set_text_option(fmt::format("charspacing={:f}", font.spacing));
    // Stored only after both calls have succeeded, so a failed selection is sent again next time.
    sent_.font = font;
  });
}

double CTaxPDF::TextWidth(std::string_view text) {
  // Measures with the font last sent on this page. Document() throws when none is open, so callers
  // must be inside a guard.
  return std::max(0.0, Document().stringwidth(UpToZero(text), sent_.font.handle, sent_.font.size));
}

Size CTaxPDF::GetTextExtent(std::string_view text) {
  if (UpToZero(text).empty()) return {};
  return GuardedOr(__func__, Size(), [&] {
    return Size{.width = geometry_.PointsToDeviceX(static_cast<float>(TextWidth(text))),
                .height = geometry_.PointsToDeviceY(std::max(0.0F, sent_.font.size))};
  });
}

bool CTaxPDF::TextOut(Point at, std::string_view text, int escapement, std::string_view options) {
  text = UpToZero(text);
  if (text.empty() || !page_open_) return false;

  // A run that cannot be filed in the structure is drawn all the same.
  RunTag tag;
  if (tagger_) Guarded(__func__, [&] { tag = tagger_->TagRun(text); });
  tag.option.insert(0, options);

  return Guarded(__func__, [&] {
    SendColour();
    if (escapement != 0) {
      PlaceTurnedText(at, text, escapement, tag.option);
      // A link has to be ended for turned text too, but without a rectangle, since the text does
      // not lie level.
      if (tag.is_link) tagger_->EndLinkRun(std::nullopt);
      return;
    }
    const Point origin = AlignedOrigin(at, text);
    const float x = geometry_.ToPdfX(origin.x);
    const float y = geometry_.ToPdfY(origin.y);
    // A bullet is drawn where the original text was aligned; the link width below is also that of
    // the original text.
    document_->fit_textline(tag.as_bullet ? kBullet : text, x, y, tag.option);
    if (tag.is_link) tagger_->EndLinkRun(LinkTextRect{.x = x, .y = y, .width = TextWidth(text)});
  });
}

Point CTaxPDF::AlignedOrigin(Point at, std::string_view text) {
  const bool right = AlignsRight(text_align_);
  const bool centre = AlignsCentre(text_align_);
  const bool top = AlignsTop(text_align_);
  // Left-aligned text on its baseline is already where fit_textline expects it, so it need not be
  // measured.
  if (!right && !centre && !top) return at;

  const Size extent = GetTextExtent(text);
  const auto moved = [this](int from, int by) {
    return Saturate(int64_t{from} +
                    Saturate(double{static_cast<float>(by) * geometry_.page_scale()}));
  };
  // Device y grows downwards, so top alignment adds the height to reach the baseline. At (1000,
  // 500) with an extent of 300 by 40 and a page scale of 1, right and top give (700, 540), and
  // centre gives an x of 850.
  return {.x = moved(at.x, right    ? -extent.width
                           : centre ? -extent.width / 2
                                    : 0),
          .y = moved(at.y, top ? extent.height : 0)};
}

// Only upright text can be aligned, and only by its end.
void CTaxPDF::PlaceTurnedText(Point at, std::string_view text, int escapement,
                              std::string_view options) {
  int64_t y = at.y;
  if (AlignsRight(text_align_)) {
    // Text turned by 900 runs up the page, so it must start one width lower to end at the given
    // point: y 1000 and width 300 give 1300. At -900 it runs down and starts at 700. Smaller
    // angles are not aligned.
    if (escapement >= kQuarterTurn) y += GetTextExtent(text).width;
    if (escapement <= -kQuarterTurn) y -= GetTextExtent(text).width;
  }
  // Restores the coordinate system at the end of the scope; otherwise everything drawn later on
  // the page would be moved and turned too.
  const SavedGraphics saved(*document_);
  document_->translate(geometry_.ToPdfX(at.x), geometry_.ToPdfY(y));
  document_->rotate(escapement / 10.0);
  document_->fit_textline(text, 0, 0, options);
}

void CTaxPDF::DrawWatermarkOutline(const PdfRotatedText& text, int line_width) {
  if (text.text.empty() || !page_open_) return;
  Guarded(__func__, [&] {
    // The font set by PlaceRotatedText is not recorded in sent_, so the graphics state must be
    // restored for the two to agree again. Otherwise SelectFont could skip a font that is no
    // longer set.
    const SavedGraphics saved(*document_);
    document_->setlinewidth(geometry_.ScaleX(line_width));
    SendColour("stroke", text.colour);
    // Rendering mode 1 strokes the outlines of the letters without filling them, so the line width
    // and stroke colour set above are what shows.
    document_->set_text_option("textrendering=1");
    PlaceRotatedText(text, {.default_font_code = "HB80", .outlined = true});
  });
}

void CTaxPDF::DrawTextRotate(const PdfRotatedText& text) {
  if (text.text.empty() || !page_open_) return;
  Guarded(__func__, [&] {
    const SavedGraphics saved(*document_);
    SendColour("stroke", text.colour);
    SendColour("fill", text.colour);
    PlaceRotatedText(text, {.default_font_code = "H10", .outlined = false});
  });
}

// Changes the font and the coordinate system: the caller has saved them.
void CTaxPDF::PlaceRotatedText(const PdfRotatedText& text, RotatedStyle style) {
  const FontSpec font =
      fonts_.ParseFontSpec(text.font_code.empty() ? style.default_font_code : text.font_code);
  const float size = font.points * geometry_.page_scale();
  // These two belong to whichever font was selected last.
  document_->set_text_option("underline=false charspacing=0");
  document_->setfont(font.font, size);

  const std::string_view run = UpToZero(text.text);
  const double width = document_->stringwidth(run, font.font, size);
  // How far the text starts before its anchor, measured along the baseline.
  const double lead = AlignsRight(text_align_) ? width : AlignsCentre(text_align_) ? width / 2 : 0;
  const double radians = text.degrees * std::numbers::pi / 180;
  // Steps back from the anchor in the direction of the text. Centred text 100 points wide at 90
  // degrees has a lead of 50 and starts 50 points below the anchor, as PDF y grows upwards.
  document_->translate(geometry_.ToPdfX(text.at.x) - lead * std::cos(radians),
                       geometry_.ToPdfY(text.at.y) - lead * std::sin(radians));
  document_->rotate(text.degrees);
  document_->fit_textline(run, 0, 0,
                          tagger_ ? tagger_->TagLooseText(style.outlined) : std::string());
}

}  // namespace quillforge
