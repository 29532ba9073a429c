// Writes a drill-down catalogue. Calls chain.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/byte_writer.h"
#include "foundation/datafiles/catalog_index.h"
#include "foundation/tax_types.h"

namespace quillforge::sample {

// The help links treat the form `code` like the form `stands_for`.
struct CodeMapping {
  std::string code;
  std::string stands_for;
};

// A field of the set's form, and the field of another form to which it leads.
struct DrillLink {
  int first = 0;
  int third = 0;
  std::string target_form;
  int target_first = 0;
  int target_third = 0;
};

class DrillCatalogueWriter {
 public:
  DrillCatalogueWriter& AddSet(CatalogItemType type, std::string_view id, ByteView content);
  DrillCatalogueWriter& AddCodeTable(const std::vector<CodeMapping>& mappings);
  DrillCatalogueWriter& AddDrillSet(std::string_view form, const std::vector<DrillLink>& links);

  Bytes Build() const;

  // Writes the file into a data folder, under the name by which the library looks for it.
  void Install(const std::filesystem::path& folder, TaxType type, int year) const;

 private:
  ByteWriter sets_;
  ByteWriter items_;
  int count_ = 0;
};

}  // namespace quillforge::sample
