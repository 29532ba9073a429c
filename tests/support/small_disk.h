// A real file system of a few pages, for what a full disk does. It is mounted for one child process
// alone, in a mount namespace of its own, so nothing stays mounted however the test ends.

#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace quillforge::test {

// Why this process cannot have a small disk, such as in a container without the right to mount;
// nothing when it can. A test skips with the reason. Found out once, in a child process.
const std::optional<std::string>& WhyNoSmallDisk();

// Runs `work` in a child process that sees an empty file system of `size` bytes at the folder that
// it is given, and answers what `work` returned; nothing when the child could not mount it or did
// not end normally. The child's test assertions are lost: `work` reports through its result.
std::optional<std::string> OnSmallDisk(size_t size,
                                       const std::function<std::string(const std::string&)>& work);

template <typename Result>
requires std::is_trivially_copyable_v<Result> std::optional<Result> OnSmallDisk(
    size_t size, const std::function<Result(const std::string&)>& work) {
  const auto bytes = OnSmallDisk(size, [&](const std::string& folder) {
    const Result result = work(folder);
    return std::string(reinterpret_cast<const char*>(&result), sizeof result);
  });
  if (!bytes || bytes->size() != sizeof(Result)) return std::nullopt;
  Result result;
  std::memcpy(&result, bytes->data(), sizeof result);
  return result;
}

// Writes the file `name` in `folder` until the disk has no room left; false when something else
// stopped it.
bool FillDisk(const std::string& folder, const std::string& name = "filler");

}  // namespace quillforge::test
