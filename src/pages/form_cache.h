// The items of the forms that a job has drawn, so that each is read and parsed once however many
// pages the form has. Readers stay where they are until the cache goes.

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pages/formdef/field_reader.h"
#include "pages/formdef/layout_reader.h"

namespace quillforge {

class ReturnView;

class FormCache {
 public:
  // Null when the forms file has no such item, which is remembered too.
  const CFormRdr* Layout(std::string_view key, ReturnView& source);
  const CFormFieldsRdr* FieldInfo(std::string_view key, ReturnView& source);

 private:
  template <typename Reader>
  using Readers = std::map<std::string, std::optional<Reader>, std::less<>>;

  template <typename Reader>
  static const Reader* Find(Readers<Reader>& readers, std::string_view key, ReturnView& source);

  Readers<CFormRdr> layouts_;
  Readers<CFormFieldsRdr> field_infos_;
};

}  // namespace quillforge
