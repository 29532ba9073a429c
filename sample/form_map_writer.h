// Writes a form map and the destination attributes that belong to it. Calls chain.

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge::sample {

struct MappedForm {
  std::string code;
  std::string base_code;                      // empty unless the form is a variant of another
  std::string statuses = "1111111111111111";  // a digit for each destination; missing ones are 0
  bool listed = true;
};

class FormMapWriter {
 public:
  explicit FormMapWriter(uint32_t header_value = 0) : header_value_(header_value) {}

  FormMapWriter& Add(MappedForm form);

  Bytes BuildMap() const;
  Bytes BuildAttributes() const;

  // Writes both files into a data folder, under the names by which the library looks for them.
  void Install(const std::filesystem::path& folder, TaxType type, int year) const;

 private:
  uint32_t header_value_;
  std::vector<MappedForm> forms_;
};

}  // namespace quillforge::sample
