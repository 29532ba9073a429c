// Draws a grid form's graphics: the part of the PCL 5 printer language that moves a cursor, fills
// rectangles and keeps macros.
//
// An object serves one page and remembers its macros and saved cursors from one pass to the next.
// It borrows the page and the commands.

#pragma once

#include <string_view>
#include <vector>

#include "pages/grid/pcl_reader.h"
#include "pages/prt_page.h"

namespace quillforge {

// Areas are drawn in a pass of their own, so that no shading hides a rule.
enum class PclPass { kAreas, kRules };

class PclInterpreter {
 public:
  explicit PclInterpreter(CPrtPage& page);

  // False when the commands are too short to hold anything.
  bool RunPcl(std::string_view commands, PclPass pass);

 private:
  static constexpr int kNoMacro = -1;

  struct Macro {
    int id = kNoMacro;
    std::string_view body;
    bool running = false;
  };

  // The page's commands or a macro's body, while it is being carried out.
  struct Script {
    std::string_view commands;
    int macro_id = kNoMacro;
    // Set within a definition. Its body reaches to the end of the commands until it is ended.
    std::optional<Macro> defining;
  };

  void Run(std::string_view commands);
  void MoveCursor(std::string_view parameters);
  void FillRectangle(std::string_view parameters);
  void ControlMacros(std::string_view command, Script& script);

  void PclCursorStack(char operation);
  void PclMacroDef(char operation, std::string_view command, Script& script);
  void RunPclMacro(int id);
  // At the cursor; `shading` is the fraction of black.
  void DrawPclRect(Size size, double shading);
  ColorRef ColourOf(double shading) const;

  CPrtPage& page_;
  const double x_factor_;  // device units for each dot
  const double y_factor_;

  PclPass pass_ = PclPass::kAreas;
  int commands_left_ = 0;
  Point cursor_;
  std::vector<Point> saved_cursors_;
  std::vector<Macro> macros_;
};

}  // namespace quillforge
