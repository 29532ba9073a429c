// The PDF writer's error convention: no error of the PDF layer leaves an operation.

#pragma once

#include <string>
#include <string_view>

#include "foundation/diagnostics.h"
#include "platform/pdf/error.h"

namespace quillforge {

// A report is at most this long; the rest of it is cut.
inline constexpr size_t kPdfReportLimit = 999;

// Runs `steps`, and tells whether they came to their end. If not, the error has been reported
// under the name of `operation`.
template <typename Steps>
bool Guarded(std::string_view operation, Steps&& steps) {
  try {
    steps();
    return true;
  } catch (const PdfError& error) {
    std::string report = fmt::sprintf("CTaxPDF %s [%d] %s: %s", operation, error.number(),
                                      error.operation(), error.what());
    if (report.size() > kPdfReportLimit) report.resize(kPdfReportLimit);
    DebugTrace(report);
    return false;
  }
}

// The same for steps that have a result.
template <typename Result, typename Steps>
Result GuardedOr(std::string_view operation, Result after_error, Steps&& steps) {
  Guarded(operation, [&] { after_error = steps(); });
  return after_error;
}

}  // namespace quillforge
