// CDib: making, converting and drawing the picture.

#include "foundation/images/dib.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "platform/graphics/device_context.h"

namespace quillforge {
namespace {

constexpr size_t kMostColours = 256;
constexpr double kInchesPerMetre = 1000 / 25.4;

// Asks `index_of` once for each colour.
template <typename IndexOf>
Bytes ToIndexes(const std::vector<ColorRef>& pixels, IndexOf index_of) {
  // A colour met before is answered from here, which matters most for the costlier search of
  // NearestIndex.
  std::unordered_map<ColorRef, uint8_t> known;
  Bytes indexes(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    // A pixel equal to the one before it needs no lookup at all.
    if (i > 0 && pixels[i] == pixels[i - 1]) {
      indexes[i] = indexes[i - 1];
      continue;
    }
    const auto [entry, is_new] = known.try_emplace(pixels[i]);
    // Beyond 256 colours the index is cut to a byte and wraps. SetFromBitmap counts the colours
    // afterwards and throws such indexes away.
    if (is_new) entry->second = static_cast<uint8_t>(index_of(pixels[i]));
    indexes[i] = entry->second;
  }
  return indexes;
}

}  // namespace

CDib::CDib(Size size, int bit_count) {
  const DibLayout layout = {.size = size, .bit_count = bit_count};
  if (!layout.IsValid()) return;
  layout_ = layout;
  if (layout.indexed()) colours_.entries.resize(size_t{1} << bit_count, kRgbBlack);
}

CDib CDib::FromIndexes(Size size, CPalette colours, ByteView indexes) {
  const size_t count = colours.entries.size();
  // 2 colours take 1 bit, 3 take 4 bits, and 17 take 8. An impossible size leaves the layout
  // empty, and the next test then refuses it.
  CDib dib(size, count <= 2 ? 1 : count <= 16 ? 4 : 8);
  // The test for emptiness has to come first, because std::ranges::max needs at least one element.
  const bool fits = !indexes.empty() && indexes.size() == dib.layout_.pixel_count() &&
                    count <= kMostColours && std::ranges::max(indexes) < count;
  if (!fits) return {};
  dib.colours_ = std::move(colours);
  dib.rows_ = PackIndexes(dib.layout_, indexes);
  return dib;
}

bool CDib::SetFromBitmap(const CBitmap& bitmap, DibCompression compression) {
  Clear();
  const DibLayout layout = {.size = bitmap.size(), .bit_count = 8, .compression = compression};
  if (!layout.IsValid()) return false;

  const std::vector<ColorRef> pixels = bitmap.Pixels();
  // The table fills in the order in which colours first appear, so a new colour's index is its
  // position at the end.
  Bytes indexes = ToIndexes(pixels, [this](ColorRef colour) {
    colours_.entries.push_back(colour);
    return colours_.entries.size() - 1;
  });
  // Both the table and the wrapped indexes are replaced here; keeping either would pair pixels
  // with wrong colours.
  if (colours_.entries.size() > kMostColours) {
    colours_ = CPalette::Halftone();
    indexes = ToIndexes(pixels, [this](ColorRef colour) { return colours_.NearestIndex(colour); });
  }
  colours_.entries.resize(kMostColours, kRgbBlack);
  layout_ = layout;
  rows_ = PackIndexes(layout, indexes);
  return true;
}

std::vector<ColorRef> CDib::Pixels() const {
  if (rows_.empty()) return {};
  if (!layout_.indexed()) return UnpackColours(layout_, rows_);

  // With 256 entries every possible byte is a valid subscript, even where the bitmap's own table
  // is shorter.
  std::array<ColorRef, kMostColours> table = {};
  std::copy_n(colours_.entries.begin(), std::min(table.size(), colours_.entries.size()),
              table.begin());
  const Bytes indexes = UnpackIndexes(layout_, rows_).value();
  std::vector<ColorRef> pixels(indexes.size());
  std::ranges::transform(indexes, pixels.begin(), [&](uint8_t index) { return table[index]; });
  return pixels;
}

std::optional<CBitmap> CDib::MakeDeviceBitmap() const {
  return CBitmap::FromPixels(GetSize(), Pixels());
}

bool CDib::Draw(CDC& device, const Rect& to) const {
  const std::optional<CBitmap> bitmap = MakeDeviceBitmap();
  if (bitmap) device.StretchBitmap(to, *bitmap);
  return bitmap.has_value();
}

void CDib::SetResolution(int dots_per_inch) {
  // The added half rounds to the nearest: 96 dots per inch are 3779.53 per metre and become 3780.
  const int per_metre = Saturate(dots_per_inch * kInchesPerMetre + 0.5);
  pixels_per_metre_ = {per_metre, per_metre};
}

bool CDib::SetHalftonePalette() {
  // The halftones are kept apart from colours_, so palette() shows them but FileBytes writes no
  // colour table for them.
  if (!colours_.entries.empty()) return false;
  halftones_ = CPalette::Halftone();
  return true;
}

bool CDib::BuildSection() {
  if (!layout_.IsValid() || !rows_.empty()) return false;
  rows_.resize(layout_.image_bytes());
  is_section_ = true;
  return true;
}

bool CDib::ChangeCompression(bool compress) {
  const int bits = layout_.bit_count;
  // A section's rows keep their size and form, so it is refused along with the other depths.
  if ((bits != 4 && bits != 8) || is_section_ || rows_.empty()) return false;
  // Must come before layout_ changes, since the old rows can only be read by the old layout.
  const Bytes indexes = UnpackIndexes(layout_, rows_).value();
  const auto coded = bits == 4 ? DibCompression::kRunLength4 : DibCompression::kRunLength8;
  layout_.compression = compress ? coded : DibCompression::kNone;
  // Run-length code is valid only from the bottom row up. The indexes run from the top down either
  // way, so repacking them keeps the picture upright.
  layout_.top_down = false;
  rows_ = PackIndexes(layout_, indexes);
  return true;
}

}  // namespace quillforge
