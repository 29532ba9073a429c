// Writes the PDF form lists of a return type.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/tax_types.h"

namespace quillforge::sample {

struct FormList {
  std::string jurisdiction;   // "fed", "que" or "alb"
  std::string filing_method;  // "print" or "efile"
  std::string codes;          // with white space between them
};

std::string BuildFormLists(const std::vector<FormList>& lists);

// The library looks for the file in its own folder, not in the data folder.
void InstallFormLists(const std::filesystem::path& library_folder, TaxType type,
                      const std::vector<FormList>& lists);

}  // namespace quillforge::sample
