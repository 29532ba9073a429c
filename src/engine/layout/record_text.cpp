#include "engine/layout/record_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "foundation/byte_writer.h"
#include "foundation/character_map.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxTextLines = 20;

// The fields of the two account numbers on Quebec's corporation return, and the letters of each.
struct AccountLetters {
  int field;
  std::string_view letters;
};
constexpr AccountLetters kAccountLetters[] = {{1040, "IC"}, {1041, "RC"}};

// Quebec's corporation return sets the letters of the two account numbers off in bold.
void EmboldenAccountLetters(const Layout& layout, int field, std::string& text) {
  const ReturnData& tax_return = layout.tax_return;
  if (tax_return.tax_type != TaxType::kT2 || tax_return.tax_year < 2021 ||
      layout.form.code != "Y01") {
    return;
  }
  const auto* const account = std::ranges::find(kAccountLetters, field, &AccountLetters::field);
  if (account == std::end(kAccountLetters)) return;
  const size_t at = text.find(account->letters);
  if (at != text.npos) {
    text.replace(at, account->letters.size(), fmt::format("{{b}}{}{{/b}}", account->letters));
  }
}

// The code was three characters and a blank until 2006; since then it is the first word.
std::string WithoutLeadingCode(const std::string& text, int tax_year) {
  constexpr size_t kOldCodeWidth = 4;
  const size_t start =
      tax_year >= 2007 ? text.find_first_not_of(' ', text.find(' ')) : kOldCodeWidth;
  return start < text.size() ? text.substr(start) : text;
}

// The queue's texts are in the return's character map. A form whose texts are in Windows
// characters shows them converted, as the e-file documents and the barcodes read them, so that the
// page and the filed data show the same letters.
std::string InFormsMap(const Layout& layout, std::string_view line) {
  const bool converted = !layout.form.title_in_stored_map &&
                         layout.form.type != LayoutType::kGlobals &&
                         !layout.tax_return.client.text_is_windows;
  return converted ? ConvertOEM2ANSI(line) : std::string(line);
}

// A field takes at most so many lines of one text. The last of them keeps the rest, with blanks
// for its line breaks, so that none of the text is lost.
std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text, kMaxTextLines);
  if (lines.size() == kMaxTextLines) {
    std::string_view rest = text.substr(static_cast<size_t>(lines.back().data() - text.data()));
    while (rest.ends_with('\n')) rest.remove_suffix(1);
    lines.back() = rest;
  }
  return lines;
}

std::string SingleLine(Layout& layout, const QueueRecord& record) {
  if (IsAmountRecord(record.code) || IsIntegerRecord(record.code)) {
    return std::to_string(record.value);
  }
  if (IsEnumerationRecord(record.code)) {
    std::string text = layout.catalogue.GetEnumerationText(
        record.enumeration.set, static_cast<int>(record.enumeration.item));
    if (record.code == RecordCode::kEnumeration) return text;
    return WithoutLeadingCode(text, layout.tax_return.tax_year);
  }
  if (record.code == RecordCode::kToken) return layout.catalogue.GetTokenText(record.text);
  return record.code == RecordCode::kCheckMark ? "X" : "";
}

}  // namespace

std::vector<std::string> RecordLines(Layout& layout, const QueueRecord& record) {
  std::vector<std::string> lines;
  if (record.code == RecordCode::kText) {
    for (const std::string_view line : TextLines(record.text)) {
      std::string text(line.substr(0, kMaxExpandedText));
      std::ranges::replace(text, '\n', ' ');
      lines.push_back(layout.catalogue.ExpandPrintQueueString(InFormsMap(layout, text)));
    }
    if (lines.size() == 1) EmboldenAccountLetters(layout, record.field, lines.front());
  }
  if (lines.empty()) lines.push_back(SingleLine(layout, record));
  for (std::string& line : lines) {
    if (TrimLeft(line).empty()) line.clear();
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  return fmt::format("{}", fmt::join(lines, " "));
}

Bytes SavedBytes(Layout& layout, const QueueRecord& record) {
  ByteWriter saved;
  switch (record.code) {
    case RecordCode::kInt16:
      return saved.I16(static_cast<int16_t>(record.value)).Release();
    case RecordCode::kDollars:
    case RecordCode::kCents:
    case RecordCode::kInt32:
      return saved.I32(static_cast<int32_t>(record.value)).Release();
    case RecordCode::kDollars64:
    case RecordCode::kCents64:
      return saved.I64(record.value).Release();
    case RecordCode::kParagraph:
      return saved.U16(static_cast<uint16_t>(record.field))
          .U8(static_cast<uint8_t>(record.paragraph.flag))
          .U16(static_cast<uint16_t>(record.paragraph.keyword))
          .U16(static_cast<uint16_t>(record.paragraph.instance))
          .Release();
    default:
      return saved.Text(JoinLines(RecordLines(layout, record))).Release();
  }
}

}  // namespace quillforge
