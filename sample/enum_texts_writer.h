// Writes the English and the French file of enumeration texts. Calls chain.

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge::sample {

// The texts, of at most 254 characters, are stored as given: see ConvertANSI2OEM.
struct EnumItem {
  int value = 0;
  std::string english;
  std::string french;
};

class EnumTextsWriter {
 public:
  explicit EnumTextsWriter(int version = 8) : version_(version) {}

  // Sets are numbered from 1.
  EnumTextsWriter& AddSet(int set, std::vector<EnumItem> items);

  Bytes Build(Language language) const;

  // Writes both files into a data folder, under the names by which the library looks for them.
  void Install(const std::filesystem::path& folder, TaxType type, int year) const;

 private:
  int version_;
  std::map<int, std::vector<EnumItem>> sets_;
};

}  // namespace quillforge::sample
