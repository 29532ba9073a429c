// What the resource library holds.

#pragma once

#include <span>
#include <string_view>

namespace quillforge {

struct Resource {
  int id;
  std::string_view bytes;
};

// BMP files. The build generates this function.
std::span<const Resource> Bitmaps();

}  // namespace quillforge
