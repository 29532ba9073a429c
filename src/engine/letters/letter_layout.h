// Breaks the paragraphs of a letter into lines and its lines into pages, and keeps the letter's
// rich text in step. Lengths are in thousandths of an inch.
//
// A paragraph leaves its last line open. Ending that line is what one empty line of a script does,
// so it takes two of them to leave a gap on the page.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/letters/letter_font.h"
#include "engine/letters/page_command.h"
#include "engine/letters/rtf_generator.h"
#include "engine/letters/styled_text.h"
#include "platform/geometry.h"

namespace quillforge {

// A text in one style. Its x is kContinueX when it follows another on its line.
struct LetterPhrase {
  Point at;
  LetterStyle style;
  std::string text;
};

using LetterPage = std::vector<LetterPhrase>;

class LetterLayout {
 public:
  LetterLayout(Size page, cgenrtf& rich_text)
      : page_(page), metrics_(page), rich_text_(rich_text) {}

  // Leading blanks indent the first line.
  void AddParagraph(std::string_view paragraph);

  void EndLine();

  // For the commands that change the page or a margin; the others are about paragraphs.
  void Apply(const PageCommand& command);

  // There is always at least one page.
  std::vector<LetterPage> Finish() &&;

 private:
  struct Margins {
    int64_t top = 750;
    int64_t bottom = 1000;
    int64_t left = 1250;
    int64_t right = 1250;
  };

  void FlowParagraph(std::string_view text, int64_t indent);
  LetterPhrase& StartPhrase(int64_t x, const LetterStyle& style);
  void CountLine();
  void NewPage();
  void TurnPage();

  bool ReachesInto(int64_t bottom_room) const;
  bool on_needless_page() const { return page_ran_over_ && pages_.back().empty(); }

  Size page_;
  LetterMetrics metrics_;
  cgenrtf& rich_text_;
  Margins margins_;
  std::vector<LetterPage> pages_ = {LetterPage()};
  int64_t line_ = 0;  // on the page, from 0
  bool line_has_text_ = false;
  bool page_ran_over_ = false;  // the page was begun because the one before it was full
};

}  // namespace quillforge
