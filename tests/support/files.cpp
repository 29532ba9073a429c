/*
 * Gives tests a temporary folder that cleans up after itself, along with whole-file reading and a
 * count of open descriptors.
 */
#include "tests/support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sample/files.h"

namespace quillforge::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "quillforge-XXXXXX") {
  // Replaces the six X in place, so `path_` then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
  path_ += '/';
}

TempFolder::~TempFolder() {
  // Taking the error code keeps `remove_all` from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  sample::WriteFile(PathOf(name), content);
  return PathOf(name);
}

std::string TempFolder::Write(std::string_view name, ByteView content) const {
  return Write(name, AsText(content));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

int CountOpenFiles() {
  // Includes the descriptor opened to list the folder, so compare two counts with each other.
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

std::string BuiltLibraryFolder() { return QUILLFORGE_LIBRARY_FOLDER "/"; }

std::string AuthorityLibraryFolder() { return QUILLFORGE_AUTHORITY_FOLDER "/"; }

}  // namespace quillforge::test
