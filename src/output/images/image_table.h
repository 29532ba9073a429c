// The built-in catalogue of the pictures that pages show, by the ids of the graphic table.
//
// It is constant and needs no file, not even the resource library. For an id that it does not hold
// every text is empty, without path or prefix.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"
#include "platform/geometry.h"

namespace quillforge {

// How a viewer's page refers to a picture.
enum class ImageKind : int { kResourceName = 0, kFileName = 1, kEmbedded = 2 };

// The answer of one of the three functions below.
std::string GetImageData(int id, ImageKind kind);

// The key of the picture's XAML style, such as "IDB_TICK".
std::string_view GetImageIdbName(int id);
// The name of the picture's file behind GetImageBasePath().
std::string GetImageFileName(int id);
// The picture as a PNG data URI.
std::string GetImageBase64(int id);

std::string_view GetImageAltText(int id, Language language);

// In pixels.
std::optional<Size> GetImageSize(int id);

}  // namespace quillforge
