#include "sample/accessibility_writer.h"

#include <fmt/format.h>

#include <utility>

#include "output/pdf/accessibility_archive.h"
#include "platform/windows1252.h"
#include "sample/files.h"

namespace quillforge::sample {

std::string AccessRecordLine(const AccessFieldInfo& record) {
  std::string line = fmt::format("EI:{}", record.reading_order);
  const auto add = [&line](bool present, std::string_view key, const auto& value) {
    if (present) line += fmt::format("{}{}:{}", kAccessTokenSeparator, key, value);
  };
  add(record.slot != 0, "SQ", record.slot);
  add(record.id != 0, "ID", record.id);
  add(!record.text.empty(), "TX", Windows1252ToUtf8(record.text));
  add(record.heading_level != 0, "HT", fmt::format("H{}", record.heading_level));
  add(record.french, "AL", 'F');
  add(record.list_start, "SL", 'T');
  add(record.list_label, "LL", 'T');
  add(record.list_value, "LV", 'T');
  add(record.row != -1, "RI", record.row);
  add(record.column != -1, "CI", record.column);
  add(record.table_start, "TS", 'T');
  add(record.table_end, "TE", 'T');
  add(record.table_header, "TH", 'T');
  add(record.row_header, "RH", 'T');
  add(record.split_table, "ST", 'T');
  add(record.link, "HL", 'T');
  add(record.line_number, "LN", 'T');
  add(record.government_use, "GA", 'T');
  add(record.page_footer, "PF", 'T');
  add(record.page_number, "DF", 'T');
  add(record.silent, "DF", 'F');
  return line + '\n';
}

void AccessibilityWriter::AddForm(std::string_view form_code, Language language,
                                  const std::vector<AccessFieldInfo>& records) {
  std::string text;
  for (const AccessFieldInfo& record : records) text += AccessRecordLine(record);
  AddMember(fmt::format("zq{}wfoa{}_{}.a", NumberOf(type_), LetterOf(language), form_code),
            std::move(text));
}

void AccessibilityWriter::AddMember(std::string name, std::string content) {
  members_.push_back({.name = std::move(name), .content = std::move(content)});
}

std::filesystem::path AccessibilityWriter::WriteTo(const std::filesystem::path& data_folder) const {
  const std::filesystem::path path = data_folder / AccessibilityArchiveName(type_, year_);
  WriteFile(path, ToBytes());
  return path;
}

}  // namespace quillforge::sample
