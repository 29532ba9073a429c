/*
 * Cuts an input into views at the part marker and joins parts with the same marker; the views
 * point into the input and copy nothing.
 */
#include "fuzz/common/fuzz_input.h"

#include <algorithm>

namespace quillforge::fuzz {

std::vector<ByteView> SplitInput(ByteView input, size_t count) {
  std::vector<ByteView> parts;
  const ByteView marker = AsBytes(kPartMarker);
  // Stops one short of `count`, so that a marker inside the last part stays in its data: with a
  // count of 1 nothing is cut.
  while (parts.size() + 1 < count) {
    const auto found = std::search(input.begin(), input.end(), marker.begin(), marker.end());
    if (found == input.end()) break;
    const auto length = static_cast<size_t>(found - input.begin());
    parts.push_back(input.first(length));
    input = input.subspan(length + marker.size());
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

Bytes JoinParts(const std::vector<ByteView>& parts) {
  Bytes joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined.insert(joined.end(), kPartMarker.begin(), kPartMarker.end());
    joined.insert(joined.end(), parts[i].begin(), parts[i].end());
  }
  return joined;
}

}  // namespace quillforge::fuzz
