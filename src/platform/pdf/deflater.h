// Compresses streams for the FlateDecode filter. One thread at a time.

#pragma once

#include <memory>
#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace quillforge::pdf {

class Deflater {
 public:
  // On the customary scale, from 0 (stored) to 9 (smallest).
  void set_level(int level);

  // Never longer than zlib's output at the same level.
  std::string Deflate(std::string_view data);
  // zlib alone: on the long runs and repeated rows of a picture it wins by far.
  std::string DeflatePixels(std::string_view data) const;

  static bool InflatesTo(std::string_view deflated, std::string_view data);

 private:
  int level_ = 6;
  std::shared_ptr<libdeflate_compressor> compressor_;  // Made on first use.
};

}  // namespace quillforge::pdf
