#include "platform/graphics/font.h"

#include <cairo-ft.h>
#include <freetype/ftadvanc.h>

#include <cmath>

#include "platform/windows1252.h"

namespace quillforge {
namespace {

// FreeType cannot scale a face much further.
constexpr int kLargestEm = 30'000;
constexpr double kSlant = 0.2;

template <auto kDestroy, typename Object>
auto Owned(Object* object) {
  return std::unique_ptr<Object, decltype(kDestroy)>(object, kDestroy);
}

// Naming the file keeps cairo from searching through the host's font configuration.
CairoFontFace OpenFace(const FontMatch& match) {
  const auto pattern = Owned<FcPatternDestroy>(
      FcPatternBuild(nullptr, FC_FILE, FcTypeString, match.file.path.c_str(), FC_INDEX,
                     FcTypeInteger, match.file.index, FC_EMBOLDEN, FcTypeBool,
                     match.embolden ? FcTrue : FcFalse, FC_HINTING, FcTypeBool, FcFalse, nullptr));
  return CairoFontFace(pattern ? cairo_ft_font_face_create_for_pattern(pattern.get()) : nullptr);
}

// The FreeType face behind one of cairo's, for the length of a scope.
class LockedFace {
 public:
  explicit LockedFace(cairo_font_face_t* face) {
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    const auto options = Owned<cairo_font_options_destroy>(cairo_font_options_create());
    scaled_ = cairo_scaled_font_create(face, &identity, &identity, options.get());
    face_ = cairo_ft_scaled_font_lock_face(scaled_);
  }
  ~LockedFace() {
    if (face_ != nullptr) cairo_ft_scaled_font_unlock_face(scaled_);
    cairo_scaled_font_destroy(scaled_);
  }
  LockedFace(const LockedFace&) = delete;
  LockedFace& operator=(const LockedFace&) = delete;

  FT_Face get() const { return face_; }

 private:
  cairo_scaled_font_t* scaled_;
  FT_Face face_;
};

FT_UInt GlyphIndex(FT_Face face, char c) {
  const FT_UInt index = FT_Get_Char_Index(face, Windows1252ToUnicode(c));
  return index != 0 ? index : FT_Get_Char_Index(face, ' ');
}

double AdvanceInEms(FT_Face face, FT_UInt glyph) {
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
  return static_cast<double>(advance) / face->units_per_EM;
}

}  // namespace

std::shared_ptr<const CFont> CFont::Create(const FontRequest& request, const FontFinder& finder) {
  if (request.height < 1 || request.height > kLargestEm) return nullptr;
  const std::optional<FontMatch> match =
      finder.Match(request.family, {.bold = request.bold, .italic = request.italic});
  if (!match) return nullptr;

  CFont font;
  font.face_ = OpenFace(*match);
  font.height_ = request.height;
  font.escapement_ = request.escapement;
  font.shear_ = match->slant ? kSlant : 0;
  if (!font.face_ || !font.ReadMetrics(request, match->width_scale)) return nullptr;
  return std::make_shared<const CFont>(std::move(font));
}

bool CFont::ReadMetrics(const FontRequest& request, double width_scale) {
  const LockedFace locked(face_.get());
  const FT_Face face = locked.get();
  if (face == nullptr || face->units_per_EM == 0) return false;

  const double x_advance = AdvanceInEms(face, GlyphIndex(face, 'x'));
  const bool forced_width = request.width > 0 && x_advance > 0;
  em_width_ = forced_width ? request.width / x_advance : height_ * width_scale;
  if (em_width_ > kLargestEm) return false;
  for (size_t code = 0; code < glyphs_.size(); ++code) {
    const FT_UInt index = GlyphIndex(face, static_cast<char>(code));
    glyphs_[code] = {.index = index, .advance = AdvanceInEms(face, index) * em_width_};
  }

  const double unit = static_cast<double>(height_) / face->units_per_EM;
  ascent_ = face->ascender * unit;
  descent_ = -face->descender * unit;
  if (request.underline) {
    underline_offset_ = -face->underline_position * unit;
    underline_thickness_ = std::max(1.0, face->underline_thickness * unit);
  }
  return true;
}

Size CFont::Measure(std::string_view text) const {
  if (text.empty()) return {};
  return {Saturate(std::round(Advance(text))), Saturate(std::round(ascent_ + descent_))};
}

double CFont::Advance(std::string_view text) const {
  double advance = 0;
  for (const char c : text) advance += GlyphOf(c).advance;
  return advance;
}

}  // namespace quillforge
