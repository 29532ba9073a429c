// The pixel data and images of one document.
//
// A logo is handed over again for every page that shows it. Data is therefore deflated on arrival
// and kept once, which bounds both the memory of a long job and the size of its file.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/deflater.h"

namespace quillforge::pdf {

struct PixelData {
  std::string deflated;
  size_t size = 0;  // Before deflating.
};

struct Image {
  size_t data = 0;  // For ImageStore::data.
  int width = 0;
  int height = 0;
  int components = 0;
  int bits = 0;  // Of each component.

  auto operator<=>(const Image&) const = default;
};

class ImageStore {
 public:
  // A name that is given again stands for the new bytes from then on.
  void AddData(std::string_view name, std::string_view bytes, const Deflater& deflater);
  std::optional<size_t> FindData(std::string_view name) const;
  const PixelData& data(size_t index) const { return data_[index]; }

  // The image's position in images(); nothing when its data is too short for it.
  std::optional<int> AddImage(const Image& image);
  const std::vector<Image>& images() const { return images_; }

 private:
  size_t Intern(std::string_view bytes, const Deflater& deflater);

  std::vector<PixelData> data_;
  std::multimap<size_t, size_t> data_by_hash_;
  std::map<std::string, size_t, std::less<>> data_by_name_;
  std::vector<Image> images_;
  std::map<Image, int> handles_;
};

}  // namespace quillforge::pdf
