/*
 * Passes trace texts to one process-wide sink, which callers can swap; while the sink is empty,
 * the texts are dropped.
 */
#include "foundation/diagnostics.h"

#include <utility>

namespace quillforge {
namespace {

#ifdef QUILLFORGE_TRACE_TO_STDERR
TraceSink g_sink = [](std::string_view text) { fmt::print(stderr, "quillforge: {}\n", text); };
#else
TraceSink g_sink;
#endif

}  // namespace

void DebugTrace(std::string_view text) {
  if (g_sink) g_sink(text);
}

TraceSink SetTraceSink(TraceSink sink) { return std::exchange(g_sink, std::move(sink)); }

}  // namespace quillforge
