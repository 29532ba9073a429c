// Counts what is wrong in a print queue. No such error stops the layout or reaches the host.
//
// While the return's trace switches are on, the details go to two files in the current folder.

#pragma once

#include <string_view>

#include "engine/layout/form_state.h"
#include "engine/return_data.h"
#include "platform/bytes.h"

namespace quillforge {

enum class PrintError : int {
  kGarbage = 205,
  kCutRecord = 207,
  kBadGrid = 252,
  kFieldMismatch = 431,
  kMissingToken = 432,
  kCannotPlace = 541,
  kLateForPageHead = 546,
  kLateForTableHead = 547,
  kUnknownFormType = 554,
  kMisplacedField = 555,
  kNoTable = 562,
  kMissingForm = 583,
  kWithdrawnForm = 1583,
};

class PrintLog {
 public:
  PrintLog(const ReturnData& tax_return, const FormState& form)
      : tax_return_(tax_return), form_(form) {}

  int error_count() const { return error_count_; }

  void LogPrintError(std::string_view text, PrintError code);

  // `rest` is the queue from the bad record on.
  void WritePrintLog(ByteView rest) const;

 private:
  std::string Heading() const;
  std::string CurrentField() const;

  const ReturnData& tax_return_;
  const FormState& form_;
  int error_count_ = 0;
};

}  // namespace quillforge
