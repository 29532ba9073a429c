// The accessibility archive of the data folder: a zip file with one member of records for each form
// and language.
//
// It is unpacked when first needed, and a form is parsed when first asked for. A missing or damaged
// archive is reported and leaves the forms without records; it never fails a document.

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"
#include "output/pdf/access_field_info.h"

namespace quillforge {

// Such as "zq1wfoa24.zip".
std::string AccessibilityArchiveName(TaxType type, int year);

// The form key of a member of the archive, whose name is like "zq1wfoaE_ABC.a"; nothing for a name
// of any other shape.
std::optional<std::string> FormKeyOfMember(std::string_view name);

// A form key is a form code and a language letter, in upper case: "ABCE".
class AccessibilityArchive {
 public:
  // The records live as long as this object.
  const FormRecords& RecordsOf(std::string_view form_key);

  // The index, in a French form, of the field that has `index` in the English one. For any other
  // form, and for a field that the two do not share, it is `index` itself.
  int MapFieldIndex(std::string_view form_key, int index);

 private:
  template <typename Value>
  using ByFormKey = std::map<std::string, Value, std::less<>>;

  void LoadAccessibilityZip();
  const std::map<int, int>& LoadSequenceMap(std::string_view form_key);
  std::string_view TextOf(std::string_view form_key) const;

  ByFormKey<std::string> texts_;
  ByFormKey<FormRecords> forms_;
  ByFormKey<std::map<int, int>> sequences_;
};

}  // namespace quillforge
