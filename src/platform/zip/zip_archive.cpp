/*
 * Wraps libzip for reading members from an archive on disk and for packing members into an archive
 * in memory. Smart pointers own the library's handles, and each handover to the library is matched
 * by a release or an extra reference, so that nothing is freed twice. Failures surface as ZipError
 * with the library's own message where it has one. Packing hands over pointers to the members'
 * contents, which the library reads when the archive is closed.
 */
#include "platform/zip/zip_archive.h"

#include <zip.h>

#include <array>
#include <ctime>

namespace quillforge {
namespace {

using ArchivePtr = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using FilePtr = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;
using SourcePtr = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

constexpr size_t kPieceSize = size_t{16} * 1024;
constexpr std::time_t kFixedTime = 946728000;  // noon on 1 January 2000

// For failures that leave no archive to ask. The message is copied before zip_error_fini, which
// may free the text behind it.
std::string MessageOf(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string message = zip_error_strerror(&error);
  zip_error_fini(&error);
  return message;
}

void Require(bool succeeded, zip_t* archive) {
  if (!succeeded) throw ZipError(zip_strerror(archive));
}

void AddMember(zip_t* archive, const ZipMember& member) {
  // The final 0 leaves the content with the caller and uncopied, so it must stay unchanged until
  // zip_close has read it.
  SourcePtr data(zip_source_buffer(archive, member.content.data(), member.content.size(), 0),
                 zip_source_free);
  Require(data != nullptr, archive);
  const zip_int64_t index = zip_file_add(archive, member.name.c_str(), data.get(), 0);
  Require(index >= 0, archive);
  // Released after the check, because a failed zip_file_add leaves the source with us to free.
  static_cast<void>(data.release());  // now the archive's
  // Without a fixed time, the bytes would depend on when the archive was packed.
  Require(zip_file_set_mtime(archive, index, kFixedTime, 0) == 0, archive);
}

Bytes ContentOf(zip_source_t* source) {
  zip_stat_t status;
  if (zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0) {
    Bytes bytes(status.size);
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count == std::ssize(bytes)) return bytes;
  }
  throw ZipError(zip_error_strerror(zip_source_error(source)));
}

}  // namespace

ZipReader::ZipReader(const std::string& path) : archive_(nullptr, zip_discard) {
  int code = ZIP_ER_OK;
  archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
  if (archive_) return;
  if (code == ZIP_ER_NOENT) throw ZipNotFound(MessageOf(code));
  throw ZipError(MessageOf(code));
}

size_t ZipReader::entry_count() const { return zip_get_num_entries(archive_.get(), 0); }

ZipEntry ZipReader::Entry(size_t index) const {
  zip_stat_t status;
  // The raw flag returns the name unconverted. An index past the end fails here and throws.
  Require(zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &status) == 0, archive_.get());
  return {.name = status.name, .size = status.size};
}

std::string ZipReader::Read(size_t index) {
  const ZipEntry entry = Entry(index);
  const FilePtr file(zip_fopen_index(archive_.get(), index, 0), zip_fclose);
  Require(file != nullptr, archive_.get());

  // The checksum is tested by the read that meets the end of the data.
  std::string content;
  std::array<char, kPieceSize> piece;
  // Equality still loops, so that the end is met: for 16384 bytes the first read fills the piece
  // and a second returns 0 or a checksum error. With a claim of 10 bytes, reading stops after the
  // first piece that exceeds it.
  while (content.size() <= entry.size) {
    const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size());
    if (count < 0) throw ZipError(zip_file_strerror(file.get()));
    if (count == 0) break;
    content.append(piece.data(), count);
  }
  if (content.size() != entry.size) throw ZipError("Wrong size of " + entry.name);
  return content;
}

Bytes PackZip(std::span<const ZipMember> members) {
  if (members.empty()) {
    // The library deletes an archive without members; the format has one: an empty directory.
    Bytes directory_end = {'P', 'K', 5, 6};
    // An end record without a comment has 22 bytes: these four and 18 zeros.
    directory_end.resize(22);
    return directory_end;
  }
  const SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  ArchivePtr archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr,
                     zip_discard);
  if (!archive) throw ZipError(MessageOf(ZIP_ER_MEMORY));
  zip_source_keep(buffer.get());  // the archive took our reference

  for (const ZipMember& member : members) AddMember(archive.get(), member);
  Require(zip_close(archive.get()) == 0, archive.get());
  static_cast<void>(archive.release());  // closing freed it
  // The reference kept above lets the buffer outlive the archive.
  return ContentOf(buffer.get());
}

}  // namespace quillforge
