#include "foundation/queue/queue_reader.h"

#include <algorithm>

namespace quillforge {

QueueReader::QueueReader(ByteView queue, size_t start, int version)
    : reader_(queue), version_(version) {
  Seek(start);
}

void QueueReader::Seek(size_t offset) {
  reader_ = reader_.At(std::min(offset, reader_.size()));
  cut_ = false;
}

std::optional<QueueRecord> QueueReader::Next() {
  if (reader_.at_end()) return std::nullopt;
  QueueRecord record = {.offset = reader_.position()};
  record.code = static_cast<RecordCode>(reader_.U8());
  if (IsFieldRecord(record.code)) record.field = reader_.U16();
  ReadOperands(record);
  cut_ = !reader_.ok();
  if (cut_) return std::nullopt;
  return record;
}

void QueueReader::ReadOperands(QueueRecord& record) {
  switch (record.code) {
    case RecordCode::kInt16:
      record.value = reader_.I16();
      break;
    case RecordCode::kDollars:
    case RecordCode::kCents:
    case RecordCode::kInt32:
      record.value = reader_.I32();
      break;
    case RecordCode::kDollars64:
    case RecordCode::kCents64:
      record.value = reader_.I64();
      break;
    case RecordCode::kRowNumber:
      record.value = reader_.U16();
      break;
    case RecordCode::kText:
      record.text = UpToZero(AsText(reader_.rest()));
      reader_.Skip(std::min(record.text.size() + 1, reader_.remaining()));
      break;
    case RecordCode::kToken:
      record.text = AsText(reader_.Take(2));
      break;
    case RecordCode::kEnumeration:
      record.enumeration = {reader_.U16(), reader_.U16()};
      break;
    case RecordCode::kEnumerationWithoutCode:
      record.enumeration.set = reader_.U16();
      record.enumeration.item = version_ >= kWideItemVersion ? reader_.U32() : reader_.U16();
      break;
    case RecordCode::kParagraph:
      record.paragraph = {reader_.U8(), reader_.U16(), reader_.U16()};
      break;
    case RecordCode::kOpenTable:
      record.table = reader_.U16();
      record.table_second_number = reader_.U16();
      break;
    case RecordCode::kFormStart:
      record.form = {AsText(reader_.Take(3)), reader_.U8(), reader_.U8()};
      break;
    default:
      break;
  }
}

std::vector<std::string_view> SplitLines(std::string_view text, size_t capacity) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < capacity) {
    lines.push_back(text.substr(0, text.find('\n')));
    text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
  }
  return lines;
}

}  // namespace quillforge
