/*
 * Turns a font code, a size factor and an escapement into a font sized for the device, reusing
 * fonts that were made before. SetFont resolves the request into a key, looks for it among the
 * cached entries and only on a miss creates a font and stores it. SetScale has to come first,
 * because without a scale nothing new is created. Keys hold device units, so entries from an
 * earlier scale can stay beside new ones.
 */
#include "pages/tax_font.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "foundation/diagnostics.h"
#include "foundation/font_code.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr double kPointsPerPage = 756;  // 10.5 inches
constexpr double kSmallestScale = 0.001;
constexpr char kCourier = 'C';
constexpr double kGridPointSize = 10;

struct Family {
  char letter;
  std::string_view name;
};

// CreateFont indexes this table by a letter's position in kFaceLetters, so both must list the
// letters in the same order; the assertion below checks that.
constexpr std::array<Family, kFaceLetters.size()> kFamilies = {{
    {'C', "Courier New"},
    {'D', "Roboto Condensed"},
    {'G', "Roboto Light"},
    {'H', "Arial"},
    {'L', "Roboto Condensed Light"},
    {'M', "GnuMICR"},
    {'N', "Arial Narrow"},
    {'O', "OCR A Extended"},
    {'R', "Times New Roman"},
    {'S', "MS Sans Serif"},
    {'T', "Roboto"},
    {'V', "Verdana"},
    {'Z', "Roboto Condensed Medium"},
}};
static_assert(std::ranges::equal(kFamilies, kFaceLetters, {}, &Family::letter));

}  // namespace

void CTaxFont::SetScale(int column_width, int device_height) {
  // A height of 7560 gives 10 units for each point, so a 12-point font becomes 120 units high.
  units_per_point_ = device_height / kPointsPerPage;
  column_width_ = column_width;
}

std::shared_ptr<const CFont> CTaxFont::SetFont(std::string_view code, double size_factor,
                                               int escapement) {
  const bool scaled = units_per_point_ >= kSmallestScale;
  if (!scaled) DebugTrace("CTaxFont not initialized");

  const Key key = KeyOf(code, size_factor, escapement);
  const auto cached = std::ranges::find(entries_, key, &Entry::key);
  if (cached != entries_.end()) return cached->font;

  std::shared_ptr<const CFont> font = scaled ? CreateFont(key) : nullptr;
  if (!font) {
    DebugTrace("cannot create font in SetFont [%.30s]", code);
    // A failure is not cached, so the next request for the same key tries again.
    return entries_.empty() ? nullptr : entries_.front().font;
  }
  Keep({key, font});
  return font;
}

void CTaxFont::Clear() {
  entries_.clear();
  // The slots fill up from the start again, which makes slot 0 the oldest once they are full.
  oldest_ = 0;
}

CTaxFont::Key CTaxFont::KeyOf(std::string_view code, double size_factor, int escapement) const {
  const FontCode font = ParseFontCode(code, CurrentSizeStep(), size_factor);
  // Ten-point Courier is the type of the character grid, whether or not the code says so.
  const bool grid_type =
      font.points == kGridPointSize && (font.face_at_size == kCourier || font.face_at_size == 0);
  // The key holds resolved values instead of the code, so codes that come to the same font share
  // an entry. A width of 0 leaves the width open.
  return {.face = font.FaceOr(kCourier),
          .height = Saturate(font.PointsOrDefault() * units_per_point_),
          .width = font.grid_width || grid_type ? column_width_ : 0,
          .escapement = escapement,
          .bold = font.bold,
          .italic = font.italic,
          .underline = font.underline};
}

std::shared_ptr<const CFont> CTaxFont::CreateFont(const Key& key) {
  if (!finder_) finder_.emplace(std::vector<std::string>{GetSystemPath()});
  // The face must be one of kFaceLetters, since a failed search would index past the table.
  return CFont::Create({.family = kFamilies[kFaceLetters.find(key.face)].name,
                        .height = key.height,
                        .width = key.width,
                        .escapement = key.escapement,
                        .bold = key.bold,
                        .italic = key.italic,
                        .underline = key.underline},
                       *finder_);
}

void CTaxFont::Keep(Entry entry) {
  if (entries_.size() < kCapacity) {
    entries_.push_back(std::move(entry));
    return;
  }
  // When full, entries are replaced in the order in which they were stored: the 201st font takes
  // slot 0, the 202nd slot 1. A cache hit does not postpone this.
  entries_[oldest_] = std::move(entry);
  oldest_ = (oldest_ + 1) % kCapacity;
}

}  // namespace quillforge
