// Field values that later parts of a job need again: page headers, client letters and barcodes.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/bytes.h"

namespace quillforge {

struct SavedField {
  int type = 0;  // the saver's own; the store does not look at it
  Bytes value;

  // The value of a text field, up to its first zero byte.
  std::string text() const { return std::string(UpToZero(AsText(value))); }
};

class cSaveFld {
 public:
  void Put(int code, int type, ByteView value);

  // The newest value saved under `code`, cut to `limit` bytes.
  std::optional<SavedField> Get(int code, size_t limit = SIZE_MAX) const;

 private:
  std::unordered_map<int, SavedField> newest_;
};

}  // namespace quillforge
