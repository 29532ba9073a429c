#include "sample/form_map_writer.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/byte_writer.h"
#include "sample/files.h"
#include "sample/keyed_file_writer.h"

namespace quillforge::sample {
namespace {

constexpr size_t kDestinations = 16;

}  // namespace

FormMapWriter& FormMapWriter::Add(MappedForm form) {
  form.statuses.resize(kDestinations, '0');
  forms_.push_back(std::move(form));
  return *this;
}

Bytes FormMapWriter::BuildMap() const {
  KeyedItems records;
  uint32_t status_offset = 0;
  for (const MappedForm& form : forms_) {
    ByteWriter record;
    record.FixedText(form.code, 4).FixedText(form.base_code, 4).U32(status_offset);
    records[form.code] = record.PadTo(108).U8(form.listed).PadTo(112).Release();
    status_offset += kDestinations;
  }
  return BuildKeyedFile(ByteWriter().PadTo(24).U32(header_value_).bytes(), records);
}

Bytes FormMapWriter::BuildAttributes() const {
  ByteWriter file;
  file.PadTo(12);  // the header of a file without keywords
  for (const MappedForm& form : forms_) {
    for (const char digit : form.statuses) file.U8(digit - '0');
  }
  return file.Release();
}

void FormMapWriter::Install(const std::filesystem::path& folder, TaxType type, int year) const {
  WriteFile(folder / fmt::format("ZQ{}WFR{:02}", NumberOf(type), year % 100), BuildMap());
  WriteFile(folder / fmt::format("ZQ{}W7_{:02}.ZQ", NumberOf(type), year % 100), BuildAttributes());
}

}  // namespace quillforge::sample
