#include "sample/files.h"

#include <fstream>

namespace quillforge::sample {

void WriteFile(const std::filesystem::path& path, ByteView content) {
  WriteFile(path, AsText(content));
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
}

}  // namespace quillforge::sample
