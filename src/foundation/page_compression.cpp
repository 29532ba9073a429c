#include "foundation/page_compression.h"

#include <algorithm>
#include <cstdint>

#include "foundation/byte_reader.h"
#include "foundation/diagnostics.h"

namespace quillforge {
namespace {

constexpr uint8_t kEscape = 0x13;
constexpr size_t kShortestRun = 4;
constexpr size_t kLongestRun = 255;

// The numbers are those of the trace messages.
enum class Problem { kNone = 0, kNoRoom = 1, kNoRoomForByte = 2, kCutRun = 3, kEmpty = 5 };

size_t RunLength(ByteView bytes) {
  const size_t limit = std::min(bytes.size(), kLongestRun);
  size_t length = 1;
  while (length < limit && bytes[length] == bytes.front()) ++length;
  return length;
}

Problem Expand(ByteReader input, size_t capacity, Bytes& output) {
  if (input.at_end() || capacity == 0) return Problem::kEmpty;
  while (!input.at_end()) {
    const size_t room = capacity - output.size();
    const uint8_t byte = input.U8();
    if (byte == kEscape) {
      const uint8_t value = input.U8();
      const size_t count = input.U8();
      if (!input.ok()) return Problem::kCutRun;
      if (count > room) return Problem::kNoRoom;
      output.insert(output.end(), count, value);
    } else {
      if (room == 0) return Problem::kNoRoomForByte;
      output.push_back(byte);
    }
  }
  return Problem::kNone;
}

}  // namespace

Bytes RleCompress(ByteView input, size_t capacity) {
  Bytes output;
  bool all_fit = true;
  const auto put = [&](std::initializer_list<uint8_t> code) {
    if (code.size() > capacity - output.size()) {
      all_fit = false;
    } else {
      for (const uint8_t byte : code) output.push_back(byte);
    }
  };
  while (!input.empty()) {
    const uint8_t byte = input.front();
    if (const size_t run = RunLength(input); run >= kShortestRun) {
      put({kEscape, byte, static_cast<uint8_t>(run)});
      input = input.subspan(run);
    } else {
      put({byte == kEscape ? uint8_t{' '} : byte});
      input = input.subspan(1);
    }
  }
  if (!all_fit) DebugTrace("Compress problem (%d)", static_cast<int>(Problem::kNoRoom));
  return output;
}

Bytes RleDecompress(ByteView input, size_t capacity) {
  Bytes output;
  const Problem problem = Expand(ByteReader(input), capacity, output);
  if (problem != Problem::kNone) DebugTrace("Decompress problem (%d)", static_cast<int>(problem));
  return output;
}

}  // namespace quillforge
