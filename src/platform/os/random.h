// The system's secure random source.

#pragma once

#include <cstddef>

#include "platform/bytes.h"

namespace quillforge {

// Throws std::system_error when there is none: nothing weaker may stand in for it.
Bytes SecureRandomBytes(size_t count);

}  // namespace quillforge
