/*
 * Finds a picture's row by id and turns it into a resource name, file path, data URI, alternative
 * text or size.
 */
#include "output/images/image_table.h"

#include <algorithm>

#include "foundation/settings.h"
#include "output/images/image_rows.h"

namespace quillforge {
namespace {

const ImageRow* FindRow(int id) {
  // The binary search needs the rows sorted by id. It stops at the first id that is not below the
  // one asked for: with ids 3 and 7, a search for 5 lands on 7, and the test for equality rejects
  // it.
  const auto row = std::ranges::lower_bound(ImageRows(), id, {}, &ImageRow::id);
  return row != ImageRows().end() && row->id == id ? &*row : nullptr;
}

}  // namespace

std::string GetImageData(int id, ImageKind kind) {
  switch (kind) {
    case ImageKind::kResourceName:
      return std::string(GetImageIdbName(id));
    case ImageKind::kFileName:
      return GetImageFileName(id);
    case ImageKind::kEmbedded:
      return GetImageBase64(id);
  }
  return {};
}

std::string_view GetImageIdbName(int id) {
  const ImageRow* row = FindRow(id);
  return row ? row->resource_name : "";
}

std::string GetImageFileName(int id) {
  const ImageRow* row = FindRow(id);
  return row ? GetImageBasePath() + std::string(row->file_name) : "";
}

std::string GetImageBase64(int id) {
  const ImageRow* row = FindRow(id);
  if (row == nullptr) return {};
  // The row's distance from the start of the table is its index in EncodedImages(), so both
  // sequences must keep the same order and length.
  return std::string("data:image/png;base64,").append(EncodedImages()[row - ImageRows().data()]);
}

std::string_view GetImageAltText(int id, Language language) {
  const ImageRow* row = FindRow(id);
  return row ? row->alt_text.In(language) : "";
}

std::optional<Size> GetImageSize(int id) {
  const ImageRow* row = FindRow(id);
  return row ? std::optional(row->size) : std::nullopt;
}

}  // namespace quillforge
