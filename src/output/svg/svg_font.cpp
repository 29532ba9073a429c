/*
 * Turns a font code into a family, size and style, and estimates text widths from an average
 * character width for that family and style. No real font is measured, so texts of equal length in
 * the same font get equal widths.
 */
#include "output/svg/svg_font.h"

#include "foundation/font_code.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

constexpr std::string_view kArial = "Arial";
constexpr std::string_view kCourier = "Courrier";  // as the viewers know it
constexpr std::string_view kTimes = "Times";
constexpr std::string_view kVerdana = "Verdana";

std::string_view FamilyOf(const FontCode& code) {
  // H, N and S all end in Arial; N differs only through the condensed flag that ParseFontSpec
  // sets.
  switch (code.FaceOr('H', "CHNORSV")) {
    case 'C':
    case 'O':
      return kCourier;
    case 'R':
      return kTimes;
    case 'V':
      return kVerdana;
    default:
      return kArial;
  }
}

// At 10 points.
int AverageCharacterWidth(const SvgFont& font) {
  // The narrower cases are tested before the general ones of the same family. Verdana has no case
  // and gets 410, bold or not.
  if (font.family == kArial && font.condensed) return font.bold ? 373 : 345;
  if (font.family == kArial) return font.bold ? 440 : 410;
  if (font.family == kTimes && font.italic) return font.bold ? 385 : 377;
  if (font.family == kTimes) return font.bold ? 400 : 382;
  if (font.family == kCourier) return font.bold ? 470 : 566;
  return 410;
}

}  // namespace

SvgFont ParseFontSpec(std::string_view font_code) {
  const FontCode code = ParseFontCode(font_code, SizeStep::kWholePoints);
  return {.family = FamilyOf(code),
          .points = static_cast<float>(code.PointsOrDefault()),
          .bold = code.bold,
          .italic = code.italic,
          .underline = code.underline,
          .condensed = code.Mentions('N')};
}

// Text is laid out by this estimate, so the precision and the rounding of each step show on pages.
int EstimateTextWidth(const SvgFont& font, size_t characters) {
  // For ten characters of plain Arial, 410 * 0.98 gives 401.8 each and 4018 at 10 points. At 12
  // points that is 4821.6, which is made whole before the factor 1.1 and made whole again after
  // it.
  const float character = static_cast<float>(AverageCharacterWidth(font)) * 0.98F;
  const float at_ten_points = static_cast<float>(characters) * character;
  return Saturate(Saturate(at_ten_points * (font.points / 10.0)) * 1.1);
}

}  // namespace quillforge
