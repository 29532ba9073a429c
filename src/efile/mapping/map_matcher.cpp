/*
 * Walks the tree of a map page alongside the tree of the queue's pages and builds the XML elements
 * from both. Build chooses a helper by each child's kind; the helpers end in Add, which makes one
 * element and calls Build again for what lies below it. The scope passed down is the queue node in
 * which the children search, and it narrows to the row or node just matched. Text from client
 * keywords, system values or absent fields is wrapped in a temporary field, so it is formatted
 * like a queue field's text.
 */
#include "efile/mapping/map_matcher.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "efile/mapping/value_format.h"
#include "efile/mapping/xml_text.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// Any page may use these fields of the summary page as its own.
constexpr int kFirstSharedField = 19900;
constexpr int kLastSharedField = 19999;
constexpr int kMemberNumberField = 19975;

// The client keyword whose values 1 and 2 mean "true".
constexpr int kYesNoKeyword = 12503;

// Two amounts have their cents in fields of their own.
constexpr int kAmountsWithSeparateCents[] = {435, 440};
// The cents of field 435 stand in field 6435, those of 440 in 6440.
constexpr int kCentsFieldOffset = 6000;
constexpr std::string_view kCentsPage = "Y01";

// Joins "'literal' + rest" into one text.
std::string WithoutQuotes(std::string_view tag) {
  // The text "'Line' + $12" becomes "Line$12". A tag without a closing quote comes back unchanged,
  // its opening quote included.
  const size_t closing = tag.starts_with('\'') ? tag.find('\'', 1) : tag.npos;
  if (closing == tag.npos) return std::string(tag);
  return std::string(tag.substr(1, closing - 1)).append(TrimLeft(tag.substr(closing + 1), " +"));
}

// A tag may end in "$N", which stands for field N of the same row.
std::string TagOf(const MapItem& item, const PrintQ_Base* match) {
  std::string tag = WithoutQuotes(item.tag);
  if (const size_t mark = tag.find('$'); mark != tag.npos) {
    // A "$" without a number after it gives column 0, which looks up nothing.
    const int column = LeadingInt(std::string_view(tag).substr(mark + 1)).value_or(0);
    const PrintQ_Base* row = match && column > 0 ? match->row() : nullptr;
    const PrintQ_Base* cell = row ? row->FindFirst(QueueNodeKind::kAny, column) : nullptr;
    // The number has to be read before this cut. The "$" and all that follows it go even when no
    // cell is found, so the mark never reaches the XML.
    tag.resize(mark);
    return cell ? tag + EscapeStoredText(cell->GetText()) : tag;
  }
  if (item.id != kAnyMapId) return tag;
  // A match with code 435 turns the tag "Box" into "Box435" and an empty tag into "xxxx_435".
  // Without a match the number is 0.
  return fmt::format("{}{}", tag.empty() ? "xxxx_" : tag, match ? match->GetCode() : 0);
}

}  // namespace

PQ2XmlOut MapMatcher::MakeElement(const PQ_Map_Base& map, const PrintQ_Base* match) const {
  return {.map = &map, .tag = TagOf(map.item, match), .value = ValueOf(map.item, match)};
}

std::optional<std::string> MapMatcher::ValueOf(const MapItem& item,
                                               const PrintQ_Base* match) const {
  if (!match) {
    // Without a queue node, only fixed text, an empty item or a required one has a value, made
    // from fixed_text. The rest carry no value at all, which is distinct from an empty one.
    const bool has_value = item.kind == MapItemKind::kFixedText ||
                           item.kind == MapItemKind::kEmpty || item.min_occurrences == 1;
    return has_value ? PQ2XmlOut_FormatValue(item.fixed_text, item) : std::nullopt;
  }
  // The kind of the matched queue node decides here, not the item's. Tables and rows have no value
  // of their own; their content comes from their children.
  switch (match->GetKind()) {
    case QueueNodeKind::kField:
      return PQ2XmlOut_FormatValue(FieldText(item, *match), item);
    case QueueNodeKind::kTickBox:
      return PQ2XmlOut_FormatValue("true", item);
    default:
      return std::nullopt;
  }
}

std::string MapMatcher::FieldText(const MapItem& item, const PrintQ_Base& field) const {
  const PQReader& queue = source_.queue();
  // The summary page's text replaces the field's own, which still serves when that page lacks the
  // field.
  if (item.option == map_option::kFromSummaryPage) {
    if (const PQElem* shared = queue.FindInPage(kSummaryPage, item.id)) return shared->text;
  }
  // Field 435 with the text "120" and cents of "5" gives "120.05". Cents that do not begin with a
  // number count as 00; if the cents field is missing, the amount stays as it is.
  if (item.option == map_option::kSeparateCents &&
      std::ranges::count(kAmountsWithSeparateCents, item.id) > 0) {
    if (const PQElem* cents = queue.FindInPage(kCentsPage, item.id + kCentsFieldOffset)) {
      return fmt::sprintf("%s.%2.2d", field.GetText(), LeadingInt(cents->text).value_or(0));
    }
  }
  return field.GetText();
}

void MapMatcher::Build(PQ2XmlOut& element, PrintQ_Base* scope) {
  using enum MapItemKind;
  for (const PQ_Map_Base& map : element.map->children) {
    const MapItem& item = map.item;
    // The order of these tests matters. Rows and tables with id 0 also satisfy IsContainer, so
    // they must be caught before it, or they would make one element instead of one for each row.
    if (item.kind == kClientValue) {
      AddClientValues(element, map);
    } else if (item.kind == kSystemValue) {
      AddText(element, map, source_.GetSystemValue(SystemValueId{item.id}).value_or(""));
    } else if (item.kind == kRow || (item.kind == kTable && item.id == 0)) {
      AddRows(element, map, scope);
    } else if (item.kind == kFixedText || map.IsContainer()) {
      // A container passes on the scope it was given, so its children search where it stands
      // itself. Fixed text is named apart because its id is a place in the file and seldom 0.
      Add(element, map, nullptr, scope);
    } else if (scope) {
      // What needs a match yields nothing without a scope, as happens below client and system
      // values.
      AddMatches(element, map, *scope);
    }
  }
}

void MapMatcher::Add(PQ2XmlOut& parent, const PQ_Map_Base& map, const PrintQ_Base* match,
                     PrintQ_Base* scope) {
  // The count is never reset, so the limit holds for all pages that one matcher serves. Once it is
  // passed, each pending loop and recursion adds nothing more and unwinds.
  if (exhausted()) return;
  // The reference stays valid during Build because that call adds only to the new element's
  // children, not to the parent's.
  PQ2XmlOut& element = parent.children.emplace_back(MakeElement(map, match));
  // The size of the element itself is counted too, so that endless elements without text also
  // reach the limit.
  bytes_built_ += sizeof element + element.tag.size() + (element.value ? element.value->size() : 0);
  Build(element, scope);
}

// The text is treated as if a field had held it.
void MapMatcher::AddText(PQ2XmlOut& parent, const PQ_Map_Base& map, std::string text) {
  // The field lives only until Add returns; the element holds its own copy of the formatted text.
  // The null scope keeps items below from searching the queue.
  const PrintQ_Field field({.opcode = RecordCode::kText, .text = std::move(text)});
  Add(parent, map, &field, nullptr);
}

void MapMatcher::AddClientValues(PQ2XmlOut& parent, const PQ_Map_Base& map) {
  const MapItem& item = map.item;
  const std::vector<std::string> values = source_.client_values().GetValues(item.id);
  // Missing values are made up with empty ones to reach the minimum, and the maximum is applied
  // last, so it wins. Two values with a minimum of 3 give three elements, but only one if the
  // maximum is 1.
  int64_t count = std::max<int64_t>(std::ssize(values), item.min_occurrences);
  if (item.max_occurrences != 0) count = std::min<int64_t>(count, item.max_occurrences);
  for (int64_t i = 0; i < count && !exhausted(); ++i) {
    std::string text = i < std::ssize(values) ? values[i].substr(0, kMaxElementText) : "";
    if (item.id == kYesNoKeyword) {
      const int answer = LeadingInt(text).value_or(0);
      text = answer == 1 || answer == 2 ? "true" : "false";
    }
    AddText(parent, map, std::move(text));
  }
}

void MapMatcher::AddRows(PQ2XmlOut& parent, const PQ_Map_Base& map, PrintQ_Base* scope) {
  if (!scope || scope->GetKind() != QueueNodeKind::kTable) return;
  // Regrouping changes the table itself, so it must come before the rows are collected. A table
  // item with id 0 takes the rows as they are.
  if (map.item.kind == MapItemKind::kRow) scope->RegroupRows(map.GetFieldIds());
  for (PrintQ_Base* row : scope->FindAll(QueueNodeKind::kRow)) Add(parent, map, row, row);
}

void MapMatcher::AddMatches(PQ2XmlOut& parent, const PQ_Map_Base& map, PrintQ_Base& scope) {
  const MapItem& item = map.item;
  // The cast works because the kinds of items that search the queue share their numbers with the
  // queue's node kinds. The id for "any" is passed as 0.
  const std::vector<PrintQ_Base*> matches =
      scope.FindAll(static_cast<QueueNodeKind>(item.kind), item.id == kAnyMapId ? 0 : item.id);
  for (PrintQ_Base* match : matches) Add(parent, map, match, match);
  // Only a field has a substitute when nothing matches; an absent table or page makes no element,
  // even if it is required.
  if (!matches.empty() || item.kind != MapItemKind::kField) return;
  if (std::optional<std::string> text = TextOfAbsentField(item)) {
    AddText(parent, map, std::move(*text));
  }
}

std::optional<std::string> MapMatcher::TextOfAbsentField(const MapItem& item) const {
  if (item.id >= kFirstSharedField && item.id <= kLastSharedField) {
    if (const PQElem* shared = source_.queue().FindInPage(kSummaryPage, item.id)) {
      // For the member number, the summary page only shows that the value is wanted; the number
      // itself comes from the member.
      return item.id == kMemberNumberField ? fmt::to_string(source_.GetMemberNumber())
                                           : shared->text;
    }
  }
  // An empty text still makes an element, while nothing makes none. Only a minimum of exactly 1
  // counts as required here.
  if (item.min_occurrences == 1) return "";
  return std::nullopt;
}

}  // namespace quillforge
