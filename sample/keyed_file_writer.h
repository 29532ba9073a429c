// Lays out what the forms file and the form map share: a header, the items, and their index.

#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/bytes.h"

namespace quillforge::sample {

// By key, in the order of the index.
using KeyedItems = std::map<std::string, Bytes>;

// Bytes 8 to 15 of `header` are replaced by the place of the index.
Bytes BuildKeyedFile(ByteView header, const KeyedItems& items);

}  // namespace quillforge::sample
