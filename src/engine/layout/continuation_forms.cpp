/*
 * Decides whether a slip is a further copy on a shared page and, if so, which form lays it out and
 * how far its field numbers shift. The lookup walks a constant table and takes the first row whose
 * code prefix, copy number and tax year all fit.
 */
#include "engine/layout/continuation_forms.h"

#include <cstdint>

#include "platform/geometry.h"

namespace quillforge {
namespace {

// The member pointer picks the copy number that counts a slip, so one loop serves both numbers.
struct Series {
  int CopyNumbers::*number;
  int last_copy;
  int field_step;
};

constexpr Series kFederalA = {&CopyNumbers::a, 4, 1000};
constexpr Series kFederalB = {&CopyNumbers::b, 6, 10000};
constexpr Series kQuebecA = {&CopyNumbers::a, 2, 1000};
constexpr Series kQuebecB = {&CopyNumbers::b, 7, 10000};

enum class Years { kAll, kTo2007OrTrust, kTo2008 };

struct Slip {
  std::string_view form_code;
  std::string_view suffix;
  Series series;
  Years years = Years::kAll;
};

constexpr Slip kSlips[] = {
    {"E11", "_01", kFederalA, Years::kTo2007OrTrust},
    {"E12", "_02", kFederalA, Years::kTo2007OrTrust},
    {"E13", "_02", kFederalA, Years::kTo2007OrTrust},
    {"E03", "_03", kFederalB},
    {"E04", "_04", kFederalB},
    {"E09", "_05", kFederalB},
    {"E10", "_06", kFederalB},
    {"R11", "_01", kQuebecA},
    {"R12", "_02", kQuebecA},
    {"R13", "_03", kQuebecA, Years::kTo2008},
    {"R14", "_04", kQuebecA},
    {"R40", "_05", kQuebecB},
    {"R41", "_06", kQuebecB},
    {"R42", "_07", kQuebecB},
    {"R43", "_08", kQuebecB},
    {"R44", "_09", kQuebecB, Years::kTo2008},
    {"R45", "_10", kQuebecB, Years::kTo2008},
    {"R46", "_11", kQuebecB},
    {"R47", "_12", kQuebecB},
};

bool Covers(Years years, const ReturnData& tax_return) {
  if (years == Years::kTo2007OrTrust) {
    return tax_return.tax_year <= 2007 || tax_return.tax_type == TaxType::kT3;
  }
  return years == Years::kAll || tax_return.tax_year <= 2008;
}

}  // namespace

std::optional<Continuation> GetContinuationSuffix(const ReturnData& tax_return,
                                                  std::string_view form_code, CopyNumbers copy) {
  for (const Slip& slip : kSlips) {
    const int number = copy.*slip.series.number;
    // Codes match by prefix, so a longer code that begins with E11 takes that row too. Copy 5 of
    // E11 is past its last copy, 4, and gets no continuation.
    if (form_code.starts_with(slip.form_code) && number != 0 && number <= slip.series.last_copy &&
        Covers(slip.years, tax_return)) {
      // Copy 3 of E12 adds 3 * 1000 = 3000, and copy 3 of E03 adds 30000. The product is taken in
      // 64 bits so that it cannot overflow before Saturate narrows it.
      return Continuation{.suffix = slip.suffix,
                          .field_offset = Saturate(int64_t{number} * slip.series.field_step)};
    }
  }
  return std::nullopt;
}

}  // namespace quillforge
