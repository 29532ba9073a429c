#include "platform/os/console.h"

#include <cstdio>
#include <cstring>

namespace quillforge {
namespace {

// Through the host's own streams, so that its text and ours stay in order.
void Write(std::string_view text, std::FILE* stream) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void WriteStandardOutput(std::string_view text) { Write(text, stdout); }

void WriteStandardError(std::string_view text) { Write(text, stderr); }

std::string SystemErrorText(int error) {
  const char* text = strerrordesc_np(error);
  return text != nullptr ? text : "Unknown error";
}

}  // namespace quillforge
