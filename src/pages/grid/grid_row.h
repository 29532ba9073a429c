// Draws one row of a grid page: runs of text, box lines, underlines and pictures.
//
// An object serves one row, once, and borrows its page. No font or underline outlasts a row.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pages/grid/control_bytes.h"
#include "pages/prt_page.h"

namespace quillforge {

// The font of a grid form's ordinary text.
std::string_view GridBaseFont(const FormDesc& form);

class GridRow {
 public:
  // `cells` are in the stored character map. A row is `covered` when the form's graphics hold its
  // boxes, so that its box characters and brackets are only the designer's sketch of them.
  GridRow(CPrtPage& page, int row, std::string_view cells, bool covered);

  void Draw();

 private:
  struct RunStyle {
    std::string_view font;
    ColorRef colour;
    ColorRef background;
    bool is_link = false;
  };

  int columns() const { return static_cast<int>(cells_.size()); }
  // In the page's own colours; the base font when `font` is empty.
  RunStyle Plain(std::string_view font = {}) const;

  void DrawPreliminaryBanner();
  void DrawGridImages();
  void WritePageCount(int column, std::string_view gap);
  void TakeCell(int column);
  void TakeControl(const GridControl& control, int column);

  // Draws the run up to and including `last_column`, and begins the next one behind it.
  void DrawTextRun(int last_column, const RunStyle& next, TextAnchor anchor = TextAnchor::kStart);
  void DrawRunText(std::string_view text, const Rect& cells, TextAnchor anchor);
  bool SetsCellByCell() const;

  // Draws the open underline, if there is one, up to the left edge of `column`, and closes it.
  void DrawGridUnderline(int column);
  void DrawBoxChars(char byte, int column);
  void DrawAsterisk(std::string_view font);

  CPrtPage& page_;
  DrawTarget& target_;
  const PageGeometry& geometry_;
  const ColorRef ink_;
  const int row_;
  const bool covered_;
  const bool has_asterisk_;  // only then does it matter where the text ends
  std::string cells_;        // become Windows-1252 as they are passed

  RunStyle run_;
  int run_start_ = 0;
  int right_end_ = 0;  // the device x that the row's text has reached
  std::optional<int> underline_start_;
  bool in_white_run_ = false;
  bool after_box_ = false;
};

}  // namespace quillforge
