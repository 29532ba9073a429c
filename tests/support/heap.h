// What the process holds of the heap.

#pragma once

#include <cstddef>

namespace quillforge::test {

// The bytes of all blocks that are allocated and not yet freed, from the allocator in use: the
// sanitizer's when there is one, else the C library's.
size_t HeapBytesInUse();

}  // namespace quillforge::test
