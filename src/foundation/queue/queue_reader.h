// Takes the records of a print queue apart, for the layout and for the e-filing XML alike.
//
// The reader does not own the queue, and the texts of its records point into it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/byte_reader.h"
#include "platform/bytes.h"

namespace quillforge {

// A queue may hold any other byte, which is a record of its own without a meaning.
enum class RecordCode : uint8_t {
  kPadding = 0,
  kDollars = 1,
  kCents = 2,
  kCents64 = 3,
  kText = 4,
  kCheckMark = 6,
  kToken = 7,
  kInt16 = 8,
  kDollars64 = 9,
  kEnumeration = 11,
  kTablePageBreak = 12,
  kOpenTable = 14,
  kCloseTable = 15,
  kSuppressNextField = 16,
  kNoOperation = 17,
  kParagraph = 18,
  kRowNumber = 19,
  kEnumerationWithoutCode = 20,  // shown without the code that its text starts with
  kInt32 = 21,
  kEndOfQueue = 226,
  kFormStart = 228,
  kFormEnd = 239,
};

constexpr bool IsDollarsRecord(RecordCode code) {
  return code == RecordCode::kDollars || code == RecordCode::kDollars64;
}

constexpr bool IsCentsRecord(RecordCode code) {
  return code == RecordCode::kCents || code == RecordCode::kCents64;
}

constexpr bool IsAmountRecord(RecordCode code) {
  return IsDollarsRecord(code) || IsCentsRecord(code);
}

constexpr bool IsIntegerRecord(RecordCode code) {
  return code == RecordCode::kInt16 || code == RecordCode::kInt32;
}

constexpr bool IsEnumerationRecord(RecordCode code) {
  return code == RecordCode::kEnumeration || code == RecordCode::kEnumerationWithoutCode;
}

// Whether the record gives a field its value.
constexpr bool IsFieldRecord(RecordCode code) {
  return IsAmountRecord(code) || IsIntegerRecord(code) || IsEnumerationRecord(code) ||
         code == RecordCode::kText || code == RecordCode::kCheckMark ||
         code == RecordCode::kToken || code == RecordCode::kParagraph;
}

// The text record of this field gives the form its title.
inline constexpr int kTitleField = 65001;

// From this queue version on, the item of kEnumerationWithoutCode is 32 bits wide.
inline constexpr int kWideItemVersion = 2112;

struct EnumerationRef {
  int set = 0;
  uint32_t item = 0;
};

struct ParagraphRef {
  int flag = 0;
  int keyword = 0;
  int instance = 0;

  bool printable() const { return flag != 0 && keyword != 0 && instance != 0; }
};

struct FormStart {
  std::string_view code;  // always three characters
  int instance = 0;
  int reason = 0;
};

// Members that the record's code does not have are zero or empty.
struct QueueRecord {
  RecordCode code = RecordCode::kPadding;
  size_t offset = 0;      // of the code byte in the queue
  int field = 0;          // every field record
  int64_t value = 0;      // amounts, integers and kRowNumber
  std::string_view text;  // kText without its zero byte, or the two characters of kToken
  EnumerationRef enumeration;
  ParagraphRef paragraph;
  int table = 0;  // kOpenTable, like the next
  int table_second_number = 0;
  FormStart form;
};

// A copy reads on from the same place, which is the way to look ahead.
class QueueReader {
 public:
  // `start` and `version` are the header size and the version that the client block gives.
  QueueReader(ByteView queue, size_t start, int version);

  // Nothing at the end of the buffer; kEndOfQueue is a record like any other. A text that lacks
  // its zero byte ends with the buffer. Any other record that the buffer cuts short is not
  // returned, and sets cut().
  std::optional<QueueRecord> Next();

  bool cut() const { return cut_; }
  size_t position() const { return reader_.position(); }
  void Seek(size_t offset);

 private:
  void ReadOperands(QueueRecord& record);

  ByteReader reader_;
  int version_;
  bool cut_ = false;
};

// The first `capacity` lines of a text record. Empty lines count, but for one at the very end.
std::vector<std::string_view> SplitLines(std::string_view text, size_t capacity);

}  // namespace quillforge
