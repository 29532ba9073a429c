/*
 * Prints a text file named by a queue record as pages of its own. OpenUserLetterFile must succeed
 * first, since it leaves the open file and its path in `layout.blank`. EndGridLetterPage then
 * reads the file whole, turns its lines into positioned phrases, and passes them to WritePage at a
 * form feed, at the bottom of the page and at the end. The phrases go out as the page head
 * section, so `layout.blank.sections` must be loaded by then.
 */
#include "engine/layout/letter_file.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/layout/phrase_page.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxPathLength = 259;
constexpr size_t kMaxFileLine = 509;  // with its line feed; the rest comes as the next line
constexpr size_t kMaxLineText = 1013;

// In thousandths of an inch.
constexpr int kLeftMargin = 150;
constexpr int kRightMargin = 50;
constexpr int kTop = 300;
constexpr int kLineHeight = 150;
constexpr int kBottomMargin = 150;
constexpr int kFooterRise = 80;

constexpr ItemFont kCourier9 = {.face = 0, .size_tenths = 90};
constexpr ItemFont kArial6 = {.face = 1, .size_tenths = 60};

struct Line {
  std::string text;
  bool opens_page = false;
};

// Removes the next line from `rest`, with its line end of either kind.
std::string_view TakeFileLine(std::string_view& rest) {
  const size_t end = rest.substr(0, kMaxFileLine + 1).find('\n');
  // A line feed just past the limit is still taken when a carriage return stands before it. After
  // 508 characters, a cut at 509 would part the two, and the line feed left over would print as a
  // blank line.
  const bool ends_here = end < kMaxFileLine || (end == kMaxFileLine && rest[end - 1] == '\r');
  const std::string_view line = rest.substr(0, ends_here ? end + 1 : kMaxFileLine);
  rest.remove_prefix(line.size());
  return line;
}

// Braces would be read as text macros, so they are written as such.
Line Printable(std::string_view file_line) {
  Line line;
  for (const char c : file_line) {
    // The length is checked before a character is added, so a macro can carry the text past the
    // limit: 1013 characters and "{CloseCurly}" make 1025.
    if (line.text.size() > kMaxLineText) break;
    line.opens_page = c == '\f';
    if (IsOneOf(c, "\f\r\n")) break;
    if (c == '{' || c == '}') {
      line.text += c == '{' ? "{OpenCurly}" : "{CloseCurly}";
    } else {
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
      // letters would become blanks.
      line.text += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
  }
  return line;
}

FieldRec LineField(const Size& page, int y) {
  return {.number = 1,
          .x = kLeftMargin,
          .y = y,
          .width = page.width - kLeftMargin - kRightMargin,
          .justification = Justification::kLeft,
          .colour = 1,
          .font = kCourier9};
}

// The whole of a letter's page is its page head.
void WritePage(Layout& layout, std::string phrases) {
  const Size& page = layout.tax_return.page_size;
  FieldRec footer = LineField(page, page.height - kFooterRise);
  footer.x = page.width - kRightMargin;
  footer.justification = Justification::kRight;
  footer.font = kArial6;
  WriteDataFieldPhrase(phrases, layout.form.desc, footer,
                       layout.blank.letter_path + "  -  Page {Pagexofy}");

  BeginXmlPage(layout);
  WriteTableSection(layout, SectionType::kPageHead, phrases);
  EndXmlPage(layout);
}

}  // namespace

bool OpenUserLetterFile(Layout& layout, QueueReader& queue) {
  // Reading goes on in a copy, so each early return leaves the queue where it was.
  QueueReader ahead = queue;
  const std::optional<QueueRecord> record = ahead.Next();
  if (!record || record->code != RecordCode::kText) return false;
  const auto lines = SplitLines(record->text, 1);
  if (lines.empty()) return false;

  const std::string_view path = lines.front().substr(0, kMaxPathLength);
  layout.blank.letter_file = File(path);
  if (!layout.blank.letter_file.is_open()) return false;
  layout.blank.letter_path = path;
  layout.form.title = path.substr(path.size() - std::min(path.size(), kPageTitleLength));
  queue = ahead;
  return true;
}

void EndGridLetterPage(Layout& layout) {
  // The file is read and closed before the form is checked, so a suppressed letter does not leave
  // it open.
  const Bytes content = layout.blank.letter_file.ReadAll().value_or(Bytes());
  layout.blank.letter_file.Close();
  if (content.empty() || layout.form.suppressed) return;

  const Size& page = layout.tax_return.page_size;
  std::string phrases;
  int y = kTop;
  bool holds_line = false;
  for (std::string_view rest = AsText(content); !rest.empty() && !layout.pages.full();) {
    const Line line = Printable(TakeFileLine(rest));
    y += kLineHeight;
    // On a page 11000 high the limit is 10850. The first page has lines from 450 to 10800; the
    // next would be at 10950, so it starts a new page at 300.
    if (line.opens_page || y > page.height - kBottomMargin) {
      WritePage(layout, std::exchange(phrases, {}));
      y = kTop;
      holds_line = false;
    }
    WriteDataFieldPhrase(phrases, layout.form.desc, LineField(page, y), line.text);
    // A form feed with nothing in front of it only ends the page before.
    holds_line = holds_line || !line.opens_page || !line.text.empty();
  }
  if (holds_line) WritePage(layout, std::move(phrases));
}

}  // namespace quillforge
