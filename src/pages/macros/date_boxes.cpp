// Boxes that are marked off for the digits of a date or of an identifying number.

#include <fmt/format.h>

#include <initializer_list>
#include <span>

#include "pages/macros/box_style.h"
#include "pages/macros/macro_numbers.h"
#include "pages/macros/macro_table.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using enum BoxStyle;

constexpr Lettering kLabelLettering = {"H6", Justification::kCentre};

// The fill covers the whole box, so it comes before the edges, which it would otherwise paint
// over. The box starts kBoxInset left of the anchor, and callers place their ticks and marks by
// the box returned.
Box DrawDateFrame(const Macro& macro, Size size, BoxStyle edges) {
  const Box box = {macro.x - kBoxInset, macro.y + kBoxDrop, size.width, size.height};
  DrawBackground(macro.page, box, macro.Fill());
  macro.SetFieldRect(box);
  DrawEdges(macro.page, box, edges);
  return box;
}

// Dotted marks at some of the places that divide a box into `parts`.
void DrawDottedMarks(CPrtPage& page, const Box& box, std::initializer_list<int> places, int parts,
                     int length) {
  // Multiplying before dividing keeps rounding errors from adding up: in a box 418 wide with 4
  // parts, place 3 is at 1254 / 4 = 313, where 3 * (418 / 4) would give 312.
  for (const int place : places) {
    page.DrawVLine({box.left + place * box.width / parts, box.bottom, length, /*dotted=*/true},
                   Pen::kThin, kBlack);
  }
}

// --- Groups of digits with a tick between them ---

struct DateGroup {
  int digits;
  Bilingual code;
  Bilingual word;
  Bilingual capitalised;
  // Added to the centre of a word above the box, but not to that of a code below it.
  int word_shift = 0;
};

constexpr DateGroup kFullDate[] = {
    {4, {"YYYY", "AAAA"}, {"year", "année"_cp1252}, {"Year", "Année"_cp1252}},
    {2, {"MM", "MM"}, {"month", "mois"}, {"Month", "Mois"}},
    {2, {"DD", "JJ"}, {"day", "jour"}, {"Day", "Jour"}, 20},
};
// Leaves out the first group, so the year must stay first in kFullDate.
constexpr std::span<const DateGroup> kMonthAndDay = std::span(kFullDate).subspan(1);

struct Pitch {
  int digit = 75;
  int gap = 38;  // between two groups
};

enum class DateLabels { kNone, kWordsAbove, kCodesBelow };

struct GroupedDate {
  int number;
  std::span<const DateGroup> groups;
  BoxStyle edges;
  int height;
  DateLabels labels = DateLabels::kNone;
  Pitch pitch = {};
};

constexpr GroupedDate kGroupedDates[] = {
    {18, kFullDate, kOpenTop, 130},
    {19, kMonthAndDay, kOpenTop, 130},
    {kLabelledDateMacro, kFullDate, kOpenTop, 130, DateLabels::kWordsAbove},
    {23, kMonthAndDay, kOpenRight, kLineHeight, DateLabels::kNone, {60, 30}},
    {1526, kMonthAndDay, kOpenTop, 130, DateLabels::kWordsAbove},
    {2001, kFullDate, kBottomEdge, 130, DateLabels::kCodesBelow},
    {2301, kFullDate, kAllEdges, 245, DateLabels::kWordsAbove},
    {2344, kFullDate, kAllEdges, 245, DateLabels::kWordsAbove, {180, 0}},
};

// Parameter C is 1 for words with a capital. A label left of the page's edge is left out.
void WriteGroupLabel(const Macro& macro, const DateGroup& group, int centre, DateLabels labels) {
  if (centre <= 0) return;
  if (labels == DateLabels::kCodesBelow) {
    macro.Write(macro.InPageLanguage(group.code), {centre, macro.y + 90}, kLabelLettering);
  } else if (labels == DateLabels::kWordsAbove) {
    macro.Write(macro.InPageLanguage(macro.parameters.c == 1 ? group.capitalised : group.word),
                {centre + group.word_shift, macro.y - 150}, kLabelLettering);
  }
}

void DrawGroupedDate(const Macro& macro, const GroupedDate& row) {
  constexpr int kTickLength = 20;
  const auto [digit, gap] = row.pitch;
  // Starting one gap short makes up for the loop, which adds a gap behind each group, the last
  // included. A full date at the default pitch has 8 digits of 75 and two gaps of 38, so 676 plus
  // both insets.
  int width = 2 * kBoxInset - gap;
  for (const DateGroup& group : row.groups) width += group.digits * digit + gap;
  const Box box =
      DrawDateFrame(macro, {width, PositiveOr(macro.parameters.a, row.height)}, row.edges);

  // At the default pitch the groups of a full date start 0, 338 and 526 from macro.x, which puts
  // the ticks at 319 and 507, halfway across the gaps. The first group gets no tick.
  int start = macro.x;
  for (const DateGroup& group : row.groups) {
    if (start != macro.x) {
      macro.page.DrawVLine({start - gap / 2, box.bottom, kTickLength}, Pen::kThin, kBlack);
    }
    WriteGroupLabel(macro, group, start + group.digits * digit / 2, row.labels);
    start += group.digits * digit + gap;
  }
  macro.WriteOwnText();
}

// --- Dotted cells, one for each digit ---

struct DottedDate {
  int number;
  int width;  // unless the macro has a size
  int cells;
  // Eight bits, so a group can end behind cell 7 at the latest. After(4) | After(6) is 16 + 64 =
  // 80.
  uint8_t groups_end;  // bit n: a group ends behind n cells, with a higher mark
  Bilingual letters;   // one below each cell
};

constexpr uint8_t After(int cells) { return 1U << cells; }

constexpr DottedDate kDottedDates[] = {
    {33, 756, 8, After(4) | After(6)},
    {34, 418, 4, After(2)},
    {35, 756, 8, After(4) | After(6), {"YYYYMMDD", "AAAAMMJJ"}},
    {36, 380, 4, 0, {"YYYY", "AAAA"}},
};

void DrawDottedDate(const Macro& given, const DottedDate& row) {
  const int width = given.size > 0 ? given.size + 2 * kBoxInset : row.width;
  Macro macro = given;
  // BoxAroundText settles where the box goes. Adding kBoxInset cancels what DrawDateFrame takes
  // off again, so the frame's left edge lands exactly there. The moved copy also writes the
  // macro's own text.
  macro.x = BoxAroundText(given, width, 0).left + kBoxInset;
  const Box box =
      DrawDateFrame(macro, {width, PositiveOr(macro.parameters.a, 187)}, kDottedOpenTop);

  for (int cell = 1; cell < row.cells; ++cell) {
    // At the default height of 187 a mark that ends a group is 4 * 187 / 5 = 149 long, and the
    // others are 74.
    const int fifths = (row.groups_end & After(cell)) != 0 ? 4 : 2;
    DrawDottedMarks(macro.page, box, {cell}, row.cells, fifths * box.height / 5);
  }
  const std::string_view letters = macro.InPageLanguage(row.letters);
  for (int cell = 0; cell < std::ssize(letters); ++cell) {
    // The middle of a cell, counted in half cells: with a width of 756 for 8 cells the first is
    // 756 / 16 = 47 from the left edge and the second 2268 / 16 = 141.
    const int centre = box.left + (2 * cell + 1) * width / (2 * row.cells);
    if (centre > 0) macro.Write(letters.substr(cell, 1), {centre, macro.y + 120}, kLabelLettering);
  }
  macro.WriteOwnText();
}

// A comb of nine cells for nine digits, in groups of three.
void DrawTextBox(const Macro& macro) {
  const Box box = BoxAroundText(macro, macro.size, PositiveOr(macro.parameters.a, kLineHeight));
  macro.SetFieldRect(InnerBox(box));
  DrawBackground(macro.page, InnerBox(box), macro.Fill());
  DrawEdges(macro.page, box, kDottedOpenTop);
  DrawDottedMarks(macro.page, box, {1, 2}, 3, box.height / 2);
  // Places 3 and 6 are missing because the longer marks of the thirds already stand there.
  DrawDottedMarks(macro.page, box, {1, 2, 4, 5, 7, 8}, 9, box.height / 4);
  macro.WriteOwnText();
}

// --- Lines that are numbered by parameter A, and hold whole dollars or a date ---

// It ends near the anchor, as an amount in the same column would.
void DrawWideDateBoxes(const Macro& given) {
  Macro macro = given;
  macro.x -= 930;
  macro.y += 10;
  const Box box = DrawDateFrame(macro, {1000, kLineHeight}, kAllEdges | kAllStrong);
  // The full-height lines part the box into three, and the shorter marks below cut these into
  // four, two and two cells.
  for (const int offset : {425, 705}) {
    macro.page.DrawVLine({macro.x + offset, box.bottom, box.height}, Pen::kMedium, kBlack);
  }
  for (const int offset : {80, 180, 280, 555, 835}) {
    macro.page.DrawVLine({macro.x + offset, box.bottom, 2 * box.height / 3}, Pen::kThin, kBlack);
  }
  macro.WriteOwnText();
}

enum class LineEntry { kDollars, kDollarsWithDot, kDate };

struct NumberedLine {
  int number;
  LineEntry entry;
  std::string_view font;
};

constexpr NumberedLine kNumberedLines[] = {
    {1220, LineEntry::kDollars, "H10"},
    {1221, LineEntry::kDollarsWithDot, "H10"},
    {1223, LineEntry::kDate, "H10"},
    {1230, LineEntry::kDollars, "HB10"},
    {1231, LineEntry::kDollarsWithDot, "HB10"},
    {1233, LineEntry::kDate, "HB10"},
};

void DrawNumberedLine(const Macro& macro, const NumberedLine& row) {
  // The number starts at macro.x - 1350 for a date, which keeps it left of the date's box, and at
  // macro.x - 1150 for dollars.
  const int x = macro.x + (row.entry == LineEntry::kDate ? 0 : 200);
  if (row.entry == LineEntry::kDate) {
    DrawWideDateBoxes(macro);
  } else {
    // Drawn before the number, which lies on this white strip.
    DrawBackground(macro.page, {x - 1370, macro.y + kBoxDrop, 1390, 140}, kWhite);
  }
  if (row.entry == LineEntry::kDollarsWithDot) macro.DrawGraphic("CENTS", {x + 50, macro.y}, 80);
  macro.Write(fmt::to_string(macro.parameters.a), {x - 1350, macro.y}, {row.font});
}

}  // namespace

void AddDateBoxes(MacroTable& table) {
  table.Add(kGroupedDates, DrawGroupedDate);
  table.Add(kDottedDates, DrawDottedDate);
  table.Add(kNumberedLines, DrawNumberedLine);
  table.Add(32, DrawTextBox);
}

}  // namespace quillforge
