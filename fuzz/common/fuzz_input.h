// How a fuzzer's input holds several buffers or files: one behind the other, with a marker between
// each two. The seed writer joins them the same way.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace quillforge::fuzz {

inline constexpr std::string_view kPartMarker = "\n--part--\n";

// Exactly `count` parts: the last takes all behind the last marker that counts, and parts that the
// input lacks are empty.
std::vector<ByteView> SplitInput(ByteView input, size_t count);

Bytes JoinParts(const std::vector<ByteView>& parts);

inline ByteView InputOf(const uint8_t* data, size_t size) { return {data, size}; }

}  // namespace quillforge::fuzz
