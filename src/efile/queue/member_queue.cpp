/*
 * Turns a print queue into decoded elements and answers lookups by page code and field number.
 * PQReader strips the headers from a member's chained buffers, joins their records into one run,
 * decodes that run with paragraph, token and enumeration texts, and then indexes the pages.
 * PQElemReader decodes a single block and searches its elements directly. The lookups work on the
 * decoded elements and do not go back to the stored records.
 */
#include "efile/queue/member_queue.h"

#include <algorithm>

#include "foundation/diagnostics.h"
#include "foundation/returndata/section_map.h"

namespace quillforge {
namespace {

constexpr int kMaxPlan = 8;
constexpr int kMaxBuffers = 10;

// A chained buffer may be this long, or as long as the first one.
constexpr size_t kUsualBufferSize = 0xFFFF;

// Selector 3 is plan 3; 0, 9 or a value above that gives plan 0.
int PlanOf(int selector) { return selector >= 1 && selector <= kMaxPlan ? selector : 0; }

// The buffers of one queue lie under consecutive section kinds: the base kind plus the buffer
// number. A snapshot selector is itself the base kind; a plan selector keeps kPrint as the base
// and goes into the second argument.
CMemRec& BufferRecord(CFamMemAllData& member, int selector, int buffer) {
  const bool snapshot =
      selector == section_kind::kFederalSnapshot || selector == section_kind::kQuebecSnapshot;
  return member.GetRecord((snapshot ? selector : section_kind::kPrint) + buffer, PlanOf(selector));
}

PrintRec FirstHeader(CFamMemAllData& member, int selector) {
  CMemRec& record = BufferRecord(member, selector, 0);
  return ReadPrintRec(record.CopyOut(PrintRec::kStoredSize, CMemRec::Fit::kCut).value_or(Bytes()));
}

// The records of all buffers in one run, since a record may reach from one into the next.
Bytes JoinBuffers(CFamMemAllData& member, const PQReader::Options& options) {
  // A first buffer of 70,000 bytes raises the limit to 70,000 for its successors too; a shorter
  // one leaves it at 65,535.
  const size_t max_size =
      std::max(kUsualBufferSize, BufferRecord(member, options.plan_selector, 0).GetLength());
  Bytes records;
  bool overflow = false;
  for (int number = 0; number < kMaxBuffers; ++number) {
    CMemRec& record = BufferRecord(member, options.plan_selector, number);
    const Bytes buffer = record.CopyOut(max_size, CMemRec::Fit::kExact).value_or(Bytes());
    const PrintRec header = ReadPrintRec(buffer);
    // With a header_size of 40, a buffer of 100 bytes adds 60. The first buffer may add nothing
    // and still lead to a second, but a later one without records ends the walk.
    if (buffer.size() > header.header_size) {
      records.insert(records.end(), buffer.begin() + header.header_size, buffer.end());
    } else if (number > 0) {
      break;
    }
    if (options.trace) {
      DebugTrace("HeaderSize: %d\nBufferSize: %d\nChainBuffer: %d\n", header.header_size,
                 header.buffer_size, int{header.chain_buffer});
    }
    if (!header.chain_buffer) return records;
    // Kept from the latest buffer that announces a successor. It is traced only when the chain
    // stops at a buffer without records or after the tenth, not when a header ends the chain
    // itself.
    overflow = header.overflow;
  }
  if (options.trace && overflow) DebugTrace("OVERFLOW");
  return records;
}

std::vector<PQElem> ReadElements(CFamMemAllData& member, const PQReader::Options& options,
                                 const PrintRec& header) {
  CMemRecParaMgr paragraphs(&member, section_kind::kYearParagraphs, PlanOf(options.plan_selector));
  CFormsFile tokens;
  if (options.tax_year > 0) tokens.Open(options.type, options.tax_year);
  // Reading starts at offset 0 below because the headers are already gone. The records, tokens and
  // paragraphs end with this call, while the elements keep their texts in strings of their own.
  const Bytes records = JoinBuffers(member, options);
  return DecodeElements(QueueReader(records, 0, header.version),
                        {.paragraphs = paragraphs,
                         .enumerations = options.enumerations,
                         .tokens = &tokens,
                         .language = header.language.value_or(Language::kEnglish)});
}

}  // namespace

// The members are initialised in the order of their declaration, and each needs the one before:
// the header gives version and language to the decoding, and the index holds spans into elements_.
// Reordering them, or changing elements_ later, would break those spans.
PQReader::PQReader(CFamMemAllData& member, const Options& options)
    : header_(FirstHeader(member, options.plan_selector)),
      elements_(ReadElements(member, options, header_)),
      index_(elements_, options.type) {}

// Stops at the first page of that code, even if a later one holds the keyword; FindPageWithField
// goes on to the later ones.
const PQElem* PQReader::FindInPage(std::string_view page_code, int keyword) const {
  const std::vector<ElementSpan> pages = index_.Find(page_code);
  return pages.empty() ? nullptr : FindOnPage(pages.front(), keyword);
}

std::string PQReader::GetFormTitle(std::string_view page_code) const {
  const PQElem* title = FindInPage(page_code, kTitleField);
  return title ? title->text : "";
}

std::unique_ptr<PrintQ_Page> PQReader::FindPageWithField(
    std::string_view page_code, int keyword, std::optional<std::string_view> text) const {
  for (ElementSpan page : index_.Find(page_code)) {
    // Only the first element with the keyword is compared on a page, so a repeat further down with
    // the wanted text does not count.
    const PQElem* field = FindOnPage(page, keyword);
    if (field && (!text || field->text == *text)) {
      return std::make_unique<PrintQ_Page>(page, /*flatten_tables=*/false);
    }
  }
  return nullptr;
}

PQElemReader::PQElemReader(ByteView queue) {
  const PrintRec header = ReadPrintRec(queue);
  // ElementTexts holds a reference, so a manager must exist even though there is no member behind
  // it.
  CMemRecParaMgr paragraphs(nullptr, section_kind::kYearParagraphs, 0);
  elements_ = DecodeElements(
      QueueReader(queue, header.header_size, header.version),
      {.paragraphs = paragraphs, .language = header.language.value_or(Language::kEnglish)});
}

std::optional<std::string> PQElemReader::FindFieldText(std::string_view page_code,
                                                       int keyword) const {
  // Compares the code as it stands, without the folding, the '*' and the tolerance for letter case
  // that PQPageIndex offers.
  const auto page = std::ranges::find_if(elements_, [page_code](const PQElem& element) {
    return element.starts_page() && element.page_code() == page_code;
  });
  const PQElem* field = FindOnPage({page, elements_.end()}, keyword);
  if (!field) return std::nullopt;
  return field->text;
}

}  // namespace quillforge
