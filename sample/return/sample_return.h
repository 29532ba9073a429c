// One invented return, and the data folder that it is printed with: the 2024 T1 return of
// Hélène Côté-Marsh of Gatineau. No person, employer or charity in it is real.

#pragma once

#include <filesystem>
#include <string>

#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge::sample {

inline constexpr int kSampleYear = 2024;
inline constexpr TaxType kSampleType = TaxType::kT1;

// What a tax application hands to the library.
struct HostBuffers {
  Bytes queue;
  Bytes fields;
  std::string paragraphs;
};

HostBuffers MakeSampleReturn(Language language);

// Creates the folder when it is missing.
void WriteSampleDataFolder(const std::filesystem::path& folder);

}  // namespace quillforge::sample
