// The PDF writer's error convention: no error of the PDF layer leaves an operation.

#pragma once

#include <string_view>

#include "foundation/diagnostics.h"
#include "platform/pdf/error.h"

namespace quillforge {

// Runs `steps`, and tells whether they came to their end. If not, the error has been reported
// under the name of `operation`.
template <typename Steps>
bool Guarded(std::string_view operation, Steps&& steps) {
  try {
    steps();
    return true;
  } catch (const PdfError& error) {
    DebugTrace("CTaxPDF %s [%d] %s: %s", operation, error.number(), error.operation(),
               error.what());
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
