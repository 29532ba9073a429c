/*
 * Writes a print queue as bytes: a client block with values at fixed offsets, then records that
 * each start with a code byte. The constructor writes the block, and each chained call appends to
 * the same writer. Records therefore land in the order of the calls, and it is up to the caller to
 * pair StartForm with EndForm and OpenTable with CloseTable. The client's version is kept, because
 * it decides the width of one kind of record.
 */
#include "sample/print_queue.h"

#include <fmt/core.h>

#include <utility>

namespace quillforge::sample {
namespace {

// The layout depends on the tax type alone. T1 takes 62 + 2 = 64 bytes, T2 165, T3 42, T5013 57,
// and kNone nothing.
Bytes ExtensionBytes(const Client& client) {
  const ClientExtension& texts = client.extension;
  ByteWriter writer;
  switch (client.type) {
    case TaxType::kT1:
      writer.FixedText(texts.client_text, 62);
      writer.I16(ProductCode(Edition::kConsumer, client.language));
      break;
    case TaxType::kT2:
      writer.FixedText(texts.year_end, 11).FixedText(texts.federal_account, 16);
      writer.FixedText(texts.quebec_account, 19).FixedText(texts.ontario_account, 16);
      writer.FixedText(texts.alberta_account, 16).FixedText(texts.british_columbia_account, 16);
      writer.FixedText(texts.saskatchewan_account, 16).FixedText(texts.manitoba_account, 16);
      // The texts so far fill 126 bytes, so 28 bytes of padding come before this last one.
      writer.PadTo(154).FixedText(texts.neq, 11);
      break;
    case TaxType::kT3:
      // The federal account is 12 wide here, not 16, which puts the Quebec account at byte 23
      // instead of 27.
      writer.FixedText(texts.year_end, 11).FixedText(texts.federal_account, 12);
      writer.FixedText(texts.quebec_account, 19);
      break;
    case TaxType::kT5013:
      writer.FixedText(texts.year_end, 11).FixedText(texts.federal_account, 16);
      writer.FixedText(texts.quebec_account, 19).FixedText(texts.neq, 11);
      break;
    case TaxType::kNone:
      break;
  }
  return writer.Release();
}

// Nine digits are stored in groups of three. Any other text is stored as it is.
std::string GroupedSin(const std::string& sin) {
  // Only the length is tested. "046454286" becomes "046 454 286", whose 11 characters fill the
  // width that the client block gives it.
  if (sin.size() != 9) return sin;
  return fmt::format("{} {} {}", sin.substr(0, 3), sin.substr(3, 3), sin.substr(6));
}

}  // namespace

QueueWriter::QueueWriter(const Client& client) : version_(client.version) {
  // Built first because its size is stored at byte 72, ahead of the extension itself, which starts
  // at byte 100.
  const Bytes extension = ExtensionBytes(client);
  writer_.I32(client.number).PadTo(8);
  if (client.name.empty()) {
    // 30 + 28 = 58, the width of the single name below, so the destination starts at byte 66
    // either way.
    writer_.FixedText(client.last_name, 30, ' ').FixedText(client.first_name, 28, ' ');
  } else {
    writer_.FixedText(client.name, 58);
  }
  writer_.I32(client.destination);
  writer_.PadTo(72).U16(PrintRec::kStoredSize + extension.size());
  writer_.PadTo(76).I16(client.version).FixedText(GroupedSin(client.sin), 11);
  writer_.Char(LetterOf(client.language)).U32(client.date);
  writer_.PadTo(98).U8(client.chain_buffer).U8(static_cast<uint8_t>(client.page_mark));
  writer_.Append(extension);
}

// The client block is built only to be dropped with its writer. The version stays 0, and
// EnumerationWithoutCode goes by it.
QueueWriter QueueWriter::WithoutClient() {
  QueueWriter records({.version = 0});
  records.writer_ = {};
  return records;
}

// Instance and reason get one byte each, so they must lie within 0 to 255.
QueueWriter& QueueWriter::StartForm(std::string_view code, int instance, int reason) {
  Code(RecordCode::kFormStart).writer_.FixedText(code, 3).U8(instance).U8(reason);
  return *this;
}

// 2,147,483,647 still takes the short record; one dollar more takes kDollars64.
QueueWriter& QueueWriter::Dollars(int field, int64_t dollars) {
  const bool fits = std::in_range<int32_t>(dollars);
  return Number(fits ? RecordCode::kDollars : RecordCode::kDollars64, field, dollars);
}

// The limit is on cents, so the long record starts above 21,474,836.47 dollars.
QueueWriter& QueueWriter::Cents(int field, int64_t cents) {
  const bool fits = std::in_range<int32_t>(cents);
  return Number(fits ? RecordCode::kCents : RecordCode::kCents64, field, cents);
}

// 32,767 goes as kInt16 and 32,768 as kInt32.
QueueWriter& QueueWriter::Integer(int field, int32_t value) {
  const bool fits = std::in_range<int16_t>(value);
  return Number(fits ? RecordCode::kInt16 : RecordCode::kInt32, field, value);
}

// The code alone sets the width: two bytes for kInt16, eight for the two 64-bit codes and four for
// any other. The value is not checked against it, so a caller who picks the code must pick one
// that holds the value.
QueueWriter& QueueWriter::Number(RecordCode code, int field, int64_t value) {
  Field(code, field);
  if (code == RecordCode::kInt16) {
    writer_.I16(static_cast<int16_t>(value));
  } else if (code == RecordCode::kDollars64 || code == RecordCode::kCents64) {
    writer_.I64(value);
  } else {
    writer_.I32(static_cast<int32_t>(value));
  }
  return *this;
}

QueueWriter& QueueWriter::Text(int field, std::string_view text) {
  Field(RecordCode::kText, field).writer_.ZeroEndedText(text);
  return *this;
}

QueueWriter& QueueWriter::Token(int field, std::string_view token) {
  Field(RecordCode::kToken, field).writer_.FixedText(token, 2);
  return *this;
}

QueueWriter& QueueWriter::Enumeration(int field, int set, int item) {
  Field(RecordCode::kEnumeration, field).writer_.U16(set).U16(item);
  return *this;
}

QueueWriter& QueueWriter::EnumerationWithoutCode(int field, int set, uint32_t item) {
  Field(RecordCode::kEnumerationWithoutCode, field).writer_.U16(set);
  // Older versions have two bytes for the item, which must then be below 65,536.
  if (version_ >= kWideItemVersion) {
    writer_.U32(item);
  } else {
    writer_.U16(item);
  }
  return *this;
}

// The flag comes first in the record, though it is the last parameter.
QueueWriter& QueueWriter::Paragraph(int field, int keyword, int instance, int flag) {
  Field(RecordCode::kParagraph, field).writer_.U8(flag).U16(keyword).U16(instance);
  return *this;
}

QueueWriter& QueueWriter::OpenTable(int table, int second_number) {
  Code(RecordCode::kOpenTable).writer_.U16(table).U16(second_number);
  return *this;
}

QueueWriter& QueueWriter::RowNumber(int row) {
  Code(RecordCode::kRowNumber).writer_.U16(row);
  return *this;
}

QueueWriter& QueueWriter::Code(RecordCode code) {
  writer_.U8(static_cast<uint8_t>(code));
  return *this;
}

QueueWriter& QueueWriter::Raw(ByteView bytes) {
  writer_.Append(bytes);
  return *this;
}

// Adds the end record to a copy, so the writer can go on and a second call does not end the queue
// twice.
Bytes QueueWriter::Finish() const {
  return QueueWriter(*this).Code(RecordCode::kEndOfQueue).writer_.Release();
}

QueueWriter& QueueWriter::Field(RecordCode code, int field) {
  Code(code).writer_.U16(field);
  return *this;
}

// The size counts bytes, not characters. Keyword 5, instance 1 and the body "Hello" give
// "~5,1,5|Hello".
std::string ParagraphRecord(int keyword, int instance, std::string_view body) {
  return fmt::format("~{},{},{}|{}", keyword, instance, body.size(), body);
}

}  // namespace quillforge::sample
