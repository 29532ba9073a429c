/*
 * Keeps each distinct block of pixel data and each distinct image once. Names lead to positions in
 * data_, which only grows, so a position stays valid when its name is given new bytes.
 */
#include "platform/pdf/image_store.h"

#include <cstdint>

namespace quillforge::pdf {

void ImageStore::AddData(std::string_view name, std::string_view bytes, const Deflater& deflater) {
  data_by_name_.insert_or_assign(std::string(name), Intern(bytes, deflater));
}

std::optional<size_t> ImageStore::FindData(std::string_view name) const {
  const auto found = data_by_name_.find(name);
  return found == data_by_name_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> ImageStore::AddImage(const Image& image) {
  // Rows fill whole bytes: 10 pixels of one 1-bit component take (10 + 7) / 8 = 2.
  const int64_t row_size = (int64_t{image.width} * image.components * image.bits + 7) / 8;
  // Counts the full rows in the data; multiplying row size by height instead could overflow.
  if (static_cast<int64_t>(data_[image.data].size) / row_size < image.height) return std::nullopt;

  const auto [entry, is_new] = handles_.try_emplace(image, static_cast<int>(images_.size()));
  if (is_new) images_.push_back(image);
  return entry->second;
}

size_t ImageStore::Intern(std::string_view bytes, const Deflater& deflater) {
  const size_t hash = std::hash<std::string_view>()(bytes);
  // An equal hash is not trusted: it would put one barcode in the place of another.
  for (auto [known, end] = data_by_hash_.equal_range(hash); known != end; ++known) {
    if (Deflater::InflatesTo(data_[known->second].deflated, bytes)) return known->second;
  }
  data_.push_back({deflater.DeflatePixels(bytes), bytes.size()});
  return data_by_hash_.emplace(hash, data_.size() - 1)->second;
}

}  // namespace quillforge::pdf
