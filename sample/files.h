// Puts the bytes that the sample writers make on disk.

#pragma once

#include <filesystem>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge::sample {

// Creates or replaces the file, and the folders above it. Throws when that fails.
void WriteFile(const std::filesystem::path& path, ByteView content);
void WriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace quillforge::sample
