// Files and folders for tests.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge::test {

// A new, empty folder that goes away with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Ends in a separator.
  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + std::string(name); }

  // Return the path of the file.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Write(std::string_view name, ByteView content) const;

 private:
  std::string path_;
};

// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& path);

// How many descriptors this process holds.
int CountOpenFiles();

// The folder of the built shared library and of all that it loads; ends in a separator.
std::string BuiltLibraryFolder();

// The folder of the stand-ins for the tax authority's barcode libraries; ends in a separator.
std::string AuthorityLibraryFolder();

}  // namespace quillforge::test
