// Reads the members of a zip archive, and packs a new archive in memory.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/bytes.h"

struct zip;

namespace quillforge {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// There is no file at the path, as opposed to one that is damaged.
class ZipNotFound : public ZipError {
 public:
  using ZipError::ZipError;
};

struct ZipEntry {
  std::string name;   // the bytes as they are stored
  uint64_t size = 0;  // uncompressed, as the archive claims it
};

// Keeps the file open while it lives. Every operation may throw ZipError.
class ZipReader {
 public:
  explicit ZipReader(const std::string& path);

  // Counts files and folders alike.
  size_t entry_count() const;
  ZipEntry Entry(size_t index) const;

  // The data must have the entry's size and checksum. Memory grows with the bytes that really
  // arrive, so a false size costs nothing.
  std::string Read(size_t index);

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

struct ZipMember {
  std::string name;
  std::string content;
};

// Deflates the members, in order and without time stamps, so equal members give equal bytes.
// Throws ZipError when a name occurs twice.
Bytes PackZip(std::span<const ZipMember> members);

}  // namespace quillforge
