/*
 * Joins items behind a header and ends with an index of where each one lies.
 */
#include "sample/keyed_file_writer.h"

#include "foundation/byte_writer.h"

namespace quillforge::sample {

Bytes BuildKeyedFile(ByteView header, const KeyedItems& items) {
  ByteWriter body;
  ByteWriter index;
  for (const auto& [key, item] : items) {
    index.FixedText(key, 4).U32(header.size() + body.size()).U32(item.size());
    body.Append(item);
  }
  ByteWriter file;
  // Eight bytes replace eight, so the header, at least 16 bytes long, keeps its size and the
  // offsets above hold.
  file.Append(header.first(8)).U32(header.size() + body.size()).U32(index.size());
  return file.Append(header.subspan(16)).Append(body.bytes()).Append(index.bytes()).Release();
}

}  // namespace quillforge::sample
