// Compresses streams for the FlateDecode filter. One thread at a time.

#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace quillforge::pdf {

class Deflater {
 public:
  // On the customary scale, from 0 (stored) to 9 (smallest).
  void set_level(int level) { level_ = level; }

  // Never longer than zlib's output at the same level.
  std::string Deflate(std::string_view data);
  // The same for the content stream of a page, where a cheaper way is known to keep that promise.
  std::string DeflateContent(std::string_view data);
  // zlib alone: on the long runs and repeated rows of a picture it wins by far.
  std::string DeflatePixels(std::string_view data) const;

  static bool InflatesTo(std::string_view deflated, std::string_view data);

 private:
  static constexpr int kHighestLibdeflateLevel = 12;

  std::string Libdeflate(std::string_view data, int level);

  int level_ = 6;
  // By level, each made on first use.
  std::array<std::shared_ptr<libdeflate_compressor>, kHighestLibdeflateLevel + 1> compressors_;
};

}  // namespace quillforge::pdf
