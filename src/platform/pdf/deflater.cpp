#include "platform/pdf/deflater.h"

#include <libdeflate.h>

#include <new>

namespace quillforge::pdf {

void Deflater::set_level(int level) {
  level_ = level;
  compressor_.reset();
}

std::string Deflater::Deflate(std::string_view data) {
  if (!compressor_) {
    compressor_.reset(libdeflate_alloc_compressor(level_), libdeflate_free_compressor);
    if (!compressor_) throw std::bad_alloc();
  }
  const size_t bound = libdeflate_zlib_compress_bound(compressor_.get(), data.size());
  const auto room = std::make_unique_for_overwrite<char[]>(bound);
  return {room.get(),
          libdeflate_zlib_compress(compressor_.get(), data.data(), data.size(), room.get(), bound)};
}

bool Deflater::InflatesTo(std::string_view deflated, std::string_view data) {
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) throw std::bad_alloc();
  const auto room = std::make_unique_for_overwrite<char[]>(data.size());
  return libdeflate_zlib_decompress(inflater.get(), deflated.data(), deflated.size(), room.get(),
                                    data.size(), nullptr) == LIBDEFLATE_SUCCESS &&
         std::string_view(room.get(), data.size()) == data;
}

}  // namespace quillforge::pdf
