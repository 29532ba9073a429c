#include "platform/os/console.h"

#include <cstdio>
#include <cstring>

namespace quillforge {

// Through the host's own stream, so that its text and ours stay in order.
void WriteStandardError(std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string SystemErrorText(int error) {
  const char* text = strerrordesc_np(error);
  return text != nullptr ? text : "Unknown error";
}

}  // namespace quillforge
