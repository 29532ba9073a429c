#include "platform/pdf/deflater.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/bytes.h"

namespace quillforge::pdf {
namespace {

constexpr int kZlibBest = 9;

std::string ZlibDeflate(std::string_view data, int level) {
  uLongf size = compressBound(data.size());
  const auto room = std::make_unique_for_overwrite<Bytef[]>(size);
  if (compress2(room.get(), &size, AsBytes(data).data(), data.size(), level) != Z_OK) {
    throw std::bad_alloc();
  }
  return std::string(AsText({room.get(), size}));
}

}  // namespace

// libdeflate is mostly the tighter of the two, but not on every stream, and a PDF of ours is to be
// no larger than zlib would make it.
std::string Deflater::Deflate(std::string_view data) {
  // Higher levels of libdeflate take far longer and rarely win where this one loses.
  constexpr int kHighestUsefulLevel = 6;
  std::string tight = ZlibDeflate(data, level_);
  std::string other = Libdeflate(data, std::min(level_, kHighestUsefulLevel));
  if (!other.empty() && other.size() < tight.size()) tight = std::move(other);
  return tight;
}

// Measured on the pages of our documents and on pieces of them: from 4 KiB on, libdeflate at these
// levels always came out shorter than zlib at its best, so zlib's slower pass is spared there.
// Below that it lost by a few bytes now and then, as it does on fonts and character maps.
std::string Deflater::DeflateContent(std::string_view data) {
  constexpr size_t kSmall = 4096;
  constexpr size_t kLarge = 32768;  // where level 7 won by the least
  if (level_ != kZlibBest || data.size() < kSmall) return Deflate(data);
  std::string deflated = Libdeflate(data, data.size() < kLarge ? 7 : 8);
  return deflated.empty() ? ZlibDeflate(data, level_) : deflated;
}

std::string Deflater::DeflatePixels(std::string_view data) const {
  return ZlibDeflate(data, level_);
}

// Empty where libdeflate fails.
std::string Deflater::Libdeflate(std::string_view data, int level) {
  std::shared_ptr<libdeflate_compressor>& compressor = compressors_.at(level);
  if (!compressor) {
    compressor.reset(libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
  }
  const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), data.size());
  auto room = std::make_unique_for_overwrite<char[]>(bound);
  return {room.get(),
          libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), room.get(), bound)};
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
