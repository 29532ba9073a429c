// The one function that the resource library exports, as both sides of the call see it.

#pragma once

#include <cstddef>

namespace quillforge {

enum class ResourceKind : int { kBitmap, kString };

// Constant bytes inside the library; none for an unknown id.
struct ResourceData {
  const char* bytes;
  size_t size;
};

extern "C" [[gnu::visibility("default")]] ResourceData QuillforgeFindResource(ResourceKind kind,
                                                                              int id);

}  // namespace quillforge
