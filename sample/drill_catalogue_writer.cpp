#include "sample/drill_catalogue_writer.h"

#include <fmt/core.h>

#include "foundation/forms/form_code.h"
#include "sample/files.h"

namespace quillforge::sample {

DrillCatalogueWriter& DrillCatalogueWriter::AddSet(CatalogItemType type, std::string_view id,
                                                   ByteView content) {
  items_.I32(static_cast<int32_t>(type)).Zeros(2).FixedText(id, kCatalogIdLength).Zeros(2);
  items_.U32(kCatalogHeaderSize + sets_.size()).U32(content.size());
  sets_.Append(content);
  ++count_;
  return *this;
}

DrillCatalogueWriter& DrillCatalogueWriter::AddCodeTable(const std::vector<CodeMapping>& mappings) {
  ByteWriter table;
  table.ZeroEndedText("TRE").U32(kFormCodeLength).U32(mappings.size());
  for (const CodeMapping& row : mappings) table.FixedText(row.stands_for, kFormCodeLength + 1);
  for (const CodeMapping& row : mappings) table.FixedText(row.code, kFormCodeLength + 1);
  return AddSet(CatalogItemType::kCodeTable, "000", table.bytes());
}

DrillCatalogueWriter& DrillCatalogueWriter::AddDrillSet(std::string_view form,
                                                        const std::vector<DrillLink>& links) {
  constexpr int kRecordSize = 24;
  ByteWriter set;
  set.Zeros(8).I32(kRecordSize).U32(links.size()).Zeros(4);
  for (const DrillLink& link : links) {
    set.I32(link.first).I32(link.third).Zeros(4);
    set.FixedText(link.target_form, kCatalogIdLength).I32(link.target_first).I32(link.target_third);
  }
  return AddSet(CatalogItemType::kDrillDown, form, set.bytes());
}

Bytes DrillCatalogueWriter::Build() const {
  constexpr int kIndexHeaderSize = 24;
  constexpr int kItemSize = 20;
  ByteWriter file;
  file.ZeroEndedText("ZQCDS  ").I32(1).PadTo(kCatalogHeaderSize).Append(sets_.bytes());
  const size_t index_offset = file.size();
  file.I32(kIndexHeaderSize).ZeroEndedText("CAT_HDR").I32(count_).I32(kItemSize).Zeros(4);
  file.Append(items_.bytes());
  return file.ZeroEndedText("<CATLOGPOS>").U32(index_offset).Release();
}

void DrillCatalogueWriter::Install(const std::filesystem::path& folder, TaxType type,
                                   int year) const {
  WriteFile(folder / fmt::format("ZQ{}WDX{:02}", NumberOf(type), year % 100), Build());
}

}  // namespace quillforge::sample
