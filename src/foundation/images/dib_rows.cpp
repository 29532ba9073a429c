/*
 * Translates between the stored rows of a bitmap and one value for each pixel: an index where
 * there is a colour table, a colour otherwise. UnpackIndexes and PackIndexes pass run-length
 * layouts on to DecodeRuns and EncodeRuns, and handle plain rows themselves. All of them place a
 * row through FirstPixelOf, so the unpacked side runs from the top row down however the rows are
 * stored. None of them checks the layout, so it must have passed DibLayout::IsValid.
 */
#include "foundation/images/dib_rows.h"

#include <algorithm>
#include <bit>

#include "foundation/byte_reader.h"

namespace quillforge {
namespace {

// A few bytes of run-length code can claim any size. This is room for a sheet at 600 dots per inch.
constexpr int kLongestSide = 32'767;
constexpr size_t kMostPixels = 36'000'000;

// Run-length code is pairs of a count and a value. After a count of 0 the value is one of these
// commands, or else the number of uncoded pixels that follow.
constexpr uint8_t kEndOfRow = 0;
constexpr uint8_t kEndOfPicture = 1;
constexpr uint8_t kMove = 2;
// The count is a single byte, so 300 equal pixels become a run of 255 and one of 45.
constexpr size_t kLongestRun = 255;

constexpr ChannelMasks kFiveBitChannels = {0x7C00, 0x03E0, 0x001F};
constexpr ChannelMasks kEightBitChannels = {0xFF0000, 0x00FF00, 0x0000FF};

// Where a stored row starts among the unpacked pixels.
size_t FirstPixelOf(const DibLayout& layout, size_t row) {
  // In a bottom-up picture of 3 rows and 4 columns, stored row 0 starts at pixel (3 - 1 - 0) * 4 =
  // 8.
  return (layout.top_down ? row : layout.size.height - 1 - row) * layout.size.width;
}

// Pixels fill a byte from its highest bit.
int ShiftOf(size_t pixel, int bit_count) {
  // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0; at 1 bit, pixel 0 is shifted by 7.
  return 8 - bit_count - static_cast<int>(pixel * bit_count % 8);
}

uint8_t IndexAt(ByteView packed, size_t pixel, int bit_count) {
  return packed[pixel * bit_count / 8] >> ShiftOf(pixel, bit_count) & ((1 << bit_count) - 1);
}

// Pixels that the code skips take index 0, and those beyond the end of a row are padding.
std::optional<Bytes> DecodeRuns(const DibLayout& layout, ByteView code) {
  const size_t width = layout.size.width;
  const size_t height = layout.size.height;
  const int bits = layout.bit_count;
  Bytes indexes(layout.pixel_count());
  size_t column = 0;
  size_t row = 0;
  // A run repeats the pixels of its one byte.
  const auto put = [&](size_t count, ByteView packed) {
    // At 4 bits a run's byte holds two pixels that alternate: 0x12 with a count of 5 gives 1, 2,
    // 1, 2, 1. Uncoded pixels fill at least `count` places, so none of them repeats.
    const size_t period = packed.size() * 8 / bits;
    // The test of the column keeps a long run, or one after a move past the edge, from spilling
    // into another row.
    for (size_t i = 0; i < count && column < width; ++i) {
      indexes[FirstPixelOf(layout, row) + column++] = IndexAt(packed, i % period, bits);
    }
  };
  for (ByteReader reader(code); row < height;) {
    const ByteView pair = reader.Take(2);
    // Code that stops before the picture is complete is refused, though the end command may be
    // absent once the last row has ended.
    if (!reader.ok()) return std::nullopt;
    if (pair[0] != 0) {
      put(pair[0], pair.last(1));
    } else if (pair[1] == kEndOfPicture) {
      break;
    } else if (pair[1] == kEndOfRow) {
      column = 0;
      ++row;
    } else if (pair[1] == kMove) {
      column += reader.U8();
      row += reader.U8();
    } else {
      // Uncoded pixels are padded to a multiple of 16 bits: 3 pixels at 4 bits take 2 bytes, and 5
      // pixels at 8 bits take 6.
      const ByteView uncoded = reader.Take((pair[1] * bits + 15) / 16 * size_t{2});
      if (reader.ok()) put(pair[1], uncoded);
    }
  }
  return indexes;
}

// Writes runs only, even for single pixels, so a picture with few repeats can come out larger than
// its plain rows.
Bytes EncodeRuns(const DibLayout& layout, ByteView indexes) {
  Bytes code;
  for (int row = 0; row < layout.size.height; ++row) {
    ByteView rest = indexes.subspan(FirstPixelOf(layout, row), layout.size.width);
    while (!rest.empty()) {
      const uint8_t index = rest.front();
      size_t count = 1;
      while (count < std::min(rest.size(), kLongestRun) && rest[count] == index) ++count;
      code.push_back(count);
      // At 4 bits the index fills both halves, because the decoder alternates between them: 5 is
      // written as 0x55.
      code.push_back(layout.bit_count == 4 ? index << 4 | index : index);
      rest = rest.subspan(count);
    }
    code.push_back(0);
    code.push_back(row + 1 < layout.size.height ? kEndOfRow : kEndOfPicture);
  }
  return code;
}

uint8_t Channel(uint32_t pixel, uint32_t mask) {
  // A mask of 0 has no lowest bit to shift to, and would make the division below one by zero.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  // Scales the channel to 0 to 255: under the mask 0x03E0 a value of 16 gives 16 * 255 / 31 = 131,
  // and 31 gives 255. 64 bits leave room for the product when a mask is wide.
  return uint64_t{(pixel & mask) >> shift} * 255 / (mask >> shift);
}

}  // namespace

bool DibLayout::IsValid() const {
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  // The sides alone would admit over a thousand million pixels, so their product has its own
  // limit.
  if (shorter < 1 || longer > kLongestSide || pixel_count() > kMostPixels) return false;
  switch (compression) {
    case DibCompression::kNone:
      return std::ranges::count(std::array{1, 4, 8, 16, 24, 32}, bit_count) != 0;
    case DibCompression::kRunLength8:
      return bit_count == 8 && !top_down;
    case DibCompression::kRunLength4:
      return bit_count == 4 && !top_down;
    case DibCompression::kBitFields:
      return bit_count == 16 || bit_count == 32;
  }
  // Reached when a file's header states a compression that is none of the enumerators.
  return false;
}

std::optional<Bytes> UnpackIndexes(const DibLayout& layout, ByteView rows) {
  if (layout.run_length()) return DecodeRuns(layout, rows);
  if (rows.size() < layout.image_bytes()) return std::nullopt;
  Bytes indexes(layout.pixel_count());
  const auto [width, height] = layout.size;
  const int bits = layout.bit_count;
  for (int row = 0; row < height; ++row) {
    const ByteView packed = rows.subspan(row * layout.row_bytes());
    const auto out = std::span(indexes).subspan(FirstPixelOf(layout, row));
    for (int x = 0; x < width; ++x) out[x] = IndexAt(packed, x, bits);
  }
  return indexes;
}

Bytes PackIndexes(const DibLayout& layout, ByteView indexes) {
  if (layout.run_length()) return EncodeRuns(layout, indexes);
  // The rows must start as zeros because the pixels are merged with |=: indexes 3 and 10 at 4 bits
  // make 0x3A. An index too large for its bits would spoil its neighbour.
  Bytes rows(layout.image_bytes());
  const auto [width, height] = layout.size;
  const int bits = layout.bit_count;
  for (int row = 0; row < height; ++row) {
    const ByteView in = indexes.subspan(FirstPixelOf(layout, row));
    const auto packed = std::span(rows).subspan(row * layout.row_bytes());
    for (int x = 0; x < width; ++x) packed[x * bits / 8] |= in[x] << ShiftOf(x, bits);
  }
  return rows;
}

// `rows` must hold at least image_bytes(), which CDib::ReadPacked makes sure of when it loads
// plain rows.
std::vector<ColorRef> UnpackColours(const DibLayout& layout, ByteView rows) {
  const ChannelMasks usual = layout.bit_count == 16 ? kFiveBitChannels : kEightBitChannels;
  const auto [red, green, blue] =
      layout.compression == DibCompression::kBitFields ? layout.masks : usual;
  std::vector<ColorRef> colours(layout.pixel_count());
  for (int row = 0; row < layout.size.height; ++row) {
    ByteReader reader(rows.subspan(row * layout.row_bytes()));
    for (ColorRef& colour :
         std::span(colours).subspan(FirstPixelOf(layout, row), layout.size.width)) {
      // Padding lets pixels of 2, 3 and 4 bytes all be read as one 32-bit number to which the
      // masks apply.
      const uint32_t pixel = ByteReader(ZeroPadded<4>(reader.Take(layout.bit_count / 8))).U32();
      colour = Rgb(Channel(pixel, red), Channel(pixel, green), Channel(pixel, blue));
    }
  }
  return colours;
}

}  // namespace quillforge
