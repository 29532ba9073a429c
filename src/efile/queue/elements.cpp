#include "efile/queue/elements.h"

#include <fmt/format.h>

#include <optional>

#include "foundation/byte_reader.h"
#include "platform/ascii.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

constexpr size_t kMaxTokenText = 99;
constexpr size_t kMaxParagraphLine = 268;

// In integers, since a 64-bit amount has more digits than a double.
std::string CentsText(int64_t cents) {
  // Subtracting as unsigned also works for the lowest 64-bit number, whose negation would
  // overflow. The sign is written apart because the whole part may be zero: -5 gives "-0.05".
  const uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : cents;
  return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

std::string TokenText(std::string_view token, const ElementTexts& texts) {
  const std::string key = fmt::format("W{}{}", token, LetterOf(texts.language));
  if (!texts.tokens) return "~" + key;
  // The item read begins with its key, so the length allows for both and the text is taken from
  // behind the key.
  const Bytes item = texts.tokens->Read(key, key.size() + kMaxTokenText);
  return std::string(ByteReader(item).At(key.size()).ZeroEndedText());
}

std::string EnumerationText(const EnumerationRef& ref, const ElementTexts& texts) {
  // The set fills four digits and the item five, so set 12 and item 345 give "001200345".
  if (!texts.enumerations) return fmt::format("{:04}{:05}", ref.set, ref.item);
  return texts.enumerations->GetText(ref.set, Saturate(ref.item), texts.language, kMaxElementText)
      .text;
}

std::string ValueText(const QueueRecord& record, const ElementTexts& texts) {
  if (IsCentsRecord(record.code)) return CentsText(record.value);
  if (IsEnumerationRecord(record.code)) return EnumerationText(record.enumeration, texts);
  if (record.code == RecordCode::kToken) return TokenText(record.text, texts);
  if (record.code == RecordCode::kCheckMark) return "1";
  if (record.code == RecordCode::kText) {
    // The cut comes before the trimming, so leading blanks use up part of the allowed length.
    return std::string(TrimLeft(record.text.substr(0, kMaxElementText)));
  }
  return fmt::to_string(record.value);
}

// A paragraph without text still gives one element.
void AppendParagraph(const QueueRecord& record, CMemRecParaMgr& paragraphs,
                     std::vector<PQElem>& elements) {
  const CMemRecPara& paragraph =
      paragraphs.GetParagraph(static_cast<uint16_t>(record.paragraph.keyword),
                              static_cast<uint16_t>(record.paragraph.instance));
  size_t position = 0;
  // GetFirstLine sets `position` and GetNextLine goes on from it, so the two must run in this
  // order. The loop ends when no further line is returned.
  std::optional line = paragraph.GetFirstLine(kMaxParagraphLine, position).value_or("");
  for (; line; line = paragraph.GetNextLine(kMaxParagraphLine, position)) {
    elements.push_back({record.code, record.field, std::string(UpToZero(*line))});
  }
}

}  // namespace

std::vector<PQElem> DecodeElements(QueueReader records, const ElementTexts& texts) {
  std::vector<PQElem> elements;
  while (const std::optional<QueueRecord> record = records.Next()) {
    switch (record->code) {
      case RecordCode::kParagraph:
        AppendParagraph(*record, texts.paragraphs, elements);
        break;
      case RecordCode::kOpenTable:
        elements.push_back({record->code, record->table});
        break;
      case RecordCode::kFormStart:
        elements.push_back({record->code, 0,
                            fmt::format("{} Inst: {:03} Rsn {}", record->form.code,
                                        record->form.instance, record->form.reason)});
        break;
      case RecordCode::kTablePageBreak:
      case RecordCode::kCloseTable:
      case RecordCode::kSuppressNextField:
      case RecordCode::kEndOfQueue:
      case RecordCode::kFormEnd:
        elements.push_back({record->code});
        break;
      default:
        // A record that is neither a value nor named above leaves no element.
        if (!IsFieldRecord(record->code)) break;
        elements.push_back({record->code, record->field, ValueText(*record, texts)});
    }
  }
  return elements;
}

// `elements` should begin at the page to be searched. Its first element may be the page's own
// start and therefore does not end the search; the next page start does. Null means that the page
// has no such keyword.
const PQElem* FindOnPage(ElementSpan elements, int keyword) {
  for (const PQElem& element : elements) {
    if (element.starts_page() && &element != elements.data()) break;
    if (element.keyword == keyword) return &element;
  }
  return nullptr;
}

}  // namespace quillforge
