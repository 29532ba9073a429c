/*
 * Builds the tree of pages, tables and fields from a flat run of elements, and searches and
 * rearranges it. The constructors share one span, from whose front each takes its own elements, so
 * the next builder goes on where the last one stopped. An element that ends a page or table is
 * only looked at, and is left for the parent to pass over or to build from. The searches and the
 * sum look at direct children only, so the fields of a table must be sought in the table.
 */
#include "efile/queue/element_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// The span must not be empty. The reference points into the elements behind the span, so it stays
// valid when `rest` moves on.
const PQElem& Take(ElementSpan& rest) {
  const PQElem& first = rest.front();
  rest = rest.subspan(1);
  return first;
}

// The start of another page also ends this one, so a page whose end record is absent does not
// swallow its successor.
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

// Runs of separators count as one: "A, B" gives two tokens. The tokens are views into `list` and
// must not outlive it.
std::vector<std::string_view> Tokens(std::string_view list) {
  constexpr std::string_view kSeparators = " ,";
  std::vector<std::string_view> tokens;
  for (size_t start = list.find_first_not_of(kSeparators); start != list.npos;
       start = list.find_first_not_of(kSeparators, start)) {
    const size_t end = std::min(list.find_first_of(kSeparators, start), list.size());
    tokens.push_back(list.substr(start, end - start));
    start = end;
  }
  return tokens;
}

}  // namespace

int TokenIndex(std::string_view list, std::string_view code) {
  const std::vector<std::string_view> tokens = Tokens(list);
  const auto found = std::ranges::find(tokens, code);
  return found == tokens.end() ? -1 : static_cast<int>(found - tokens.begin());
}

int TokenCount(std::string_view list) { return static_cast<int>(Tokens(list).size()); }

int IndexOfId(int32_t id, std::span<const int32_t> ids) {
  constexpr size_t kMostIds = 10'000;
  if (ids.size() >= kMostIds) return -1;
  const auto found = std::ranges::find(ids, id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// A tick box goes by the kind kField here, so it is found by asking for fields, not for kTickBox.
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
    // Compares the kind itself and not through Matches, so tick boxes are not added up as ones. A
    // field without a number adds zero but still counts as found, which gives "0.00".
    if (code == 0 || child->kind_ != QueueNodeKind::kField || child->code_ != code) continue;
    sum += LeadingDouble(child->text_).value_or(0);
    found = true;
  }
  if (!found) return std::nullopt;
  return fmt::format("{:.2f}", sum);
}

// With the columns 10, 20, 30 and the fields 10, 30, 20, the first two share a row, and 20 opens a
// second one because its place, 1, is not beyond 2. Other children keep their order, before the
// rows if they came before the first such field and behind all rows otherwise.
void PrintQ_Base::RegroupRows(std::span<const int32_t> columns) {
  std::vector<std::unique_ptr<PrintQ_Base>> behind_rows;
  PrintQ_Base* row = nullptr;
  // The largest value makes the first column field open a row.
  int last_column = std::numeric_limits<int>::max();
  // Taking the list out first lets the loop refill children_ while it walks over the old nodes.
  for (auto& child : std::exchange(children_, {})) {
    const int column =
        child->Matches(QueueNodeKind::kField, 0) ? IndexOfId(child->code_, columns) : -1;
    if (column < 0) {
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

// Takes at least one element each time, on which the loops of the callers rely to come to an end.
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
  // The base was built from the front element without taking it, so the loop takes at least that
  // one. Paragraph elements in a row with the same field number become one node.
  while (!rest.empty() && rest.front().opcode == opcode_ && rest.front().keyword == code_) {
    text_.append(Take(rest).text).append("\r\n");
  }
}

// The opening element is taken before the loop; otherwise AtTableEnd would see it and end the
// table at once.
PrintQ_Table::PrintQ_Table(ElementSpan& rest) : PrintQ_Base(QueueNodeKind::kTable, Take(rest)) {
  while (!AtTableEnd(rest)) TakeValue(rest);
}

PrintQ_Page::PrintQ_Page(ElementSpan& rest, bool flatten_tables)
    : PrintQ_Base(QueueNodeKind::kPage, rest.front()) {
  // The four bytes of the code are read as one number, the first byte lowest: "ABCD" gives
  // 0x44434241. Taking the page's start here also keeps the loop below from stopping on it.
  code_ = ByteReader(ByteWriter().FixedText(Take(rest).page_code(), sizeof code_).bytes()).I32();
  while (!AtPageEnd(rest)) {
    if (rest.front().opcode == RecordCode::kOpenTable && !flatten_tables) {
      children_.push_back(std::make_unique<PrintQ_Table>(rest));
    } else {
      TakeValue(rest);
    }
  }
}

// A page that is not listed is passed over element by element, until the next page start that is.
PrintQ_PageSet::PrintQ_PageSet(ElementSpan elements, std::string_view page_codes,
                               bool flatten_tables)
    : PrintQ_Base(QueueNodeKind::kPageSet) {
  while (!elements.empty()) {
    const PQElem& next = elements.front();
    if (next.starts_page() && TokenIndex(page_codes, next.page_code()) >= 0) {
      children_.push_back(std::make_unique<PrintQ_Page>(elements, flatten_tables));
    } else {
      Take(elements);
    }
  }
}

}  // namespace quillforge
