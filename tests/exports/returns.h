// Returns for the tests of the exports, each with a data folder of its own.

#pragma once

#include <string>
#include <vector>

#include "sample/host.h"
#include "tests/support/files.h"

namespace quillforge::test {

// The sample return.
struct SampleCall : sample::HostCall {
  explicit SampleCall(Language in = Language::kEnglish);

  TempFolder folder;
};

// A return of one page for each code, in this order, whose only text is that code and the page's
// language, as in "C01E". A code that ends in 'L' is a landscape form. Each form has a blank form.
struct PlainCall : sample::HostCall {
  static constexpr int kValueField = 1;  // a text field that every form has

  explicit PlainCall(const std::vector<std::string>& codes, int tax_year = 2023,
                     TaxType tax_type = TaxType::kT1);

  TempFolder folder;
};

}  // namespace quillforge::test
