#include "engine/letters/letter_layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/letters/rich_text.h"
#include "pages/page_items.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// Margins count from the edges of the sheet, and the form's page starts this far inside them.
constexpr int kPageInset = 250;
constexpr int kSheetWidth = 8500;

constexpr int kLineAllowance = 300;  // on top of what the margins leave of the page's width
constexpr int kIndentPerBlank = 83;
constexpr int kTenPointLine = 167;

int64_t HeightOf(int64_t lines) { return lines * kTenPointLine * kLetterPoints / 10; }

double Inches(int64_t length) { return static_cast<double>(length) / kLetterUnitsPerInch; }

// As in the French "68 244,66", which would read as two amounts if a line ended there.
bool SeparatesThousands(std::string_view word, size_t blank) {
  constexpr size_t kLongestAmount = 24;
  if (blank == 0 || blank > kLongestAmount || !IsDigit(word[blank - 1])) return false;
  return std::ranges::count_if(word.substr(blank + 1, 3), IsDigit) == 3;
}

// A word takes the blank behind it along.
std::string_view TakeWord(std::string_view& text) {
  size_t blank = text.find(' ');
  while (SeparatesThousands(text, blank)) blank = text.find(' ', blank + 1);
  const std::string_view word = text.substr(0, blank == text.npos ? blank : blank + 1);
  text.remove_prefix(word.size());
  return word;
}

}  // namespace

void LetterLayout::AddParagraph(std::string_view paragraph) {
  const std::string_view text = TrimLeft(paragraph);
  if (line_has_text_ && !text.empty()) CountLine();
  WriteRtfText(rich_text_, paragraph);
  FlowParagraph(text, (std::ssize(paragraph) - std::ssize(text)) * kIndentPerBlank);
}

void LetterLayout::FlowParagraph(std::string_view text, int64_t indent) {
  const int64_t left = margins_.left - kPageInset;
  const int64_t right = left + page_.width - margins_.left - margins_.right + kLineAllowance;
  int64_t x = left + indent;
  int64_t line_end = right;

  for (StyledText piece : SplitAtTags(text)) {
    LetterPhrase* phrase = nullptr;
    while (!piece.text.empty()) {
      const std::string_view word = TakeWord(piece.text);
      const int width = metrics_.MeasureText({word, piece.style});
      if (line_has_text_ && x + width > std::min<int64_t>(line_end, page_.width)) {
        CountLine();
        phrase = nullptr;
        x = left;
        line_end = right + width;  // the word that is carried over comes on top of the line's room
      }
      if (!phrase) phrase = &StartPhrase(x, piece.style);
      phrase->text += word;
      x += width;
    }
  }
}

LetterPhrase& LetterLayout::StartPhrase(int64_t x, const LetterStyle& style) {
  const Point at = {.x = line_has_text_ ? kContinueX : std::min(Saturate(x), kContinueX - 1),
                    .y = Saturate(margins_.top + HeightOf(line_) - kPageInset)};
  line_has_text_ = true;
  return pages_.back().emplace_back(LetterPhrase{.at = at, .style = style});
}

void LetterLayout::EndLine() {
  rich_text_.Paragraph();
  CountLine();
}

void LetterLayout::Apply(const PageCommand& command) {
  using enum PageCommand::Kind;
  const int length = command.length;
  switch (command.kind) {
    case kNewPage:
      NewPage();
      break;
    case kConditionalPage:
      if (ReachesInto(length)) NewPage();
      break;
    case kTopMargin:
      margins_.top = length;
      rich_text_.SetTopMargin(Inches(length));
      break;
    case kBottomMargin:
      margins_.bottom = length;
      rich_text_.SetBottomMargin(Inches(length));
      break;
    case kLeftMargin:
      margins_.left = length;
      rich_text_.SetLeftMargin(Inches(length));
      break;
    case kRightMargin:
      // One that lies beyond the middle of the sheet is measured from its left edge.
      margins_.right = length > kSheetWidth / 2 ? kSheetWidth - length : length;
      rich_text_.SetRightMargin(Inches(margins_.right));
      break;
    case kEndParagraph:
    case kNewLine:
      break;
  }
}

std::vector<LetterPage> LetterLayout::Finish() && {
  if (on_needless_page()) pages_.pop_back();
  return std::move(pages_);
}

bool LetterLayout::ReachesInto(int64_t bottom_room) const {
  return HeightOf(line_) > page_.height + 2 * kPageInset - margins_.top - bottom_room;
}

void LetterLayout::CountLine() {
  ++line_;
  line_has_text_ = false;
  if (!ReachesInto(margins_.bottom)) return;
  TurnPage();
  page_ran_over_ = true;
}

void LetterLayout::NewPage() {
  TurnPage();
  page_ran_over_ = false;
}

// Empty lines that run over the foot of a page never make a blank page of their own.
void LetterLayout::TurnPage() {
  line_ = 0;
  line_has_text_ = false;
  if (on_needless_page()) return;
  WriteRtfPageBreak(rich_text_);
  pages_.emplace_back();
}

}  // namespace quillforge
