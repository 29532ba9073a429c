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

  std::string Deflate(std::string_view data);
  // Slower, but several times tighter on the long runs and repeated rows of a picture.
  std::string DeflatePixels(std::string_view data) const;

  static bool InflatesTo(std::string_view deflated, std::string_view data);

 private:
  int level_ = 6;
  std::shared_ptr<libdeflate_compressor> compressor_;  // Made on first use.
};

}  // namespace quillforge::pdf
