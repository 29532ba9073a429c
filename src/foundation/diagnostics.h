// The one sink of diagnostic texts. It is silent unless a sink is attached, or the library was
// built with QUILLFORGE_TRACE_TO_STDERR.

#pragma once

#include <fmt/printf.h>

#include <functional>
#include <string_view>

namespace quillforge {

void DebugTrace(std::string_view text);

// The same for a printf-style message. The format is always ours, never text from outside.
template <typename First, typename... Rest>
void DebugTrace(std::string_view format, const First& first, const Rest&... rest) {
  DebugTrace(fmt::sprintf(format, first, rest...));
}

// Marks where a module meets a system error. Nothing is shown or logged, and the caller goes on.
inline void ComposeSystemError(int /*module_code*/, int /*sub_code*/) {}

using TraceSink = std::function<void(std::string_view)>;

// Attaches `sink` (an empty one for silence) and returns the one before it.
TraceSink SetTraceSink(TraceSink sink);

}  // namespace quillforge
