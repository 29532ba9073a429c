#include "efile/queue/element_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

const PQElem& Take(ElementSpan& rest) {
  const PQElem& first = rest.front();
  rest = rest.subspan(1);
  return first;
}

bool AtPageEnd(ElementSpan rest) {
  if (rest.empty()) return true;
  const RecordCode next = rest.front().opcode;
  return next == RecordCode::kFormEnd || next == RecordCode::kEndOfQueue ||
         next == RecordCode::kFormStart;
}

bool AtTableEnd(ElementSpan rest) {
  return AtPageEnd(rest) || rest.front().opcode == RecordCode::kCloseTable ||
         rest.front().opcode == RecordCode::kOpenTable;
}

}  // namespace

bool PrintQ_Base::Matches(QueueNodeKind kind, int32_t code) const {
  const QueueNodeKind own = kind_ == QueueNodeKind::kTickBox ? QueueNodeKind::kField : kind_;
  return (kind == QueueNodeKind::kAny || kind == own) && (code == 0 || code == code_);
}

std::vector<PrintQ_Base*> PrintQ_Base::FindAll(QueueNodeKind kind, int32_t code) {
  std::vector<PrintQ_Base*> found;
  for (const auto& child : children_) {
    if (child->Matches(kind, code)) found.push_back(child.get());
  }
  return found;
}

const PrintQ_Base* PrintQ_Base::FindFirst(QueueNodeKind kind, int32_t code) const {
  for (const auto& child : children_) {
    if (child->Matches(kind, code)) return child.get();
  }
  return nullptr;
}

std::optional<std::string> PrintQ_Base::SumFields(int32_t code) const {
  double sum = 0;
  bool found = false;
  for (const auto& child : children_) {
    if (code == 0 || child->kind_ != QueueNodeKind::kField || child->code_ != code) continue;
    sum += LeadingDouble(child->text_).value_or(0);
    found = true;
  }
  if (!found) return std::nullopt;
  return fmt::format("{:.2f}", sum);
}

void PrintQ_Base::RegroupRows(std::span<const int32_t> columns) {
  std::vector<std::unique_ptr<PrintQ_Base>> behind_rows;
  PrintQ_Base* row = nullptr;
  auto last_column = columns.end();
  for (auto& child : std::exchange(children_, {})) {
    const auto column = child->Matches(QueueNodeKind::kField, 0)
                            ? std::ranges::find(columns, child->code_)
                            : columns.end();
    if (column == columns.end()) {
      (row ? behind_rows : children_).push_back(std::move(child));
      continue;
    }
    if (column <= last_column) row = children_.emplace_back(std::make_unique<PrintQ_Row>()).get();
    last_column = column;
    child->row_ = row;
    row->children_.push_back(std::move(child));
  }
  std::ranges::move(behind_rows, std::back_inserter(children_));
}

void PrintQ_Base::TakeValue(ElementSpan& rest) {
  if (rest.front().opcode == RecordCode::kParagraph) {
    children_.push_back(std::make_unique<PrintQ_Para>(rest));
  } else if (const PQElem& element = Take(rest); IsFieldRecord(element.opcode)) {
    children_.push_back(std::make_unique<PrintQ_Field>(element));
  }
}

PrintQ_Field::PrintQ_Field(const PQElem& element)
    : PrintQ_Base(element.opcode == RecordCode::kCheckMark ? QueueNodeKind::kTickBox
                                                           : QueueNodeKind::kField,
                  element) {
  text_ = element.text;
}

PrintQ_Para::PrintQ_Para(ElementSpan& rest) : PrintQ_Base(QueueNodeKind::kField, rest.front()) {
  while (!rest.empty() && rest.front().opcode == opcode_ && rest.front().keyword == code_) {
    text_.append(Take(rest).text).append("\r\n");
  }
}

PrintQ_Table::PrintQ_Table(ElementSpan& rest) : PrintQ_Base(QueueNodeKind::kTable, Take(rest)) {
  while (!AtTableEnd(rest)) TakeValue(rest);
}

PrintQ_Page::PrintQ_Page(ElementSpan& rest, bool flatten_tables)
    : PrintQ_Base(QueueNodeKind::kPage, rest.front()) {
  code_ = ByteReader(ByteWriter().FixedText(Take(rest).page_code(), sizeof code_).bytes()).I32();
  while (!AtPageEnd(rest)) {
    if (rest.front().opcode == RecordCode::kOpenTable && !flatten_tables) {
      children_.push_back(std::make_unique<PrintQ_Table>(rest));
    } else {
      TakeValue(rest);
    }
  }
}

PrintQ_PageSet::PrintQ_PageSet(ElementSpan elements, std::string_view page_codes,
                               bool flatten_tables)
    : PrintQ_Base(QueueNodeKind::kPageSet) {
  const std::string list = ReplaceAll(page_codes, ",", " ");
  const std::vector<std::string_view> codes = SplitAtWhiteSpace(list);
  while (!elements.empty()) {
    const PQElem& next = elements.front();
    if (next.starts_page() && std::ranges::find(codes, next.page_code()) != codes.end()) {
      children_.push_back(std::make_unique<PrintQ_Page>(elements, flatten_tables));
    } else {
      Take(elements);
    }
  }
}

}  // namespace quillforge
