// The logos of governments and of the product, and pictures that a macro's text names. The macro's
// size is the height, and its justification the anchor.

#include "foundation/settings.h"
#include "pages/macros/macro_table.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

struct Logo {
  int number;
  int height;
  std::string_view graphic;
  std::string_view french_graphic;  // empty when both languages share one
};

// The height serves when the call has no positive size. Logos with words beside them or a choice
// to make, such as 206, are entered by AddLogos with their own functions, and repeating such a
// number here would make the table throw.
constexpr Logo kLogos[] = {
    {202, 350, "/N2", "/N2F"},
    {203, 420, "/P1", "/P2"},
    {204, 260, "/N3"},
    {205, 200, "/N1"},
    {207, 500, "/M1"},
    {209, 320, "/AL"},
    {210, 300, "/B1"},
    {211, 380, "/YU"},
    {212, 550, "/W1", "/W2"},
    {213, 333, "/QE"},
    {214, 160, "/EX"},
    {216, 200, "/FD"},
    {217, 250, "/QU"},
    {218, 320, "/NU"},
    {219, 333, "/FE"},
    {221, 220, "/DN", "/DI"},
    {225, 333, "/EO"},
    {226, 300, "/B1_05"},
    {227, 380, "/YU_05"},
    {229, 500, "/NU_05"},
    {230, 500, "/N3_05"},
    {231, 420, "/N1_05"},
    {232, 500, "/M2"},
    {234, 300, "/B1_06"},
    {235, 500, "/M2_06"},
    {236, 566, "/N2_06", "/N2F_06"},
    {237, 465, "/O4"},
    {238, 407, "/AL2"},
    {239, 413, "/N6"},
    {241, 407, "/AL4"},
    {242, 280, "/AL5"},
    {245, 300, "/DATAMATRIX_BIG"},
    {247, 410, "/CRA_PAPERLESS_E", "/CRA_PAPERLESS_F"},
    {248, 420, "/SA_01E", "/SA_01F"},
    {249, 390, "/CRA_MAIL_BW_E", "/CRA_MAIL_BW_F"},
    {250, 200, "/ICON_WRITE"},
    {251, 200, "/ICON_DEPOSIT_E", "/ICON_DEPOSIT_F"},
    {252, 380, "/YUKON"},
    {253, 465, "/O5"},
    {254, 149, "/COAT"},
    {256, 566, "/N2_BW", "/N2F_BW"},
    {257, 420, "/P1_BW", "/P2_BW"},
    {258, 550, "/W1_BW", "/W2_BW"},
    {324, 500, "COVER_PAGE"},
    {326, 703, "/Q6"},
    {327, 457, "/Q7"},
    {330, 703, "/Q6_BW"},
};

void DrawPicture(const Macro& macro, int height, std::string_view graphic,
                 std::string_view french_graphic = {}) {
  // A row without a French picture uses the same one for both languages: row 202 draws /N2 or
  // /N2F, while row 204 draws /N3 in either.
  const Bilingual names = {graphic, french_graphic.empty() ? graphic : french_graphic};
  macro.DrawGraphic(macro.InPageLanguage(names), macro.at(), PositiveOr(macro.size, height),
                    macro.anchor());
}

void DrawLogo(const Macro& macro, const Logo& row) {
  DrawPicture(macro, row.height, row.graphic, row.french_graphic);
}

void DrawPictureFile(const Macro& macro, std::string_view name, ImageSource source) {
  constexpr size_t kMaxFileName = 259;
  macro.page.DrawImage({.x = macro.x,
                        .y = macro.y,
                        .name = name.substr(0, kMaxFileName),
                        .height = PositiveOr(macro.size, 500),
                        .anchor = macro.anchor(),
                        .source = source});
}

void DrawNamedGraphic(const Macro& macro) {
  constexpr size_t kMaxGraphicName = 255;
  DrawPicture(macro, 230, macro.text.substr(0, kMaxGraphicName));
}

void DrawNamedFile(const Macro& macro) { DrawPictureFile(macro, macro.text, macro.file_source); }

// --- Logos with words beside them ---

void DrawRevenuQuebec(const Macro& macro) {
  // The picture stands 240 to the right of the anchor, and the word begins at the anchor's x, 270
  // above it. Only the picture follows the macro's size; the offsets are fixed.
  macro.DrawGraphic("/Q3", {macro.x + 240, macro.y}, PositiveOr(macro.size, 250), macro.anchor());
  macro.Write("Revenu", {macro.x, macro.y - 270}, {.font = "HBI10", .colour = kNavy});
}

void DrawOntario(const Macro& macro) {
  DrawPicture(macro, 400, "/TR");
  macro.Write("Ontario", {macro.x + 420, macro.y - 140}, {.font = "HB14", .colour = kNavy});
}

constexpr Logo kSaskatchewanLogos[] = {{208, 420, "/SA"}, {228, 420, "/SA_05"}};

// The two lines of words have baselines 330 and 220 above the anchor and start 400 to its right,
// whatever the picture's size.
void DrawSaskatchewan(const Macro& macro, const Logo& row) {
  DrawLogo(macro, row);
  macro.Write(macro.InPageLanguage({"Government of", "Gouvernement de"}),
              {macro.x + 400, macro.y - 330}, {"HB8"});
  macro.Write(macro.InPageLanguage({"Saskatchewan", "la Saskatchewan"}),
              {macro.x + 400, macro.y - 220}, {"HB8"});
}

// The extra width is additional room that DrawBilingualAgencyHeader leaves before the second name,
// for the longer name of earlier years.
struct AgencyName {
  Bilingual first_line;
  Bilingual second_line;
  int extra_width;
};

AgencyName FederalAgencyName(const Macro& macro) {
  constexpr int kRenamedIn = 2006;
  // The page's own tax year decides, so a 2005 return keeps the old name and 2006 is the first
  // with the new.
  if (macro.page.GetTaxYear() >= kRenamedIn) {
    return {{"Canada Revenue", "Agence du revenu"}, {"Agency", "du Canada"}, 0};
  }
  return {{"Canada Customs", "Agence des douanes"},
          {"and Revenue Agency", "et du revenu du Canada"},
          150};
}

// Takes the language as an argument, not from the page, because the bilingual header writes the
// name a second time in the other language.
void WriteAgencyName(const Macro& macro, Language language, int offset) {
  const AgencyName name = FederalAgencyName(macro);
  macro.Write(name.first_line.In(language), {macro.x + offset, macro.y - 100}, {"H7"});
  macro.Write(name.second_line.In(language), {macro.x + offset, macro.y}, {"H7"});
}

void DrawAgencyLogo(const Macro& macro) {
  DrawPicture(macro, 200, "/FD");
  WriteAgencyName(macro, macro.page.GetLanguage(), 500);
}

// As the head of a form it has one size and one anchor.
void DrawAgencyHeader(const Macro& macro) {
  // A size of 0 makes DrawPicture fall back to its height of 200. The change is made on a copy, so
  // the caller's macro keeps its own size and justification.
  Macro header = macro;
  header.size = 0;
  header.justify = Justification::kLeft;
  DrawAgencyLogo(header);
}

void DrawBilingualAgencyHeader(const Macro& macro) {
  DrawAgencyHeader(macro);
  const bool french = macro.page.GetLanguage() == Language::kFrench;
  // The header has already written the name in the page's language at offset 500. The other name
  // begins at 1350 on an English page from 2006 on, and at 1470 + 150 = 1620 on a French page of
  // an earlier year.
  WriteAgencyName(macro, french ? Language::kEnglish : Language::kFrench,
                  FederalAgencyName(macro).extra_width + (french ? 1470 : 1350));
}

// --- Logos that depend on the product, the year, the target or parameter C ---

void DrawPreparerLogo(const Macro& macro) {
  // Editions other than these two draw nothing.
  if (macro.IsEditionAmong({Edition::kProfessional})) {
    DrawPictureFile(macro, macro.page.GetLogoFile(), ImageSource::kFileOrMemory);
  } else if (macro.IsEditionAmong({Edition::kConsumer})) {
    DrawPicture(macro, 500, "/VQ");
  }
}

void DrawPoweredBy(const Macro& macro) {
  // With C at 2 the picture stands alone; any other value adds the words, which end at the anchor.
  if (macro.parameters.c == 2) return DrawPicture(macro, 400, "/VXT2", "/VXT2F");
  DrawPicture(macro, 250, "/VX");
  macro.Write(macro.InPageLanguage({"powered by", "réalisé par"_cp1252}), {macro.x, macro.y - 150},
              {"H6", Justification::kRight});
}

void DrawElectronicFilingMark(const Macro& macro) {
  if (macro.IsEditionAmong({Edition::kProfessional, Edition::kOnline})) {
    DrawPicture(macro, 300, "/EFILECRA", "/TEDCRA");
  } else {
    DrawPicture(macro, 230, "/NE", "/IW");
  }
}

void DrawAlberta(const Macro& macro) {
  constexpr std::string_view kVariants[] = {"/AL6", "/AL7", "/AL8"};
  // Keeps the index inside the array: C from 0 to 2 picks a picture, and anything else draws
  // nothing. std::size is unsigned, so a negative C turns into a huge number here and returns as
  // well.
  if (macro.parameters.c >= std::size(kVariants)) return;
  DrawPicture(macro, 320, kVariants[macro.parameters.c]);
}

// By the year of the call, not by that of the page's return.
void DrawMailMark(const Macro& macro) {
  constexpr int kRedesignedIn = 2016;
  const bool french = macro.page.GetLanguage() == Language::kFrench;
  // The heights are only defaults for a call without a size, and they differ by language as well
  // as year: 380 in English and 360 in French from 2016 on.
  if (g_iTaxYear >= kRedesignedIn) {
    DrawPicture(macro, french ? 360 : 380, "/CRA_MAIL2_E", "/CRA_MAIL2_F");
  } else {
    DrawPicture(macro, french ? 855 : 870, "/CRA_MAIL_E", "/CRA_MAIL_F");
  }
}

void DrawQuebecForTarget(const Macro& macro) {
  // Rows 326 and 330 draw these same two pictures at the same height, whatever the target.
  DrawPicture(macro, 703, macro.page.options().printing ? "/Q6_BW" : "/Q6");
}

}  // namespace

void AddLogos(MacroTable& table) {
  table.Add(kLogos, DrawLogo);
  table.Add(kSaskatchewanLogos, DrawSaskatchewan);
  table.Add(200, DrawNamedGraphic);
  table.Add(201, DrawRevenuQuebec);
  table.Add(206, DrawOntario);
  table.Add(215, DrawAgencyLogo);
  table.Add(220, DrawPreparerLogo);
  table.Add(222, DrawPoweredBy);
  table.Add(223, DrawNamedFile);
  table.Add(233, DrawElectronicFilingMark);
  table.Add(243, DrawAlberta);
  table.Add(246, DrawMailMark);
  table.Add(331, DrawQuebecForTarget);
  table.Add(1002, DrawBilingualAgencyHeader);
  table.Add(1003, DrawAgencyHeader);
}

}  // namespace quillforge
