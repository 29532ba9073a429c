// A host that answers requests for a member's data from memory.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/returndata/host_requests.h"

namespace quillforge::test {

// Must outlive its descriptors. What it does not hold, it answers with -1.
struct DataHost {
  std::map<int, std::string> sections;
  std::map<int, std::string> paragraphs;
  std::vector<std::string> requests;
  std::optional<int> claimed_count;  // reported in place of the true number of bytes read

  HostIoDescriptor Descriptor();
};

}  // namespace quillforge::test
