// Fonts and text.

#include "platform/pdf/document_state.h"

namespace quillforge {
namespace {

using enum PdfErrorCode;
using pdf::OptionList;
using pdf::Require;

// The highest "textrendering" that set_text_option accepts. The underline follows it: stroked for
// 1, filled for 0.
constexpr int kOutlined = 1;

// In font sizes, and the same for every face so that one line can run under mixed text.
constexpr double kUnderlineDepth = 0.125;
constexpr double kUnderlineThickness = 0.05;

// Load is called at each use and not in load_font, so an unreadable file shows up as kBadFont from
// stringwidth or fit_textline.
pdf::Font& LoadedFont(std::vector<pdf::Font>& fonts, int handle, const char* operation) {
  pdf::Font& font = pdf::Lookup(fonts, handle, operation);
  if (!font.Load()) throw PdfError(kBadFont, operation, "cannot read font '" + font.name() + "'");
  return font;
}

}  // namespace

// A face that is not found gives -1 and no exception; the caller has to check for it. Otherwise
// the handle is the index of a new entry, even if the same face was loaded before.
int PdfDocument::load_font(std::string_view face, std::string_view encoding,
                           std::string_view options) {
  state_->RequireDocument(__func__);
  Require(encoding == "winansi", kBadArgument, __func__, "unknown encoding");
  const OptionList list(__func__, options, {"embedding"});
  // The "embedding" option can ask for more embedding but not for less: a tagged document and a
  // face outside the core fonts embed even when it is false.
  const bool embedded = list.Flag("embedding").value_or(false) || state_->contents.structure ||
                        !pdf::IsCoreFont(face);

  std::optional<FontFile> file = state_->font_finder.Find(face);
  if (!file) return -1;
  state_->contents.fonts.emplace_back(face, *std::move(file), embedded);
  return static_cast<int>(state_->contents.fonts.size()) - 1;
}

void PdfDocument::setfont(int font, double size) {
  state_->RequireDocument(__func__);
  // Called only for its check of the handle; the font file is not read here.
  pdf::Lookup(state_->contents.fonts, font, __func__);
  state_->graphics.font = font;
  state_->graphics.font_size = size;
}

// An option that is not given keeps its current value.
void PdfDocument::set_text_option(std::string_view options) {
  state_->RequireDocument(__func__);
  const OptionList list(__func__, options, {"underline", "charspacing", "textrendering"});
  pdf::GraphicsState& now = state_->graphics;
  now.underline = list.Flag("underline").value_or(now.underline);
  now.character_spacing = list.Number("charspacing").value_or(now.character_spacing);
  now.text_rendering = list.Integer("textrendering", 0, kOutlined).value_or(now.text_rendering);
}

double PdfDocument::get_option(std::string_view name, std::string_view options) const {
  Require(name == "underline", kBadArgument, __func__, "unknown option");
  pdf::RequireNoOptions(__func__, options);
  return state_->graphics.underline ? 1 : 0;
}

// Font and size come from the caller, but the character spacing is the current one.
double PdfDocument::stringwidth(std::string_view text, int font, double size) {
  state_->RequireDocument(__func__);
  const pdf::Font& loaded = LoadedFont(state_->contents.fonts, font, __func__);
  return loaded.Width(loaded.Encode(text), size, state_->graphics.character_spacing);
}

void PdfDocument::fit_textline(std::string_view text, double x, double y,
                               std::string_view options) {
  state_->RequirePage(__func__);
  const pdf::GraphicsState& now = state_->graphics;
  Require(now.font != pdf::kNoFont, kWrongState, __func__, "no current font");
  pdf::Font& font = LoadedFont(state_->contents.fonts, now.font, __func__);
  const OptionList list(__func__, options, {"tag"});
  const std::string encoded = font.Encode(text);
  // Leaves before anything is marked, so empty text uses up no content id and makes no item. It
  // also keeps a font from reaching a page without a used character, which MakeFont depends on.
  if (encoded.empty()) return;

  state_->MarkContent(list, __func__);
  // The characters recorded here decide what the subset, the widths and the Unicode map of an
  // embedded font contain.
  font.MarkUsed(encoded);
  state_->canvas->ShowText(now, encoded, {x, y});
  if (now.underline) {
    pdf::Path line;
    // At size 12 and y = 700 the line is placed at 700 - 0.125 * 12 = 698.5 and is 0.6 thick. Its
    // width counts character spacing, as stringwidth does.
    line.AddRectangle(now.frame, {x, y - kUnderlineDepth * now.font_size},
                      font.Width(encoded, now.font_size, now.character_spacing),
                      kUnderlineThickness * now.font_size);
    if (now.text_rendering == kOutlined) {
      state_->canvas->Stroke(now, line);
    } else {
      state_->canvas->Fill(now, line);
    }
  }
}

}  // namespace quillforge
