// The Quebec return's figures (form Q01) and the pages that carry them to Revenu Québec as TP-1
// chunks in Data Matrix symbols: four to a page, on K99 and on as many pages of K98 as they need.

#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "sample/quebec_maps.h"
#include "sample/return/donations.h"
#include "sample/return/form_design.h"
#include "sample/return/income.h"

namespace quillforge::sample {
namespace {

constexpr char kFirstChunksCode[] = "K99";
constexpr char kMoreChunksCode[] = "K98";

enum ChunkMacro { kChunkMacro = 1270, kChunkCaptionMacro = 1271 };
// Goes to the caption macro in macro_parameter3 and tells whether the number in macro_parameter1
// counts chunks or pages.
enum CaptionKind { kNumbersTheChunk = 1, kNumbersThePage = 2 };

constexpr int kChunkSide = 3000;
// Left to right, then down, in the order of the chunk numbers. The columns are 3700 apart, which
// leaves 700 between symbols with a side of 3000.
constexpr Point kChunkCorners[] = {{900, 4900}, {4600, 4900}, {900, 8700}, {4600, 8700}};

// Draws the boxes and the shape of the gift table. FillFigures sends the values under the same
// field numbers, which both take from tp1.
void DrawFigures(FormDesign& page) {
  using namespace tp1;
  XmlForm& form = page.form();
  form.head.Height(4400).Text(
      {.x = kLeftEdge,
       .y = 900,
       .text = page.Translate({"Quebec income tax return: the figures",
                               "Déclaration de revenus du Québec : les données"}),
       .font = Font('H', 16, "B"),
       .tag_id = page.NewParagraph({.heading_level = 1})});
  page.TextBox({"Last name", "Nom de famille"},
               {.number = kLastName, .x = kLeftEdge, .y = 1700, .width = 3400});
  page.TextBox({"First name", "Prénom"},
               {.number = kFirstName, .x = 4300, .y = 1700, .width = 3600});
  page.TextBox({"Date of birth", "Date de naissance"},
               {.number = kBirthDate, .x = kLeftEdge, .y = 2300, .width = 1800});
  page.TextBox({"Postal code", "Code postal"},
               {.number = kPostalCode, .x = 2700, .y = 2300, .width = 1400});
  page.TextBox({"Social insurance number", "Numéro d’assurance sociale"},
               {.number = kSin, .x = 4300, .y = 2300, .width = 3600});
  page.CheckBox({"You had a spouse on December 31", "Vous aviez un conjoint au 31 décembre"},
                kHadSpouse, {kLeftEdge, 2900});
  page.AmountLine(3500, {"Employment income", "Revenus d’emploi"}, "101", kEmploymentIncome);
  page.AmountLine(3800, {"Net rental income", "Revenus nets de location"}, "136", kRentalIncome);

  XmlTable& gifts = form.AddTable(kGiftTable);
  gifts.head.Height(300).Text({.x = kLeftEdge,
                               .y = 220,
                               .text = page.Translate({"Gifts", "Dons"}),
                               .font = Font('H', 10, "B"),
                               .tag_id = page.NewParagraph()});
  // Describes a single row. The gifts that FillFigures writes between OpenTable and CloseTable use
  // these two field numbers again and again.
  gifts.line.Height(230)
      .Field({.number = kCharity,
              .x = kLeftEdge,
              .y = 170,
              .type = FORMSSTRINGLCODE,
              .length = 60,
              .width = 5000,
              .font = Font('H', 9),
              .access_index = page.NewParagraph()})
      .Field(AmountField(kGift, {kRightEdge - 240, 170}));
  page.Footer("TP-1");
}

// Chunk `first` to `first` + 3 on the form's first page, and four more on each page after it.
void DrawChunks(FormDesign& page, XmlSection& section, int first) {
  // With a first chunk of 5, the corners get chunks 5, 6, 7 and 8. A symbol and its caption take
  // the same number, so the two must be changed together.
  for (int i = 0; i < 4; ++i) {
    const Point corner = kChunkCorners[i];
    // The symbol's side is passed to the macro in leader_end_x.
    section
        .Text({.x = corner.x,
               .y = corner.y,
               .leader_end_x = kChunkSide,
               .macro = kChunkMacro,
               .macro_parameter1 = first + i})
        .Text({.x = corner.x,
               .y = corner.y + 250,
               .font = Font('H', 9),
               .macro = kChunkCaptionMacro,
               .macro_parameter1 = first + i,
               .macro_parameter3 = kNumbersTheChunk});
  }
  // The page number follows from the first chunk: a form that begins with chunk 1 is page 1, and
  // one that begins with another chunk starts at page 2.
  section.Text({.x = kRightEdge,
                .y = 9500,
                .font = Font('H', 9, "B"),
                .justification = Justification::kRight,
                .macro = kChunkCaptionMacro,
                .macro_parameter1 = first == 1 ? 1 : 2,
                .macro_parameter3 = kNumbersThePage,
                .tag_id = page.NewParagraph()});
}

void DrawChunkPage(FormDesign& page, int first) {
  constexpr Bilingual kHeading = {"TP-1 barcodes for Revenu Québec",
                                  "Codes à barres de la TP-1 pour Revenu Québec"};
  XmlForm& form = page.form();
  // Both heads get the same content and the same chunk numbers, so a continued page has its
  // symbols in the same places. NewParagraph is called anew for each head, so neither reuses the
  // other's tag.
  for (XmlSection* head : {&form.head, &form.continued_head}) {
    head->Height(9800).Text({.x = kLeftEdge,
                             .y = 900,
                             .text = page.Translate(kHeading),
                             .font = Font('H', 14, "B"),
                             .tag_id = page.NewParagraph({.heading_level = 1})});
    DrawChunks(page, *head, first);
  }
}

void DefineFigures(DataFiles& files) {
  // The code is handed on as a plain pointer, as it is in SampleForm, so the text of kForm has to
  // end with a null character.
  DefineForm(files, tp1::kForm.data(), {"Quebec return", "Déclaration du Québec"}, DrawFigures);
}

void DefineFirstChunks(DataFiles& files) {
  DefineForm(files, kFirstChunksCode, {"TP-1 barcodes", "Codes à barres TP-1"},
             [](FormDesign& page) { DrawChunkPage(page, 1); });
}

void DefineMoreChunks(DataFiles& files) {
  // Chunk 5 comes next because the first page holds chunks 1 to 4. With another number of corners,
  // this literal and the loop in DrawChunks would have to change too.
  DefineForm(files, kMoreChunksCode, {"TP-1 barcodes (continued)", "Codes à barres TP-1 (suite)"},
             [](FormDesign& page) { DrawChunkPage(page, 5); });
}

// The queue holds its texts in the return's character map, where the accented letters differ from
// Windows characters.
std::string Stored(std::string_view windows_text) { return ConvertANSI2OEM(windows_text); }

// The person, the income and the gifts of the federal pages. A year of gifts is enough for the TP-1
// document to need two pages of chunks.
void FillFigures(ReturnData& data) {
  using namespace tp1;
  QueueWriter& queue = data.queue.StartForm(kForm);
  // The two incomes are looked up by their federal field numbers, so a changed amount in the
  // income tables reaches this form as well. IncomeLineOf throws if such a line is removed.
  queue.Text(kLastName, Stored("Côté-Marsh"_cp1252))
      .Text(kFirstName, Stored("Hélène"_cp1252))
      .Text(kBirthDate, "09/06/1984")
      .Text(kPostalCode, "J8X 2K4")
      .Text(kSin, "046 454 286")
      .CheckMark(kHadSpouse)
      .Cents(kEmploymentIncome, IncomeLineOf(101).cents)
      .Cents(kRentalIncome, IncomeLineOf(126).cents)
      .OpenTable(kGiftTable);
  // Writes the whole gift list once for each month, so a charity comes back in twelve rows. The
  // month itself is not written.
  for (int month = 1; month <= 12; ++month) {
    for (const Gift& gift : kGifts) {
      queue.Text(kCharity, Stored(gift.charity)).Cents(kGift, gift.cents);
    }
  }
  queue.CloseTable().EndForm();
}

// The chunk pages have no field values to send. Their forms are only started and ended, and their
// symbols come from the macros that DrawChunks places.
void FillFirstChunks(ReturnData& data) { data.queue.StartForm(kFirstChunksCode).EndForm(); }
void FillMoreChunks(ReturnData& data) { data.queue.StartForm(kMoreChunksCode).EndForm(); }

}  // namespace

// A const at namespace scope is private to its source file unless an extern declaration comes
// before it. The one in sample_forms.h is what lets kForms refer to this object.
const SampleForm kQuebecFiguresForm = {tp1::kForm.data(), DefineFigures, FillFigures};
const SampleForm kFirstChunksForm = {kFirstChunksCode, DefineFirstChunks, FillFirstChunks};
const SampleForm kMoreChunksForm = {kMoreChunksCode, DefineMoreChunks, FillMoreChunks};

}  // namespace quillforge::sample
