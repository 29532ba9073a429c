#include "sample/enum_texts_writer.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/byte_writer.h"
#include "sample/files.h"

namespace quillforge::sample {

EnumTextsWriter& EnumTextsWriter::AddSet(int set, std::vector<EnumItem> items) {
  sets_[set] = std::move(items);
  return *this;
}

Bytes EnumTextsWriter::Build(Language language) const {
  constexpr size_t kHeaderSize = 96;
  constexpr size_t kSetSize = 8;
  const size_t text_unit = version_ >= 8 ? 16 : version_ >= 4 ? 8 : 1;
  const bool wide_items = version_ >= 5;

  ByteWriter index;
  ByteWriter table;
  ByteWriter texts;
  size_t item_count = 0;
  for (const auto& [set, items] : sets_) {
    index.PadTo(set * kSetSize).U16(item_count).U16(items.size()).Zeros(4);
    item_count += items.size();
    for (const EnumItem& item : items) {
      const std::string_view text = Bilingual{item.english, item.french}.In(language);
      wide_items ? table.I32(item.value) : table.U16(item.value);
      table.Zeros(2).U16(texts.size() / text_unit).U8(text.empty() ? 0 : text.size() + 1);
      table.Zeros(wide_items ? 13 : 5);
      texts.Text(text).Zeros((text_unit - text.size() % text_unit) % text_unit);
    }
  }

  ByteWriter counts;
  counts.U16(index.size() / kSetSize).U16(item_count).Zeros(version_ >= 4 ? 4 : 2);
  const size_t table_offset = kHeaderSize + counts.size() + index.size();
  ByteWriter file;
  file.PadTo(4).I32(version_);
  file.PadTo(36).U32(kHeaderSize).U32(table_offset).U32(table_offset + table.size());
  file.PadTo(kHeaderSize).Append(counts.bytes()).Append(index.bytes());
  return file.Append(table.bytes()).Append(texts.bytes()).Release();
}

void EnumTextsWriter::Install(const std::filesystem::path& folder, TaxType type, int year) const {
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const auto name =
        fmt::format("ZQ{}W1_{:02}.ZQ{}", NumberOf(type), year % 100, LetterOf(language));
    WriteFile(folder / name, Build(language));
  }
}

}  // namespace quillforge::sample
