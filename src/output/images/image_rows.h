// The rows of the image table. The program that draws the pictures reads them too.

#pragma once

#include <span>
#include <string_view>

#include "foundation/tax_types.h"
#include "platform/geometry.h"

namespace quillforge {

struct ImageRow {
  int id;
  std::string_view resource_name;
  std::string_view file_name;  // rows that share a file share its picture
  Size size;
  Bilingual alt_text;
};

// In the order of their ids.
std::span<const ImageRow> ImageRows();

// The PNG file of each row in base64, in the same order. The build generates this function.
std::span<const std::string_view> EncodedImages();

}  // namespace quillforge
