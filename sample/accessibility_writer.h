// Writes the accessibility archive of a data folder.
//
//   AccessibilityWriter archive(TaxType::kT1, 2024);
//   archive.AddForm("ABC", Language::kEnglish, {
//       {.reading_order = 1, .slot = 0, .heading_level = 1},
//       {.reading_order = 2, .slot = 1},                       // a label,
//       {.reading_order = 3, .slot = 1, .line_number = true},  // its line number
//       {.reading_order = 4, .slot = 1},                       // and its value
//   });
//   archive.WriteTo(data_folder);
//
// Paragraphs are read in the order in which they are first drawn, and a section's fixed texts are
// drawn before its values: a value is read beside its label when the two share a slot.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tax_types.h"
#include "output/pdf/access_field_info.h"
#include "platform/zip/zip_archive.h"

namespace quillforge::sample {

// The line of one record, with its line feed. Members at their defaults are left out.
std::string AccessRecordLine(const AccessFieldInfo& record);

class AccessibilityWriter {
 public:
  AccessibilityWriter(TaxType type, int year) : type_(type), year_(year) {}

  void AddForm(std::string_view form_code, Language language,
               const std::vector<AccessFieldInfo>& records);
  // Any name and content, well formed or not.
  void AddMember(std::string name, std::string content);

  Bytes ToBytes() const { return PackZip(members_); }
  // Returns the path of the file.
  std::filesystem::path WriteTo(const std::filesystem::path& data_folder) const;

 private:
  TaxType type_;
  int year_;
  std::vector<ZipMember> members_;
};

}  // namespace quillforge::sample
