// The two-dimensional barcodes of a macro's own text.

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings.h"
#include "pages/macros/macro_table.h"

namespace quillforge {
namespace {

// These two stand in when the macro gives no positive size or module count.
constexpr int kUsualSide = 240;
constexpr int kUsualModules = 12;
// Text shorter than this is taken whole, since substr stops at the end of the string. The same
// holds for the longest caption.
constexpr size_t kShortText = 4;
constexpr size_t kLongestCaption = 2048;

// The last digit of parameter C says which editions get a Data Matrix symbol.
bool ServesEdition(int filter, int product_code) {
  const Edition edition = EditionOf(product_code);
  // Filter 1 covers the editions of 3 and 4 together; 0 and 5 to 9 exclude no edition.
  switch (filter) {
    case 1:
      return edition == Edition::kProfessional || edition == Edition::kOnline;
    case 2:
      return edition == Edition::kConsumer;
    case 3:
      return edition == Edition::kProfessional;
    case 4:
      return edition == Edition::kOnline;
    default:
      return true;
  }
}

// The macro's own font counts only from tax year 2024 on, and only if it names one; otherwise the
// caption is in H10.
void DrawCaption(const Macro& macro, std::string_view caption, Point at, double degrees) {
  const bool own_font = g_iTaxYear >= 2024 && !macro.font.empty();
  macro.page.DrawFontText({.at = at,
                           .text = caption,
                           .font = own_font ? macro.font : "H10",
                           .degrees = degrees,
                           .justify = Justification::kLeft});
}

// Parameter B of 10 and above encodes the whole text, and its last digit asks for a caption.
void DrawDataMatrix(const Macro& macro, std::string_view text) {
  // The tens turn the symbol and the last digit filters: 12 gives a turned symbol for the consumer
  // edition alone, 3 an upright one for the professional edition.
  const int options = macro.parameters.c;
  const bool turned = options >= 10;
  // An excluded edition gets neither the symbol nor its caption.
  if (!ServesEdition(options % 10, macro.page.GetProductCode())) return;
  const int side = PositiveOr(macro.size, kUsualSide);
  const int b = macro.parameters.b;
  macro.page.DatamatrixBarcode({.x = macro.x,
                                .y = macro.y,
                                .width = side,
                                .data = b >= 10 ? text : text.substr(0, kShortText),
                                .modules = PositiveOr(macro.parameters.a, kUsualModules),
                                .turned = turned});
  if (b % 10 <= 0) return;
  // The caption is cut from the full text, not from what was encoded. With B of 2 the symbol holds
  // four characters and the caption up to 2048; with 11 the symbol holds everything and the
  // caption four.
  const std::string_view caption = text.substr(0, b % 10 == 1 ? kShortText : kLongestCaption);
  if (turned) {
    DrawCaption(macro, caption, {macro.x + 160, macro.y - 320}, 90);
  } else {
    // The upright caption begins 80 past the symbol, so it moves with the side: 320 from the
    // anchor for the usual 240. The turned one has fixed offsets.
    DrawCaption(macro, caption, {macro.x + side + 80, macro.y - 80}, 0);
  }
}

void DrawOwnText(const Macro& macro) { DrawDataMatrix(macro, macro.text); }

// One token of the text for each page of the form, the last one for the pages beyond.
void DrawPageToken(const Macro& macro) {
  const int page_number = macro.page.position().page_number;
  const std::vector<std::string_view> tokens = macro.ListItems();
  // Both checks protect the index below, which would otherwise fall before the first token.
  if (page_number < 1 || tokens.empty()) return;
  // With three tokens, page 2 takes the second, and page 5 is held to the third.
  DrawDataMatrix(macro, tokens[std::min<size_t>(page_number, tokens.size()) - 1]);
}

// Draws nothing itself; it hands the text to DrawRememberedText through the page's macro state, so
// it has to run first. An empty text leaves the earlier one in place.
void RememberText(const Macro& macro) {
  if (!macro.text.empty()) macro.page.macro_state().barcode_text = macro.text;
}

void DrawRememberedText(const Macro& macro) {
  // A copy of its own, so that the view passed on stays valid throughout the drawing.
  const std::string text = macro.page.macro_state().barcode_text;
  DrawDataMatrix(macro, text);
}

// Encodes all the text, with no edition filter, turning or caption. The size decides the side,
// then ten times B, then the usual side: B of 30 gives 300.
void DrawWholeText(const Macro& macro) {
  const int side = PositiveOr(macro.size, PositiveOr(macro.parameters.b * 10, kUsualSide));
  macro.page.DatamatrixBarcode({.x = macro.x,
                                .y = macro.y,
                                .width = side,
                                .data = macro.text,
                                .modules = PositiveOr(macro.parameters.a, kUsualModules)});
}

// Parameters A and B count in tens, so A of 200 means a width of 2000, but a positive size
// overrides A. PDF417Barcode draws nothing for a return without federal barcode data.
void DrawPdf417(const Macro& macro) {
  macro.page.PDF417Barcode(
      {.x = macro.x,
       .y = macro.y,
       .width = PositiveOr(macro.size, PositiveOr(macro.parameters.a * 10, 3070)),
       .height = PositiveOr(macro.parameters.b * 10, 1500),
       .data = macro.text});
}

// Always turned; parameter C of 10 and above asks for a caption, of 20 and above for a short one.
void DrawTurnedCode(const Macro& macro) {
  const int options = macro.parameters.c;
  if (!ServesEdition(options % 10, macro.page.GetProductCode())) return;
  // B shifts the symbol down, and the caption below uses the same y to stay beside it.
  const int y = macro.y + macro.parameters.b;
  macro.page.DatamatrixBarcode({.x = macro.x,
                                .y = y,
                                .width = PositiveOr(macro.size, kUsualSide),
                                .data = macro.text.substr(0, kShortText),
                                .modules = PositiveOr(macro.parameters.a, kUsualModules),
                                .turned = true});
  if (options < 10) return;
  // C of 13 writes up to 2048 characters and C of 23 only four, both for the professional edition;
  // the symbol holds four either way.
  const size_t longest = options >= 20 ? kShortText : kLongestCaption;
  DrawCaption(macro, macro.text.substr(0, longest), {macro.x + 160, y - 320}, 90);
}

// B is the side itself here, not a tenth of it as in DrawWholeText. A negative A becomes 0 and no
// usual module count replaces it.
void DrawQrCode(const Macro& macro) {
  macro.page.QRCodeBarcode({.x = macro.x,
                            .y = macro.y,
                            .width = PositiveOr(macro.size, PositiveOr(macro.parameters.b, 600)),
                            .data = macro.text,
                            .modules = std::max(macro.parameters.a, 0)});
}

}  // namespace

void AddBarcodes(MacroTable& table) {
  table.Add(1250, DrawOwnText);
  table.Add(1251, DrawPageToken);
  table.Add(1252, RememberText);
  table.Add(1253, DrawRememberedText);
  table.Add(1254, DrawWholeText);
  table.Add(1255, DrawPdf417);
  table.Add(1256, DrawTurnedCode);
  table.Add(1260, DrawQrCode);
}

}  // namespace quillforge
