/*
 * Draws a grid row by walking its cells from left to right and collecting them into runs of one
 * style. Draw first carries out the orders that span several cells and blanks them, then gives
 * each cell to TakeCell, which converts text in place and passes most controls on to TakeControl.
 * Text waits in cells_ from run_start_ onwards until a control or the end of the row makes
 * DrawTextRun draw it and set the style of what follows. Because the cells are overwritten on the
 * way, the row cannot be drawn a second time.
 */
#include "pages/grid/grid_row.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/character_map.h"
#include "foundation/text_fields.h"

namespace quillforge {
namespace {

using enum GridControl::Kind;

constexpr std::string_view kTypewriterFont = "Cg10";
constexpr std::string_view kOcrFont = "O12";
constexpr std::string_view kSpacedRomanFont = "R12def";
constexpr std::string_view kFixedPitchFonts[] = {kTypewriterFont, "CgB10", "CgI10", "CgBI10",
                                                 kOcrFont};

constexpr Bilingual kPageCountWord = {"of", "de"};
constexpr size_t kGraphicNameLength = 3;
constexpr int kAsteriskGap = 280;  // in form units

// A filled run leaves this fraction of its row open at the top, to stand off from the row above.
constexpr int kFillGapsPerRow = 14;

}  // namespace

std::string_view GridBaseFont(const FormDesc& form) {
  return form.base_font == 1 ? kSpacedRomanFont : form.base_font == 2 ? kOcrFont : kTypewriterFont;
}

GridRow::GridRow(CPrtPage& page, int row, std::string_view cells, bool covered)
    : page_(page),
      target_(page.target()),
      geometry_(page.geometry()),
      ink_(page.palette().grid_ink()),
      row_(row),
      covered_(covered),
      has_asterisk_(cells.find(kAsteriskMark) != cells.npos),
      cells_(cells),
      run_(Plain()) {}

// The constructor calls this to fill run_, so page_ and ink_ must stay declared before run_.
GridRow::RunStyle GridRow::Plain(std::string_view font) const {
  return {.font = font.empty() ? GridBaseFont(page_.entry().desc) : font,
          .colour = ink_,
          .background = page_.palette().background()};
}

void GridRow::Draw() {
  // The banner and the pictures come before the walk over the cells, which would otherwise take
  // their marks and names for text. The last two calls close what the row left open.
  DrawPreliminaryBanner();
  DrawGridImages();
  for (int column = 0; column < columns(); ++column) TakeCell(column);
  DrawGridUnderline(columns());
  DrawTextRun(columns() - 1, Plain());
}

void GridRow::DrawPreliminaryBanner() {
  const std::optional<size_t> open = FindString(cells_, "<<");
  if (!open) return;
  const std::optional<size_t> length = FindString(std::string_view(cells_).substr(*open), ">>");
  if (!length) return;
  page_.DrawMacro({.number = kPreliminaryBannerMacro});
  // The length is counted from the opening marks, so 2 more cells cover the closing ones: for
  // "<<AB>>" it is 4, and 6 cells are blanked.
  std::fill_n(&cells_[*open], *length + 2, ' ');
}

// A mark is followed by the name of a file in quotes, or by a short name of the graphic table.
void GridRow::DrawGridImages() {
  // Each turn blanks the mark it found, so searching again from the same position moves on and the
  // loop ends.
  for (size_t mark = 0; (mark = cells_.find(kImageMark, mark)) != cells_.npos;) {
    const std::string_view rest = std::string_view(cells_).substr(mark + 1);
    const bool is_file = rest.starts_with('"');
    // Without a closing quote, find gives npos and substr cuts the name at the end of the row.
    const std::string_view name =
        is_file ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, kGraphicNameLength);
    page_.DrawCellImage({static_cast<int>(mark), row_}, name,
                        is_file ? ImageSource::kDataFolderFile : ImageSource::kGraphicTable);
    // The name is a view into these cells, so they are blanked only after the picture is drawn. A
    // file "ab" takes 5 cells: the mark, two quotes and two letters. The minimum keeps an unclosed
    // name from writing behind the row.
    std::fill_n(&cells_[mark], 1 + std::min(name.size() + (is_file ? 2 : 0), rest.size()), ' ');
  }
}

void GridRow::WritePageCount(int column, std::string_view gap) {
  // The text replaces the control and the cells behind it, and is cut at the end of the row. A gap
  // of one space and 4 pages give " of 4" in English. The later cells are then read as ordinary
  // text.
  fmt::format_to_n(&cells_[column], columns() - column, "{0}{1}{0}{2}", gap,
                   kPageCountWord.In(page_.GetLanguage()), page_.CountFormPages());
}

void GridRow::TakeCell(int column) {
  char& cell = cells_[column];
  // The byte is copied because its cell is overwritten below, while DrawBoxChars still needs the
  // original.
  const char byte = cell;
  const GridControl& control = ControlOf(byte);
  if (control.kind == kText) {
    cell = ConvertCharOEM2ANSI(byte);
  } else if (control.kind == kPageCount) {
    WritePageCount(column, control.name);
  } else {
    cell = covered_ ? ' ' : control.shown;
    if (control.kind == kBox && !covered_) DrawBoxChars(byte, column);
    if (control.kind == kSymbol) page_.DrawCellImage({column, row_}, control.name);
    if (control.kind != kSymbol && control.kind != kBlank) TakeControl(control, column);
  }
  // This is set last, so that TakeControl still sees whether the previous cell was a box. In a row
  // of box characters only the first one then closes the text run.
  after_box_ = control.kind == kBox;
}

void GridRow::TakeControl(const GridControl& control, int column) {
  // A switch's own cell closes the run before it, but must not lengthen a white run's black bar.
  const bool ends_white_run = std::exchange(in_white_run_, control.kind == kWhiteRun);
  // Any control that gets here ends the white run, even an underline or a box. Symbols, blanks and
  // page counts do not get here and leave it open.
  const int last_before_switch = ends_white_run ? column - 1 : column;
  const ColorRef paper = page_.palette().background();

  switch (control.kind) {
    case kStyle:
      return DrawTextRun(last_before_switch, Plain(control.name));
    case kLink:
      return DrawTextRun(last_before_switch, {control.name, ink_, paper, true});
    case kFont:
      return DrawTextRun(last_before_switch, ends_white_run ? Plain() : Plain(control.name));
    case kOneCharacter:
      // With the control in column 7, the first call ends the old run at 7, the second draws cell
      // 8 alone in the named font, and the base font goes on from 9.
      DrawTextRun(column, Plain(control.name));
      return DrawTextRun(column + 1, Plain());
    case kWhiteRun:
      // A white run's bar starts behind its control and an inverse run's bar on it: for a control
      // in column 5, at cells 6 and 5.
      return DrawTextRun(column, {control.name, kRgbWhite, ink_});
    case kInverseRun:
      return DrawTextRun(column - 1, {control.name, paper, ink_});
    case kEndRun:
      return DrawTextRun(column - 1, Plain(), control.anchor);
    case kBeginUnderline:
      underline_start_ = column + 1;
      return;
    case kEndUnderline:
      // An empty line to write on counts as text, so that an asterisk stands behind it.
      if (underline_start_ && right_end_ < (*underline_start_ - 1) * geometry_.grid_cell.width) {
        // With cells 10 units wide, a line opened in column 4 and closed in column 12 moves
        // right_end_ to 130 if the text drawn so far ends left of 40.
        right_end_ = Saturate((int64_t{column} + 1) * geometry_.grid_cell.width);
      }
      return DrawGridUnderline(column);
    case kBox:
      DrawGridUnderline(column);
      if (!after_box_) DrawTextRun(column - 1, Plain());
      return;
    case kAsterisk:
      // The waiting text must be drawn first, because that moves right_end_, from which
      // DrawAsterisk takes its place.
      DrawTextRun(column - 1, Plain());
      return DrawAsterisk(control.name);
    default:
      return;
  }
}

// The waiting cells are drawn in the style of run_, and `next` takes over only afterwards. When no
// cells wait, nothing is drawn but the style still changes.
void GridRow::DrawTextRun(int last_column, const RunStyle& next, TextAnchor anchor) {
  const int end = std::min(last_column + 1, columns());
  if (end > run_start_) {
    const Point top_left = geometry_.GridCorner({run_start_, row_});
    const Point bottom_right = geometry_.GridCorner({end, row_ + 1});
    const Rect cells = {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
    if (run_.background != page_.palette().background()) {
      Rect bar = cells;
      // In a row 42 units high, the bar starts 3 units below the top.
      bar.top += geometry_.grid_cell.height / kFillGapsPerRow;
      target_.FillRect(bar, run_.background);
    }
    DrawRunText(std::string_view(cells_).substr(run_start_, end - run_start_), cells, anchor);
  }
  run_ = next;
  run_start_ = end;
}

void GridRow::DrawRunText(std::string_view text, const Rect& cells, TextAnchor anchor) {
  TextRun run = {.at = {cells.left, cells.bottom + geometry_.baseline_offset},
                 .text = text,
                 .anchor = anchor,
                 .colour = run_.colour};
  // Only text aligned at its start loses its trailing spaces. In the other cases they stay part of
  // the text that is aligned.
  if (anchor == TextAnchor::kStart) run.text = text.substr(0, TrimmedLength(text));
  if (anchor == TextAnchor::kMiddle) run.at.x += cells.width() / 2;
  if (anchor == TextAnchor::kEnd) run.at.x = cells.right;
  // This stands before the test for empty text, so even a blank run moves right_end_ to its own
  // position.
  right_end_ = std::max(right_end_, run.at.x);
  if (run.text.empty()) return;

  target_.SelectFont({run_.font});
  // Setting each character at the left edge of its own cell keeps the columns in line whatever the
  // widths in the font. The anchor plays no part here.
  if (SetsCellByCell()) {
    for (size_t i = 0; i < run.text.size(); ++i) {
      if (run.text[i] == ' ') continue;
      const int x = geometry_.GridCorner({run_start_ + static_cast<int>(i), row_}).x;
      target_.DrawText({.at = {x, run.at.y}, .text = run.text.substr(i, 1), .colour = run.colour});
    }
  } else {
    target_.DrawText(run);
  }
  if (run_.is_link) target_.AddWebLink(run);
  if (has_asterisk_) {
    const int end = Saturate(int64_t{run.at.x} + target_.MeasureText(run.text).width);
    right_end_ = std::max(right_end_, end);
  }
}

// A printer's font never has quite the pitch of the grid; a PDF document spaces its own to match.
bool GridRow::SetsCellByCell() const {
  if (target_.traits().kind == TargetKind::kPdf) return false;
  // The spaced roman font is set this way on a screen too, the fixed pitch fonts only in print.
  return run_.font == kSpacedRomanFont ||
         (page_.options().printing && std::ranges::count(kFixedPitchFonts, run_.font) != 0);
}

void GridRow::DrawGridUnderline(int column) {
  // Boxes, end marks and the end of the row all call this, so a call without an open underline
  // must do nothing.
  if (!underline_start_) return;
  target_.DrawLine(geometry_.GridCorner({*underline_start_, row_ + 1}),
                   geometry_.GridCorner({column, row_ + 1}), {geometry_.thin_line, ink_});
  underline_start_.reset();
}

void GridRow::DrawBoxChars(char byte, int column) {
  const Point corner = geometry_.GridCorner({column, row_});
  const Size cell = geometry_.grid_cell;
  // `overlap` carries a line one unit into the next cell, so that no gap shows between the two.
  const auto place = [&](Point design, Point overlap = {}) {
    // In a cell of 20 by 36, the upright of byte 179 stands 10 units from the left and runs from 0
    // to 37, the last unit being the overlap. The products are formed in 64 bits, so they are
    // limited only at the end.
    return Point{
        Saturate(int64_t{design.x} * cell.width / kBoxDesign.width + corner.x + overlap.x),
        Saturate(int64_t{design.y} * cell.height / kBoxDesign.height + corner.y + overlap.y)};
  };
  for (const auto& [from, to] : BoxSegments(byte)) {
    target_.DrawLine(place(from), place(to, {from.x != to.x, from.y != to.y}),
                     {geometry_.normal_line, ink_});
  }
}

void GridRow::DrawAsterisk(std::string_view font) {
  // right_end_ is in device units but the gap is in form units, so the position is turned back
  // before the two are added.
  page_.DrawText({.x = Saturate(int64_t{geometry_.UnmapX(right_end_)} + kAsteriskGap),
                  .y = geometry_.GridRowToY(row_),
                  .text = "*",
                  .font = font,
                  .justify = Justification::kNone});
}

}  // namespace quillforge
