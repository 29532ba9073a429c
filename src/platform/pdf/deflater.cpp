#include "platform/pdf/deflater.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <new>

#include "platform/bytes.h"

namespace quillforge::pdf {
namespace {

std::string ZlibDeflate(std::string_view data, int level) {
  uLongf size = compressBound(data.size());
  const auto room = std::make_unique_for_overwrite<Bytef[]>(size);
  if (compress2(room.get(), &size, AsBytes(data).data(), data.size(), level) != Z_OK) {
    throw std::bad_alloc();
  }
  return std::string(AsText({room.get(), size}));
}

}  // namespace

void Deflater::set_level(int level) {
  level_ = level;
  compressor_.reset();
}

// libdeflate is mostly the tighter of the two, but not on every stream, and a PDF of ours is to be
// no larger than zlib would make it.
std::string Deflater::Deflate(std::string_view data) {
  std::string tight = ZlibDeflate(data, level_);
  if (!compressor_) {
    // Higher levels of libdeflate take far longer and rarely win where this one loses.
    constexpr int kHighestUsefulLevel = 6;
    compressor_.reset(libdeflate_alloc_compressor(std::min(level_, kHighestUsefulLevel)),
                      libdeflate_free_compressor);
    if (!compressor_) throw std::bad_alloc();
  }
  const size_t bound = libdeflate_zlib_compress_bound(compressor_.get(), data.size());
  const auto room = std::make_unique_for_overwrite<char[]>(bound);
  const size_t size =
      libdeflate_zlib_compress(compressor_.get(), data.data(), data.size(), room.get(), bound);
  if (size > 0 && size < tight.size()) tight.assign(room.get(), size);
  return tight;
}

std::string Deflater::DeflatePixels(std::string_view data) const {
  return ZlibDeflate(data, level_);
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
