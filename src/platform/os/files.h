// Paths and whole files of the local file system. Names are taken exactly as given, unless a
// function says otherwise. After a failure errno tells why.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

inline constexpr char kPathSeparator = '/';

// The path up to and with its last separator; empty for a bare name.
constexpr std::string_view FolderOf(std::string_view path) {
  return path.substr(0, path.rfind(kPathSeparator) + 1);
}

bool PathExists(std::string_view path);

// `path` itself when it exists, else that of a file in the same folder whose name differs only in
// letter case (the data formats mix "ZQ" and "zq").
std::optional<std::string> FindFileIgnoringCase(std::string_view path);

// The absolute path of something that exists, with every link, "." and ".." resolved.
std::optional<std::string> CanonicalPath(std::string_view path);

// The file that ReplaceFile(path) replaces, and in whose folder it writes: `path` with its links
// resolved when it exists, such as the file behind "/dev/stdout", else `path` as it stands.
std::string FileToReplace(std::string_view path);

// Nothing when the file is missing, is not a regular file or is longer than `limit`.
std::optional<Bytes> ReadRegularFile(std::string_view path, size_t limit = size_t{1} << 30);

// Writes a file beside `path` and renames it, so that `path` holds either all of `content` or what
// it held before. A replaced file keeps its permissions, and a link keeps pointing to it.
// Only a regular file that may be written is replaced.
bool ReplaceFile(std::string_view path, ByteView content);

}  // namespace quillforge
