/*
 * Builds a font from a request and measures text with it. Create is the way in: it checks the
 * height, finds and loads a face, and gives up with null if a step fails. Widths then scale with
 * the em width and heights with the height, so the two can be stretched apart. Measure rounds to
 * whole units, while painting uses the unrounded values.
 */
#include "platform/graphics/font.h"

#include <cairo-ft.h>

#include <cmath>
#include <utility>

namespace quillforge {
namespace {

// FreeType cannot scale a face much further.
constexpr int kLargestEm = 30'000;
// An advance of 600 at an em width of 20 is thus 12 units.
constexpr double kFaceUnitsPerEm = 1000;

// Naming the file keeps cairo from searching through the host's font configuration.
CairoFontFace OpenOutlines(const FontMatch& match) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                        FcPatternDestroy);
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FILE,
                     reinterpret_cast<const FcChar8*>(match.file.path.c_str()));
  FcPatternAddInteger(pattern.get(), FC_INDEX, match.file.index);
  FcPatternAddBool(pattern.get(), FC_EMBOLDEN, match.embolden ? FcTrue : FcFalse);
  FcPatternAddBool(pattern.get(), FC_HINTING, FcFalse);
  return CairoFontFace(cairo_ft_font_face_create_for_pattern(pattern.get()));
}

double EmWidth(const FontFace& face, const FontMatch& match, const FontRequest& request) {
  const int x_advance = face.Advance('x');
  // If an "x" of advance 500 is to be 10 wide, the em is 10 * 1000 / 500 = 20 wide. A face whose
  // "x" has no advance cannot be scaled this way and follows the height.
  return request.width > 0 && x_advance > 0 ? request.width * kFaceUnitsPerEm / x_advance
                                            : request.height * match.width_scale;
}

}  // namespace

std::shared_ptr<const CFont> CFont::Create(const FontRequest& request, const FontFinder& finder) {
  if (request.height < 1 || request.height > kLargestEm) return nullptr;
  const std::optional<FontMatch> match =
      finder.Match(request.family, {.bold = request.bold, .italic = request.italic});
  std::optional<FontFace> face = match ? FontFace::Load(match->file) : std::nullopt;
  if (!face) return nullptr;

  CFont font(*std::move(face), *match, request);
  // A height within the limit does not bound the em width: a width of 5,000 for an "x" of advance
  // 100 asks for an em of 50,000.
  if (!font.outlines_ || font.em_width_ > kLargestEm) return nullptr;
  return std::make_shared<const CFont>(std::move(font));
}

CFont::CFont(FontFace face, const FontMatch& match, const FontRequest& request)
    : face_(std::move(face)),
      outlines_(OpenOutlines(match)),
      height_(request.height),
      em_width_(EmWidth(face_, match, request)),
      escapement_(request.escapement),
      slanted_(match.slant),
      underlined_(request.underline) {}

Size CFont::Measure(std::string_view text) const {
  if (text.empty()) return {};
  return {Saturate(std::round(Advance(text))), Saturate(std::round(LineHeight()))};
}

double CFont::Advance(std::string_view text) const {
  double advance = 0;
  // Bytes above 127 may be negative as char, so they are made unsigned before the lookup.
  for (const char c : text) advance += face_.Advance(static_cast<uint8_t>(c));
  return advance * em_width_ / kFaceUnitsPerEm;
}

double CFont::Ascent() const { return face_.metrics().ascent / kFaceUnitsPerEm * height_; }

double CFont::LineHeight() const {
  // The descent is negative below the baseline: 800 and -200 at height 20 give 16 + 4 = 20.
  return Ascent() - face_.metrics().descent / kFaceUnitsPerEm * height_;
}

}  // namespace quillforge
