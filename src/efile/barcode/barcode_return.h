// What the barcode object asks of the return whose barcodes it makes. The engine implements it
// over its return object; tests over a few values. The return outlives its barcode object.

#pragma once

#include <string>

#include "efile/barcode/template_expansion.h"
#include "platform/bytes.h"

namespace quillforge {

class BarcodeReturn : public TemplateSource {
 public:
  // The host's print queue, the client block first.
  virtual ByteView print_queue() const = 0;
  virtual int tax_year() const = 0;
  // The language letter of the client block, 'E' or 'F'.
  virtual char client_language() const = 0;
  // The nine digits of the social insurance number.
  virtual std::string sin() const = 0;
  // The account with Quebec of a corporation, a trust or a partnership; empty for an individual.
  virtual std::string GetAccountNumber(bool remove_blanks) const = 0;
  // Blank forms and the other copies of kinds 2 and 3 carry no real barcode data.
  virtual bool IsCopyKindTwoOrThree() const = 0;
  // A value of the globals form, such as 19916; empty when it was not saved.
  virtual std::string GlobalValue(int field) const = 0;
  // The code that opens the file id of a federal template's segments. The engine leaves it empty.
  virtual std::string GetFileIdCode() const { return {}; }
};

}  // namespace quillforge
