#include "sample/container_writer.h"

#include <fmt/format.h>

#include <string_view>

#include "foundation/byte_writer.h"

namespace quillforge::sample {

Bytes BuildContainerFile(int tax_year, const std::map<int, Bytes>& sections, size_t free_entries) {
  constexpr std::string_view kTime = "1700000000";
  constexpr size_t kEntrySize = 48;
  const size_t entry_count = sections.size() + free_entries;

  ByteWriter file;
  file.FixedText("ZARMO", 6).FixedText(fmt::format("{:02}", tax_year % 100), 3);
  file.PadTo(88).FixedText("1", 8).FixedText(kTime, 12);  // the update count and its time
  file.PadTo(132).FixedText("0", 4).FixedText("1", 4).FixedText(fmt::to_string(entry_count), 4);

  size_t offset = file.size() + entry_count * kEntrySize;
  for (const auto& [number, bytes] : sections) {
    file.FixedText(fmt::to_string(number), 8).FixedText(fmt::to_string(offset), 8);
    file.FixedText(fmt::to_string(bytes.size()), 16).FixedText(kTime, 12).FixedText("0", 4);
    offset += bytes.size();
  }
  for (size_t i = 0; i < free_entries; ++i) file.FixedText("-1", 44).FixedText("0", 4);
  for (const auto& [number, bytes] : sections) file.Append(bytes);
  return file.Release();
}

}  // namespace quillforge::sample
