// The values that the print queue gave the letter form, as a script computes with them and as its
// reader sees them. The object only refers to what it is given.

#pragma once

#include <cstdint>
#include <string>

#include "engine/format/amounts.h"
#include "engine/layout/forms_catalogue.h"
#include "foundation/saved_fields.h"

namespace quillforge {

struct LetterValue {
  double number = 0;  // an amount in dollars
  std::string text;
};

class LetterFields {
 public:
  LetterFields(const cSaveFld& saved, FormsCatalogue& catalogue)
      : saved_(saved), catalogue_(catalogue) {}

  // A field that was never given is 0 and has no text.
  LetterValue GetFieldValue(int field) const;

  // A computed amount, rounded to the cent.
  std::string FormatDollars(double dollars) const;

 private:
  std::string Format(int64_t amount, AmountMode mode) const;

  const cSaveFld& saved_;
  FormsCatalogue& catalogue_;
};

}  // namespace quillforge
