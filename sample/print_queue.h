// Writes what a host hands over for a return: the print queue and its paragraph text. Calls chain.
//
//   const Bytes queue = QueueWriter({.last_name = "ROY", .language = Language::kFrench})
//                           .StartForm("F10").Cents(101, 123456).Text(102, "Laval").EndForm()
//                           .Finish();

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/byte_writer.h"
#include "foundation/queue/client_block.h"
#include "foundation/queue/queue_reader.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge::sample {

struct Client {
  TaxType type = TaxType::kT1;  // chooses the extension; kNone writes none
  int number = 1;
  std::string last_name = "LEE";
  std::string first_name = "ANN";
  std::string name;  // of a corporation, trust or partnership: replaces the two names above
  std::string sin = "046454286";
  Language language = Language::kEnglish;
  int version = 2400;
  uint32_t date = 1'706'788'800;  // noon UTC on 1 February 2024
  int destination = 0;
  bool chain_buffer = false;
  PageMark page_mark = PageMark::kNone;
  ClientExtension extension;
};

class QueueWriter {
 public:
  explicit QueueWriter(const Client& client = {});

  // Records without a client block in front of them, as the item of a blank form holds them.
  static QueueWriter WithoutClient();

  QueueWriter& StartForm(std::string_view code, int instance = 1, int reason = 0);
  QueueWriter& EndForm() { return Code(RecordCode::kFormEnd); }

  // Each takes the short record when the value fits it, and else the long one.
  QueueWriter& Dollars(int field, int64_t dollars);
  QueueWriter& Cents(int field, int64_t cents);
  QueueWriter& Integer(int field, int32_t value);

  // An amount or an integer in the record of one's choice.
  QueueWriter& Number(RecordCode code, int field, int64_t value);

  QueueWriter& Text(int field, std::string_view text);
  QueueWriter& Title(std::string_view title) { return Text(kTitleField, title); }
  QueueWriter& CheckMark(int field) { return Field(RecordCode::kCheckMark, field); }
  QueueWriter& Token(int field, std::string_view token);
  QueueWriter& Enumeration(int field, int set, int item);
  QueueWriter& EnumerationWithoutCode(int field, int set, uint32_t item);
  QueueWriter& Paragraph(int field, int keyword, int instance, int flag = 1);
  QueueWriter& SuppressNextField() { return Code(RecordCode::kSuppressNextField); }

  QueueWriter& OpenTable(int table, int second_number = 0);
  QueueWriter& RowNumber(int row);
  QueueWriter& TablePageBreak() { return Code(RecordCode::kTablePageBreak); }
  QueueWriter& CloseTable() { return Code(RecordCode::kCloseTable); }

  // A record of one byte, and bytes as they are: for padding, and for damaged queues.
  QueueWriter& Code(RecordCode code);
  QueueWriter& Raw(ByteView bytes);

  // The queue so far, and the queue with its end record.
  const Bytes& bytes() const { return writer_.bytes(); }
  Bytes Finish() const;

 private:
  QueueWriter& Field(RecordCode code, int field);

  ByteWriter writer_;
  int version_;
};

// One record of the paragraph text, which is such records joined. Lines are separated by '\n'.
std::string ParagraphRecord(int keyword, int instance, std::string_view body);

}  // namespace quillforge::sample
