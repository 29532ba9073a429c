// Whether a Quebec slip is amended, cancelled or temporary: the macros that tell the page, and
// those that show it.

#include "pages/macros/line_amounts.h"
#include "pages/macros/macro_table.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

// A layout may give any other number, which has no word.
enum Status : int {
  kUnmarked = 0,
  kAmended = 1,
  kCancelled = 2,
  kTemporary = 3,
  kAmendedTemporary = 4,
  kCancelledTemporary = 5,
};

std::string_view WordOf(int status) {
  constexpr std::string_view kWords[] = {"",
                                         "MODIFIÉ"_cp1252,
                                         "ANNULÉ"_cp1252,
                                         "TEMPORAIRE",
                                         "MODIFIÉ Temporaire"_cp1252,
                                         "ANNULÉ Temporaire"_cp1252};
  return status >= 0 && status < std::ssize(kWords) ? kWords[status] : "";
}

bool IsAmended(int status) { return status == kAmended || status == kAmendedTemporary; }

// Parameter C is a status of its own, or asks for the page's: as it is, or made temporary.
int StatusOf(const Macro& macro) {
  const int of_page = macro.page.macro_state().document_status;
  if (macro.parameters.c == kUnmarked) return of_page;
  if (macro.parameters.c != kTemporary) return macro.parameters.c;
  if (IsAmended(of_page)) return kAmendedTemporary;
  return of_page == kCancelled || of_page == kCancelledTemporary ? kCancelledTemporary : kTemporary;
}

// Parameter B is the width of the outline.
void DrawStatusWord(const Macro& macro) {
  TurnedItem word = macro.TurnedOwnText("HB20", kRgbMaroon);
  if (word.text.empty()) word.text = WordOf(StatusOf(macro));
  macro.page.DrawOutlinedText(word, PositiveOr(macro.parameters.b, 15));
}

// An amended slip names the one that it replaces. Until 2009 the anchor was the box's right end.
void DrawLastSlipNumber(const Macro& macro) {
  if (!IsAmended(StatusOf(macro))) return;
  constexpr int kWidth = 1000;
  const bool ends_at_anchor = macro.page.GetTaxYear() < 2010;
  macro.Write(macro.text.empty() ? "N° du dernier relevé transmis"_cp1252 : macro.text,
              {macro.x - (ends_at_anchor ? kWidth : 0), macro.y - 175}, {macro.FontOr("H7")});

  Macro box = macro;
  box.text = {};
  box.colour = kShade;
  box.size = PositiveOr(macro.size, kWidth);
  box.parameters = {};
  DrawLineAmountBox(box, {.layout = ends_at_anchor ? LineLayout::kWide : LineLayout::kPlain,
                          .style = BoxStyle::kLeftEdge | BoxStyle::kBottomEdge});
}

void SetDocStatus(const Macro& macro, int status) {
  macro.page.macro_state().document_status = status;
}

void SetCheckedStatus(const Macro& macro) {
  const int status = macro.parameters.a != 0 ? macro.parameters.a : macro.parameters.c;
  SetDocStatus(macro, status > kCancelledTemporary ? kUnmarked : status);
}

}  // namespace

void AddDocumentStatus(MacroTable& table) {
  table.Add(321, DrawStatusWord);
  table.Add(322, DrawLastSlipNumber);
  table.Add(323, SetCheckedStatus);
  table.Add(325, [](const Macro& macro) { SetDocStatus(macro, macro.parameters.a); });
}

}  // namespace quillforge
