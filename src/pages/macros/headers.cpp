// The heads of forms: Quebec's schedule tabs and title bands, and a corporation's identification.

#include <fmt/format.h>

#include <string>

#include "pages/macros/box_style.h"
#include "pages/macros/macro_numbers.h"
#include "pages/macros/macro_table.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using enum Justification;

// --- Schedule tabs, whose lettering grows with their size. The macro's text names the schedule ---

constexpr Bilingual kScheduleInCapitals = {"SCHEDULE", "ANNEXE"};
constexpr int kTabHeight = 500;

// Turns lengths measured on a design into lengths on the page. Fonts go through the same
// conversion and so get whole sizes: for a tab of the default height the factor is 0.5 * 300 / 311
// = 0.482, so 753 becomes 363 and 66.4 points become 32.
class TabScale {
 public:
  explicit TabScale(double factor) : factor_(factor) {}

  int operator()(double length) const { return Saturate(factor_ * length); }
  std::string Font(std::string_view face, double points) const {
    return fmt::format("{}{}", face, (*this)(points));
  }

 private:
  double factor_;
};

// Answers the scale that belongs to the height just drawn, so lettering placed with it follows the
// picture. That lettering lies on the picture and has to be written after it.
TabScale DrawTabPicture(const Macro& macro, std::string_view graphic) {
  const int height = PositiveOr(macro.size, kTabHeight);
  macro.DrawGraphic(graphic, macro.at(), height, macro.anchor());
  return TabScale(height / 1000.0 * 300 / 311);
}

// Parameter A is the year that the tab shows.
void DrawScheduleTab(const Macro& macro) {
  const TabScale scaled = DrawTabPicture(macro, "/Q7_ANNEX");
  const std::string small_font = scaled.Font("HB", 20.7);
  // The English word is longer and starts 60 further left. This shift does not grow with the tab.
  const int longer_word = macro.page.GetLanguage() == Language::kFrench ? 0 : 60;
  macro.Write(macro.InPageLanguage(kScheduleInCapitals),
              {macro.x + scaled(299) - longer_word, macro.y - scaled(753)},
              {small_font, kLeft, kWhite});
  macro.Write(macro.text, {macro.x + scaled(2125), macro.y - scaled(388)},
              {scaled.Font("NB", 66.4)});
  if (macro.parameters.a <= 0) return;
  macro.Write(fmt::format("{:4}", macro.parameters.a),
              {macro.x + scaled(2125), macro.y - scaled(62)}, {small_font, kLeft, kWhite});
}

void DrawPartnershipTab(const Macro& macro) {
  const TabScale scaled = DrawTabPicture(macro, "/TP600_ANNEX");
  macro.Write(macro.InPageLanguage(kScheduleInCapitals),
              {macro.x + scaled(50), macro.y - scaled(753)},
              {scaled.Font("HB", 17), kLeft, kWhite});
  macro.Write(macro.text, {macro.x + scaled(1215), macro.y - scaled(1)},
              {scaled.Font("NB", 101.6)});
}

// The badge is a square that rises from the anchor, filled before it is lettered. Its factor is 1
// at the default size, unlike that of the tabs; a size of 1000 doubles it, which sets the word in
// HB12 and the macro's text in HB50.
void DrawScheduleBadge(const Macro& macro) {
  const int side = PositiveOr(macro.size, kTabHeight);
  const double factor = static_cast<double>(side) / kTabHeight;
  const TabScale scaled(factor);
  macro.page.FillRect({macro.x, macro.y, side, side}, kBadgeTint);
  macro.Write(macro.InPageLanguage(kScheduleInCapitals),
              {macro.x + side / 2, Saturate(macro.y - factor * 380)},
              {scaled.Font("HB", 6), kCentre, kBadgeInk});
  macro.Write(macro.text, {Saturate(macro.x + factor * 260), Saturate(macro.y - factor * 60)},
              {scaled.Font("HB", 25), kCentre, kBadgeInk});
}

// --- Quebec's title bands, which hang from the anchor and reach the page's right edge ---

constexpr Bilingual kReturnTitle = {"Income Tax Return", "Déclaration de revenus"_cp1252};

// In this year alone a band ends in a solid panel with white lettering.
constexpr int kSolidPanelYear = 2001;

int PageWidth(const Macro& macro) { return macro.page.geometry().page.width; }

std::string ShortFormYear(const Macro& macro) {
  return fmt::to_string(macro.page.form_year()).substr(0, 4);
}

// Answers the colour of the panel's lettering.
ColourIndex DrawTitleBand(const Macro& macro, Size panel, ColourIndex colour) {
  const bool solid = macro.page.GetTaxYear() == kSolidPanelYear;
  const int right = PageWidth(macro);
  // The panel hangs from the anchor, and the heavy line runs along its foot in every year, also
  // when no panel is filled.
  const int bottom = macro.y + panel.height;
  if (solid) {
    DrawBackground(macro.page, {right - panel.width, bottom, panel.width, panel.height}, colour);
  }
  macro.page.DrawHLine({macro.x, bottom, right - macro.x}, Pen::kHeavy, colour);
  macro.Write("Revenu", {macro.x + 100, macro.y + 150}, {"HIB12", kLeft, kNavy});
  macro.DrawGraphic("/Q3", {macro.x + 450, macro.y + 450}, 280);
  // White suits only the solid panel, so callers use this ink for what stands there and the band's
  // own colour for the words beside it.
  return solid ? kWhite : colour;
}

struct ReturnTitle {
  int number;
  ColourIndex colour;
  Bilingual system;
};

constexpr ReturnTitle kReturnTitles[] = {
    {1521, kQuebecInk, {"General tax system", "Régime d'imposition général"_cp1252}},
    {1522, kRoyalBlue, {"Simplified tax system", "Régime d'imposition simplifié"_cp1252}},
};

// The band goes first, as a solid panel would cover the year. The titles are centred on the whole
// page, but the year on a point 610 from the right edge, near the middle of the panel, which is
// 1200 wide.
void DrawReturnTitle(const Macro& macro, const ReturnTitle& row) {
  constexpr Size kPanel = {1200, 550};
  const ColourIndex panel_ink = DrawTitleBand(macro, kPanel, row.colour);
  const int right = PageWidth(macro);
  macro.Write(macro.InPageLanguage(kReturnTitle), {right / 2, macro.y + 250},
              {"HB18", kCentre, row.colour});
  macro.Write(macro.InPageLanguage(row.system), {right / 2, macro.y + 440},
              {"HB12", kCentre, row.colour});
  macro.Write(fmt::to_string(macro.page.GetTaxYear()),
              {right - kPanel.width / 2 - 10, macro.y + 420}, {"RB32", kCentre, panel_ink});
}

// The macro's text names the schedule. The panel's design has changed several times.
void DrawScheduleTitle(const Macro& macro) {
  constexpr Size kPanel = {600, 700};
  const ColourIndex ink = DrawTitleBand(macro, kPanel, kQuebecInk);
  const auto write = [&](std::string_view words, int from_right, int down, std::string_view font,
                         Justification justify) {
    macro.Write(words, {PageWidth(macro) - from_right, macro.y + down}, {font, justify, ink});
  };
  const int year = macro.page.GetTaxYear();
  const std::string form_year = fmt::to_string(macro.page.form_year());
  const std::string_view schedule = macro.InPageLanguage({"Schedule", "Annexe"});
  // Ends 650 from the right edge, clear of the panel's 600, so it keeps kQuebecInk even when the
  // panel's ink is white.
  const auto write_schedule_beside = [&] {
    macro.Write(schedule, {PageWidth(macro) - 650, macro.y + 150}, {"HB11", kRight, kQuebecInk});
  };
  // Reaches from 740 to 40 from the right edge, so its middle is at 390, where the branches that
  // draw it centre the schedule's name.
  const auto draw_frame = [&] {
    macro.page.DrawBox({PageWidth(macro) - 740, macro.y + 560, 700, 500}, Pen::kMedium, ink,
                       kTransparent);
  };

  constexpr int kFootLine = kPanel.height - 40;
  // The tests run from early to late and each relies on those before it: the one for 2004 is
  // reached by 2003 and 2004 alone. They go by the tax year, while the year printed is the form's.
  if (year < kSolidPanelYear) {
    write(macro.text, 390, 490, "HB36", kCentre);
    write_schedule_beside();
    write(form_year, 40, kFootLine, "HB10", kRight);
    draw_frame();
  } else if (year == kSolidPanelYear) {
    write(macro.text, kPanel.width / 2 + 10, 420, "HB36", kCentre);
    write_schedule_beside();
    write(form_year, 40, kFootLine, "HB10", kRight);
  } else if (year == 2002) {
    write(macro.text, kPanel.width + 10, 475, "HB36", kLeft);
    write_schedule_beside();
    write(form_year, kPanel.width, kFootLine, "HB12", kLeft);
  } else if (year <= 2004) {
    write(macro.text, 390, 530, "HB36", kCentre);
    // With form year 2003 and the text B, an English page reads "2003 - Schedule B - D".
    write(fmt::format("{} - {} {} - D", form_year, schedule, macro.text), 40, kFootLine, "HB8",
          kRight);
    draw_frame();
  } else {
    write(macro.text, 390, 530, "RB36", kCentre);
    write(fmt::format("{} {} - D", schedule, macro.text), 740, kFootLine, "HB8", kLeft);
    write(ShortFormYear(macro), 740, 150, "HB8", kLeft);
  }
}

// The box for the number has its place on the page, whatever the anchor's x.
void DrawAuthorisationTitle(const Macro& macro) {
  const auto [x, y] = macro.at();
  macro.Write("Revenu", {x + 600, y + 150}, {"HIB10", kLeft, kNavy});
  macro.DrawGraphic("/Q3", {x + 850, y + 410}, 225);
  macro.Write(ShortFormYear(macro), {x + 6100, y + 450}, {"HB24", kRight});
  macro.Write(macro.InPageLanguage({"Authorization", "Numéro"_cp1252}), {x + 6200, y + 283},
              {"R10"});
  macro.Write(macro.InPageLanguage({"number :-", "d'autorisation :-"}), {x + 6200, y + 450},
              {"R10"});
  // Only the x is fixed. The box still moves with the anchor's y, and its foot is level with the
  // caption's second line.
  DrawBackground(macro.page, {7150, y + 450, 720, 150}, kWhite);
}

// The anchor's x is the margin on both sides.
void DrawSolidReturnTitle(const Macro& macro) {
  const auto [x, y] = macro.at();
  const int width = PageWidth(macro);
  // A box is given by its bottom, so this band reaches from the anchor to 750 below it. It is
  // drawn first because the white lettering and the picture lie on it.
  DrawBackground(macro.page, {x, y + 750, width - 2 * x, 750}, kQuebecInk);
  macro.Write("Revenu", {x + 200, y + 260}, {"HIB12", kLeft, kWhite});
  macro.DrawGraphic("/Q5", {x + 510, y + 600}, 280);
  macro.Write(macro.InPageLanguage(kReturnTitle), {width / 2, y + 450}, {"HB18", kCentre, kWhite});
  macro.Write(fmt::to_string(macro.page.GetTaxYear()), {width - x - 150, y + 580},
              {"RB32", kRight, kWhite});
  macro.Write(macro.InPageLanguage({"TP-1.D-V", "TP-1.D"}), {width - x - 150, y + 700},
              {"HB8", kRight, kWhite});
}

// --- The frame with a corporation's name, number and year-end ---

struct IdentificationCell {
  Bilingual caption;
  int caption_x;
  // The number of the macro that draws the field. It may be registered elsewhere, as
  // kLabelledDateMacro is among the date boxes.
  int field_macro;
  int field_x;
  int field_width;
};

constexpr IdentificationCell kIdentificationCells[] = {
    {{"Corporation's name", "Raison sociale"}, 65, kPlainBoxMacro, 105, 4800},
    {{"Business Number", "Numéro d'entreprise"_cp1252}, 5060, kPlainBoxMacro, 5100, 1300},
    {{"Taxation year-end", "Fin de l'année d'imposition"_cp1252},
     6560,
     kLabelledDateMacro,
     6900,
     1600},
};

void DrawCorporationHeader(const Macro& macro) {
  // The frame's foot is 40 below the anchor and its top 360 above, which takes in the captions at
  // 240 above and the fields at the anchor's height.
  const Box frame = {macro.x + 5, macro.y + 40, PageWidth(macro) - 10, 400};
  macro.page.DrawBox(frame, Pen::kThin, kBlack, kTransparent);
  for (const int offset : {5000, 6500}) {
    macro.page.DrawVLine({macro.x + offset, frame.bottom, frame.height}, Pen::kThin, kBlack);
  }
  for (const IdentificationCell& cell : kIdentificationCells) {
    macro.Write(macro.InPageLanguage(cell.caption), {macro.x + cell.caption_x, macro.y - 240},
                {"H7"});
  }
  for (const IdentificationCell& cell : kIdentificationCells) {
    // Text, colour and size are set here, so the field takes none of them from the header. Draw
    // then runs the macro that the cell names, which for the year-end is a date with words above
    // its groups.
    Macro field = macro.As(cell.field_macro, {macro.x + cell.field_x, macro.y});
    field.text = {};
    field.colour = kWhite;
    field.size = cell.field_width;
    field.Draw();
  }
}

}  // namespace

void AddHeaders(MacroTable& table) {
  table.Add(240, DrawScheduleTab);
  table.Add(244, DrawPartnershipTab);
  table.Add(255, DrawScheduleBadge);
  table.Add(1200, DrawCorporationHeader);
  table.Add(1506, DrawScheduleTitle);
  table.Add(kReturnTitles, DrawReturnTitle);
  table.Add(1552, DrawAuthorisationTitle);
  table.Add(1583, DrawSolidReturnTitle);
}

}  // namespace quillforge
