#include "sample/forms_file_writer.h"

#include <fmt/format.h>

#include "foundation/byte_writer.h"
#include "sample/files.h"

namespace quillforge::sample {

FormsFileWriter& FormsFileWriter::Add(std::string_view key, ByteView item) {
  items_[std::string(key)].assign(item.begin(), item.end());
  return *this;
}

FormsFileWriter& FormsFileWriter::Add(std::string_view key, std::string_view item) {
  return Add(key, AsBytes(item));
}

FormsFileWriter& FormsFileWriter::AddBehindKey(std::string_view key, ByteView content) {
  return Add(key, ByteWriter().Text(key).Append(content).bytes());
}

FormsFileWriter& FormsFileWriter::AddBehindKey(std::string_view key, std::string_view content) {
  return AddBehindKey(key, AsBytes(content));
}

Bytes FormsFileWriter::Build() const {
  return BuildKeyedFile(ByteWriter().PadTo(4).U32(version_).PadTo(116).bytes(), items_);
}

void FormsFileWriter::Install(const std::filesystem::path& folder, TaxType type, int year) const {
  WriteFile(folder / fmt::format("ZQ{}WFO{:02}", NumberOf(type), year % 100), Build());
}

}  // namespace quillforge::sample
