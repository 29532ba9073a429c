/*
 * Joins a header, with its magic, version and table of section offsets, to the sections' contents.
 */
#include "sample/sys_file_writer.h"

#include "foundation/byte_writer.h"
#include "foundation/datafiles/sys_file.h"

namespace quillforge::sample {

Bytes BuildSysFile(std::string_view magic, int version, const std::map<int, Bytes>& sections) {
  ByteWriter header;
  ByteWriter body;
  header.FixedText(magic, 4).I32(version);
  for (const auto& [number, content] : sections) {
    // Offsets count from the file's start. The map's ascending order lets PadTo only move forward:
    // section 3's slot is at 24.
    header.PadTo(12 + 4 * number).U32(kSysFileHeaderSize + body.size());
    body.Append(content);
  }
  return header.PadTo(kSysFileHeaderSize).Append(body.bytes()).Release();
}

}  // namespace quillforge::sample
