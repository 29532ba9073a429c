// The rows of pixels of a device-independent bitmap, in each of the forms that they are stored in.
//
// Stored rows run from the bottom up unless the layout says otherwise. Unpacked pixels always run
// from the top row down, without padding.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace quillforge {

enum class DibCompression : uint32_t {
  kNone = 0,
  kRunLength8 = 1,
  kRunLength4 = 2,
  kBitFields = 3,
};

// The bits of a pixel that hold its red, green and blue.
using ChannelMasks = std::array<uint32_t, 3>;

struct DibLayout {
  Size size;
  int bit_count = 0;
  DibCompression compression = DibCompression::kNone;
  bool top_down = false;
  ChannelMasks masks = {};  // only with kBitFields

  // Whether the members go together, and the picture is small enough to be unpacked. The functions
  // below take valid layouts only.
  bool IsValid() const;

  bool indexed() const { return bit_count <= 8; }
  bool run_length() const {
    return compression == DibCompression::kRunLength8 || compression == DibCompression::kRunLength4;
  }
  size_t pixel_count() const { return static_cast<size_t>(size.width) * size.height; }
  // Of uncompressed rows, each of which fills whole 32-bit words.
  size_t row_bytes() const { return (static_cast<size_t>(size.width) * bit_count + 31) / 32 * 4; }
  size_t image_bytes() const { return row_bytes() * size.height; }
};

// One colour index for each pixel of an indexed layout. Nothing when the rows do not fit it.
std::optional<Bytes> UnpackIndexes(const DibLayout& layout, ByteView rows);
// The reverse, from exactly one index for each pixel.
Bytes PackIndexes(const DibLayout& layout, ByteView indexes);

// The pixels of a layout without indexes. `rows` holds at least its image_bytes().
std::vector<ColorRef> UnpackColours(const DibLayout& layout, ByteView rows);

}  // namespace quillforge
