/*
 * Runs printer commands through the page renderer and compares the rectangles that result.
 * Commands move a cursor, set the size of a rectangle, fill it with black, a shade or a pattern,
 * save and restore the cursor, and define or run macros. The grid itself stays blank, so the log
 * holds nothing but fills.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/grid/grid_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Draw(GridPage& test, const std::string& pcl) {
  // Form graphics are drawn only for an entry that claims rows, so here it claims the whole grid.
  test.entry().table_value = kGridRows;
  return test.Render({}, pcl);
}

std::string Repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST(FormGraphics, CommandsDrawRectangles) {
  // A black rectangle of one dot, four units wide and high, which makes the cursor visible: a
  // cursor at dot 9 shows as a fill from 36 to 40.
  const std::string dot = "^*c1a1B";
  const struct {
    const char* what;
    // A command takes effect only when another escape and character follow, so most cases end in a
    // command that draws nothing.
    std::string pcl;
    // In drawing order, areas before rules whatever their order in the commands. For the relative
    // moves, 10 + 50 - 20 = 40 dots give x = 160, and 2.5 dots down give y = 10. Numbers too large
    // for an int stop at its limit, 2147483647.
    std::vector<std::string> drawn;
  } cases[] = {
      {"rules lie over areas",
       "^*p10x20Y^*c100a6B^*c100a100b25G^E",
       {"fill 40,80-440,480 #d8d8d8", "fill 40,80-440,104"}},
      {"relative moves", "^*p10X^*p+50x+2.5Y^*p-20X" + dot + "^E", {"fill 160,10-164,14"}},
      {"nothing is thinner than a thin line", "^*c-5A^E", {"fill 0,0-4,4"}},
      {"patterns",
       "^*c50g0P^*c1P^*c50g2P^E",
       {"fill 0,0-4,4", "fill 0,0-4,4 #ffffff", "fill 0,0-4,4 #b2b2b2"}},
      {"an unknown letter costs a character", "^*p5z19X" + dot + "^E", {"fill 36,0-40,4"}},
      {"the last command", dot, {}},
      {"the last command, before a last escape", dot + "^", {}},
      {"a command that is too long", "^*c" + std::string(79, '1') + "*c2A^E", {"fill 0,0-8,4"}},
      {"saved cursors", "^&f1S^*p5X^&f0S^*p9X^&f1S^&f1S" + dot + "^E", {"fill 20,0-24,4"}},
      {"the eleventh cursor is not saved",
       Repeated("^*p+1X^&f0S", 11) + "^&f1S" + dot + Repeated("^&f1S", 9) + "^E",
       {"fill 40,0-44,4"}},
      {"a macro draws where it is run",
       "^&f5y0X^*p+1X" + dot + "^&f1X^*p10Y^&f5y2X^&f3X^&f6y2X^E",
       {"fill 4,40-8,44", "fill 8,40-12,44"}},
      {"a running macro is not run again",
       "^&f1y0X^&f2y2X^&f1X^&f2y0X" + dot + "^&f1y2X^&f1X^E",
       // The second pass knows both macros, and runs them while it passes their definitions.
       {"fill 0,0-4,4", "fill 0,0-4,4"}},
      {"stray ends", "^&f1X^&f7y0x1X^&f7y2X^&f9X" + dot + "^E", {"fill 0,0-4,4"}},
      {"huge numbers",
       "^*p+9999999999999999X^*p+9999999999999999X^*c9999999999999999a1b-9999999999999999G^E",
       {"fill 2147483647,0-2147483647,4 #ffffff"}},
  };
  for (const auto& [what, pcl, drawn] : cases) {
    GridPage test;
    EXPECT_EQ(Draw(test, pcl), drawn) << what;
  }
}

TEST(FormGraphics, DotsAreTruncatedToTheUnitsOfADocument) {
  GridPage test;
  test.output = kDocumentGeometry;
  // A dot is 20.8 units wide here: 300 dots give 6240 and 300 + 600 give 18720. The height is cut
  // to whole units.
  EXPECT_THAT(Draw(test, "^*p300X^*c600a3B^E"), ElementsAre("fill 6240,0-18720,61"));
  test.entry().table_value = 0;
  // Calls the renderer directly, because the helper would set the row count again.
  EXPECT_THAT(test.Render({}, "^*c600a3B^E"), IsEmpty());
}

TEST(FormGraphics, FaintShadesVanishOnATintedScreenPage) {
  const std::string pcl = "^*c25G^*c10G^*c0P^E";
  GridPage test(kViewerTraits);
  test.entry().form_code = "F01";
  test.output.tinted = true;
  // A shade of 25 leaves three quarters of 255, which is bf; the shade of 10 turns white.
  EXPECT_THAT(Draw(test, pcl),
              ElementsAre("fill 0,0-4,4 #bfbfbf", "fill 0,0-4,4 #ffffff", "fill 0,0-4,4"));
  test.output.tinted = false;
  test.options.greyed = true;
  EXPECT_THAT(Draw(test, pcl),
              ElementsAre("fill 0,0-4,4 #dfdfdf", "fill 0,0-4,4 #f2f2f2", "fill 0,0-4,4 #999999"));
}

TEST(FormGraphics, MacrosThatMultiplyOneAnotherComeToAnEnd) {
  std::string pcl = "^&f0y0X^*p+1X^&f1X";
  // Each macro runs the one before it four times, so the last would come to 4 to the 49th runs.
  // They only move the cursor: nothing is drawn, and the point is that rendering returns.
  for (int id = 1; id < 50; ++id) {
    pcl += fmt::format("^&f{}y0X^&f{}y2x2x2x2X^&f1X", id, id - 1);
  }
  GridPage test;
  EXPECT_THAT(Draw(test, pcl + "^E"), IsEmpty());
}

}  // namespace
}  // namespace quillforge::test
