/*
 * Carries out PCL commands by moving a cursor and filling rectangles at it. RunPcl starts a pass,
 * and Run takes the commands one by one and sorts them by their first two characters; a macro's
 * body goes through Run again with a Script of its own. Both passes read all the commands, and
 * DrawPclRect leaves out the rectangles that belong to the other pass. The cursor and the command
 * allowance start afresh in each pass, while macros and saved cursors stay.
 */
#include "pages/grid/pcl_interpreter.h"

#include <algorithm>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kPrefixLength = 2;
constexpr size_t kMaxSavedCursors = 10;
constexpr size_t kMaxMacros = 40;

// Macros that run one another could multiply a few bytes into years of drawing.
constexpr int kMaxCommandsInPass = 200'000;

// A rectangle no thicker than this many normal lines is a rule.
constexpr int kThickestRule = 3;

constexpr double kSolid = 1;
constexpr double kNearlySolid = 0.99;
constexpr double kPrintedShadeFactor = 0.6;
constexpr double kGreyedShadeFactor = 0.5;
constexpr double kFaintestShadeOnTint = 0.199999;

// Calls `take` with each parameter whose letter is among `letters`. Any other one, like text that
// is no parameter at all, costs the character behind it.
template <typename Take>
void ForEachParam(std::string_view parameters, std::string_view letters, Take take) {
  while (!parameters.empty()) {
    const std::optional<PclParam> param = ParsePclParam(parameters);
    if (param && IsOneOf(param->letter, letters)) {
      take(*param);
    } else if (!parameters.empty()) {
      // An unwanted parameter is already removed here and may have been the last, hence the second
      // test for emptiness. Removing a byte when nothing could be parsed keeps the loop from
      // standing still.
      parameters.remove_prefix(1);
    }
  }
}

// With position 100 and factor 2, a number of 30 leads to 160 if the parameter begins with a plus,
// and to 60 if it has no sign.
int Moved(int position, const PclParam& param, double factor) {
  const int distance = Saturate(param.number * factor);
  return IsOneOf(param.first, "+-") ? Saturate(int64_t{position} + distance) : distance;
}

}  // namespace

PclInterpreter::PclInterpreter(CPrtPage& page)
    : page_(page),
      x_factor_(static_cast<double>(page.geometry().grid_cell.width) / kCellDots.width),
      y_factor_(static_cast<double>(page.geometry().grid_cell.height) / kCellDots.height) {
  // A running macro may define others, and must not move meanwhile.
  macros_.reserve(kMaxMacros);
}

bool PclInterpreter::RunPcl(std::string_view commands, PclPass pass) {
  if (commands.size() <= kPrefixLength) return false;
  pass_ = pass;
  cursor_ = {};
  // Macros draw on this same allowance, so nesting them does not raise the total.
  commands_left_ = kMaxCommandsInPass;
  Run(commands);
  return true;
}

void PclInterpreter::Run(std::string_view commands) {
  Script script = {.commands = commands};
  while (!commands.empty() && commands_left_ > 0) {
    --commands_left_;
    // A command that cannot be used becomes empty text, which matches no prefix, and reading goes
    // on behind it.
    const std::string_view command = ReadPclCommand(commands).value_or("");
    // Macro control comes before the test for a definition, because a definition is ended by such
    // a command. Other commands within it are kept in the body and not carried out now.
    if (command.starts_with("&f")) ControlMacros(command, script);
    if (script.defining) continue;
    if (command.starts_with("*p")) MoveCursor(command.substr(kPrefixLength));
    if (command.starts_with("*c")) FillRectangle(command.substr(kPrefixLength));
  }
}

void PclInterpreter::MoveCursor(std::string_view parameters) {
  ForEachParam(parameters, "XY", [&](const PclParam& param) {
    if (param.letter == 'X') cursor_.x = Moved(cursor_.x, param, x_factor_);
    if (param.letter == 'Y') cursor_.y = Moved(cursor_.y, param, y_factor_);
  });
}

void PclInterpreter::FillRectangle(std::string_view parameters) {
  Size size;
  double shading = kSolid;
  // Parameters work in the order written, so a later P of 0 or 1 overrides a G before it. G is a
  // percentage: 20 gives a shading of 0.2.
  ForEachParam(parameters, "ABGP", [&](const PclParam& param) {
    if (param.letter == 'A') size.width = Saturate(param.number * x_factor_);
    if (param.letter == 'B') size.height = Saturate(param.number * y_factor_);
    if (param.letter == 'G') shading = param.number / 100;
    if (param.letter == 'P' && param.number == 0) shading = kSolid;
    if (param.letter == 'P' && param.number == 1) shading = 0;
  });
  const int thin = page_.geometry().thin_line;
  // A size that is missing or too small becomes a thin line, so the rectangle still shows.
  DrawPclRect({std::max(size.width, thin), std::max(size.height, thin)}, shading);
}

void PclInterpreter::ControlMacros(std::string_view command, Script& script) {
  ForEachParam(command.substr(kPrefixLength), "YXS", [&](const PclParam& param) {
    // The id holds for the parameters behind it, in this command or a later one: in "&f7y2X" the
    // first sets 7 and the second runs macro 7.
    if (param.letter == 'Y') {
      script.macro_id = Saturate(param.number);
    } else if (param.letter == 'S') {
      if (!script.defining) PclCursorStack(param.first);
    } else if (IsOneOf(param.first, "23")) {
      RunPclMacro(script.macro_id);
    } else {
      PclMacroDef(param.first, command, script);
    }
  });
}

// Saving on a full stack and restoring from an empty one are ignored, and the cursor stays where
// it is.
void PclInterpreter::PclCursorStack(char operation) {
  if (operation == '0' && saved_cursors_.size() < kMaxSavedCursors) {
    saved_cursors_.push_back(cursor_);
  } else if (operation == '1' && !saved_cursors_.empty()) {
    cursor_ = saved_cursors_.back();
    saved_cursors_.pop_back();
  }
}

void PclInterpreter::PclMacroDef(char operation, std::string_view command, Script& script) {
  if (operation == '0') {
    // `command` is a view into the script, so the body can begin right behind it, at the next
    // escape character.
    script.defining = {.id = script.macro_id, .body = {command.end(), script.commands.end()}};
    return;
  }
  if (script.defining && macros_.size() < kMaxMacros) {
    // The body takes one byte of the command that ends it, or its last command would not count.
    const std::string_view rest = script.defining->body;
    // ReadPclCommand refuses a command with nothing behind its escape character, hence the extra
    // byte. The length would be negative if one command both began and ended the definition; it
    // then becomes 0.
    const auto length = std::max<ptrdiff_t>(0, command.data() + 1 - rest.data());
    macros_.push_back({.id = script.defining->id, .body = rest.substr(0, length)});
  }
  script.defining.reset();
  script.macro_id = kNoMacro;
}

void PclInterpreter::RunPclMacro(int id) {
  // The search takes the first macro with this id, so a later definition of the same id does not
  // replace it.
  const auto macro = std::ranges::find(macros_, id, &Macro::id);
  // The flag stops a macro that runs itself, directly or through another one.
  if (macro == macros_.end() || macro->running) return;
  macro->running = true;
  Run(macro->body);
  macro->running = false;
}

void PclInterpreter::DrawPclRect(Size size, double shading) {
  const PageGeometry& geometry = page_.geometry();
  // With normal lines of 2 units, a rectangle 6 units thick is a rule and one of 7 is an area,
  // however long it is.
  const bool is_rule = std::min(size.width, size.height) <= kThickestRule * geometry.normal_line;
  if (is_rule != (pass_ == PclPass::kRules)) return;

  const int64_t left = int64_t{cursor_.x} + geometry.margin.x;
  const int64_t top = int64_t{cursor_.y} + geometry.margin.y;
  page_.target().FillRect(
      {Saturate(left), Saturate(top), Saturate(left + size.width), Saturate(top + size.height)},
      ColourOf(shading));
}

ColorRef PclInterpreter::ColourOf(double shading) const {
  const PagePalette& palette = page_.palette();
  if (shading > kNearlySolid) return palette.grid_ink();

  const PageOptions& options = page_.options();
  if (options.printing) shading *= kPrintedShadeFactor;
  if (options.greyed) shading *= kGreyedShadeFactor;
  const bool on_tint = !options.printing && palette.background() != kRgbWhite;
  // On tinted paper a shade of 20 percent stays grey, as 0.2 is just above the limit; greyed to
  // 0.1, it turns white.
  if (on_tint && shading < kFaintestShadeOnTint) shading = 0;

  // In print, 20 percent becomes 0.12 and gives level 224. A shading of 0 gives 255, which is
  // white.
  const auto level = static_cast<uint8_t>(Saturate((1 - shading) * 255));
  return Rgb(level, level, level);
}

}  // namespace quillforge
