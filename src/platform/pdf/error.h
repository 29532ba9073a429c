// The one way in which the PDF layer fails, apart from running out of memory.

#pragma once

#include <stdexcept>
#include <string>

namespace quillforge {

enum class PdfErrorCode {
  kWrongState = 1,     // No document, no page, an unbalanced restore...
  kBadArgument = 2,    // A value that the operation cannot use.
  kBadOption = 3,      // A malformed option list, an unknown option or an unfit value.
  kBadHandle = 4,      // A font, image, item, action or bookmark that was never made.
  kBadFont = 5,        // A font file that cannot be read or subset.
  kEmptyDocument = 6,  // A document must have a page.
  kWriteFailed = 7,    // The finished document could not be stored.
};

// what() is the message. It never quotes an option list, which may hold a password.
class PdfError : public std::runtime_error {
 public:
  // `operation` must live for ever, as a literal does.
  PdfError(PdfErrorCode code, const char* operation, const std::string& message)
      : std::runtime_error(message), code_(code), operation_(operation) {}

  PdfErrorCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }
  const char* operation() const { return operation_; }

 private:
  PdfErrorCode code_;
  const char* operation_;
};

}  // namespace quillforge
