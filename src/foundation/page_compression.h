// The run-length coding of character-grid pages: the escape byte 0x13, a value and a count stand
// for a run of 4 to 255 equal bytes, and every other byte for itself.
//
// Neither function gives more than `capacity` bytes. Both report trouble to DebugTrace only.

#pragma once

#include <cstddef>

#include "platform/bytes.h"

namespace quillforge {

// The coded form is never longer than the input. It cannot carry an escape byte outside a run,
// which is therefore stored as the blank that it would be drawn as.
Bytes RleCompress(ByteView input, size_t capacity);

// After an error: what was expanded before it.
Bytes RleDecompress(ByteView input, size_t capacity);

}  // namespace quillforge
