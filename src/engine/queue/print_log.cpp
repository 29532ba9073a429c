#include "engine/queue/print_log.h"

#include <fmt/format.h>

#include "foundation/diagnostics.h"
#include "foundation/file.h"
#include "platform/os/clock.h"

namespace quillforge {
namespace {

constexpr std::string_view kRecordDumpFile = "ZQ#PRINT";
constexpr std::string_view kErrorFile = "log/ZQ#PRINT";
constexpr size_t kDumpedBytes = 60;

void AppendToFile(std::string_view path, std::string_view text) {
  File(path, kOpenReadWrite | kOpenAppend | kOpenCreate | kOpenText, kShareRead, kPermitWrite)
      .WriteAll(AsBytes(text));
}

char TypeLetter(FieldType type) {
  constexpr int kInteger = 8;
  return type == kNoFieldType ? '0' : type == kInteger ? 'I' : static_cast<char>(type);
}

}  // namespace

void PrintLog::LogPrintError(std::string_view text, PrintError code) {
  ++error_count_;
  DebugTrace(text);
  if (!tax_return_.trace.writes_files()) return;
  AppendToFile(kErrorFile, fmt::format("{}{}Error:{} \"{}\n", error_count_ == 1 ? Heading() : "",
                                       CurrentField(), static_cast<int>(code), text));
}

void PrintLog::WritePrintLog(ByteView rest) const {
  if (!tax_return_.trace.writes_files()) return;
  AppendToFile(kRecordDumpFile, fmt::format("{}\n", AsText(rest).substr(0, kDumpedBytes)));
}

// The library has no program version of its own, and neither of its files has a name.
std::string PrintLog::Heading() const {
  const CalendarTime now = LocalTime(CurrentTime());
  return fmt::format(
      "\nT{}/{} Client:{} {:02}:{:02}:{:02} {:02}/{:02}/{:02} "
      "Version:Prog=0 PQ={} Forms={} PermFile= TempFile=\n",
      NumberOf(tax_return_.tax_type), tax_return_.tax_year, tax_return_.client_block.client_number,
      now.hour, now.minute, now.second, now.month, now.day, now.year % 100,
      tax_return_.client_block.version, form_.forms_version);
}

std::string PrintLog::CurrentField() const {
  const GridFieldRec& field = form_.current_field;
  return fmt::format("Page[{}] FORM::F:{} R:{} C:{} T:[{}][{}] TableLink:{} ", form_.code,
                     field.number, field.row, field.column, static_cast<int>(field.type),
                     TypeLetter(field.type), field.table_link);
}

}  // namespace quillforge
