/*
 * Builds a small data folder and the returns that print from it. Each entry of kKinds pairs a
 * define function, which adds forms and texts to a DataFiles, with a fill function, which queues
 * records for those forms in a ReturnData. WriteSmallDataFolder runs the define functions and then
 * installs what they gathered; SmallReturns and WholeSmallReturn run the fill functions and hand
 * back finished buffers. The two sides meet in form codes, field and table numbers and paragraph
 * keywords, so a change of one of these has to reach both.
 */
#include "fuzz/common/small_world.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/letters/client_letter.h"
#include "pages/page_style.h"
#include "platform/windows1252.h"
#include "sample/federal_fields.h"
#include "sample/files.h"
#include "sample/form_items.h"
#include "sample/form_map_writer.h"
#include "sample/grid_form.h"
#include "sample/print_queue.h"
#include "sample/quebec_maps.h"
#include "sample/return/form_design.h"
#include "sample/return/sample_forms.h"

namespace quillforge::fuzz {
namespace {

using namespace sample;
using sample::ReturnData;  // not the engine's

constexpr int kYear = kSampleYear;
constexpr int kThinPen = static_cast<int>(Pen::kThin);

// ---- An XML form: a field of each type, some with a picture, the agency's picture, headings, a
// list, a link and the page count.

constexpr char kFieldsCode[] = "F10";
// DrawFields places these numbers and FillFields gives them values. The first seven count up from
// kTaxpayer = 1 to kSingle = 7, so one put in between moves those behind it; the amounts have set
// numbers.
enum FieldsField {
  kTaxpayer = 1,
  kProvince,
  kPostal,
  kPhone,
  kBirth,
  kMarried,
  kSingle,
  kIncome = 101,
  kRrsp = 208,
  kTotal = 150,
};
// The province is queued as a set and a value, here 1 and 5, and DefineFields gives that pair its
// text in both languages.
constexpr int kProvinceSet = 1;
constexpr int kQuebec = 5;
constexpr int kTelephonePicture = 51;
constexpr int kPostalCodePicture = 52;

void DrawFields(FormDesign& page) {
  constexpr Bilingual kQuestion[] = {
      {"Your status on December 31, {year}:", "Votre état civil le 31 décembre {year} :"}};
  constexpr Bilingual kReminders[] = {{"Keep your receipts.", "Conservez vos reçus."},
                                      {"Sign the return.", "Signez la déclaration."}};
  page.Masthead(page.form().head.Height(6000), "T1", {"Return", "Déclaration"});
  page.StepHeading(1500, {"Identification", "Identification"});
  page.TextBox({"Name", "Nom"}, {.number = kTaxpayer, .x = kLeftEdge, .y = 2050, .width = 3400});
  page.TextBox({"Province", "Province"},
               {.number = kProvince, .x = 4300, .y = 2050, .width = 3600});
  page.TextBox(
      {"Postal code", "Code postal"},
      {.number = kPostal, .x = kLeftEdge, .y = 2550, .width = 1800, .style = kPostalCodePicture});
  page.TextBox({"Telephone", "Téléphone"},
               {.number = kPhone, .x = 2700, .y = 2550, .width = 2500, .style = kTelephonePicture});
  page.DateBox({"Date of birth", "Date de naissance"}, kBirth, {5400, 2610});
  page.Paragraph(page.form().head, 3000, kQuestion);
  page.CheckBox({"Married", "Marié"}, kMarried, {kLeftEdge, 3280});
  page.CheckBox({"Single", "Célibataire"}, kSingle, {3250, 3280});
  // The link hangs 50 under the end of the list, so one more reminder moves it down. The Income
  // heading stays at 4500, which limits how far the list can grow.
  const int below_list = page.BulletList(3650, kReminders);
  page.Link(below_list + 50, {"The guide is at", "Le guide se trouve à"},
            "https://example.org/guide");
  page.StepHeading(4500, {"Income", "Revenus"});
  page.AmountLine(4900, {"Employment income", "Revenus d’emploi"}, "10100", kIncome);
  page.AmountLine(5150, {"RRSP deduction", "Déduction REER"}, "-20800", kRrsp);
  page.AmountLine(5400, {"Total income", "Revenu total"}, "15000", kTotal, /*is_total=*/true);
  page.Footer("T1");
}

void DefineFields(DataFiles& files) {
  files.enumerations.AddSet(kProvinceSet, {{kQuebec, "Quebec", StoredText("Québec")}});
  DefineForm(files, kFieldsCode, {"Return", "Déclaration"}, DrawFields);
}

// Amounts are whole cents, with the last separator before the cents: 52'345'67 is 52,345.67. The
// total is given here, not worked out, so it has to be changed with the others: 52,345.67 -
// 1,500.00 = 50,845.67. kSingle gets no record, so only one of the two boxes is marked.
void FillFields(ReturnData& data) {
  data.queue.StartForm(kFieldsCode)
      .Text(kTaxpayer, StoredText("Hélène Côté"))
      .Enumeration(kProvince, kProvinceSet, kQuebec)
      .Text(kPostal, "J8X2K4")
      .Text(kPhone, "(819) 555-0142")
      .Text(kBirth, "09-06-1984")
      .CheckMark(kMarried)
      .Cents(kIncome, 52'345'67)
      .Cents(kRrsp, 1'500'00)
      .Cents(kTotal, 50'845'67)
      .EndForm();
}

// ---- An XML table that runs over two pages and carries its total, with a paragraph's lines.

constexpr char kTableCode[] = "S10";
constexpr int kTable = 1;
// The fields of a table line. DrawTotal uses kGift again, so a total is placed under the number of
// the column that it belongs to.
enum TableField { kCharity = 1, kGift };
constexpr int kNotesKeyword = 41;

// Lays out a row with a right-aligned label and a bold amount. DrawTable uses it for the two
// carried totals and for the last one, which differ only in their section and label.
void DrawTotal(FormDesign& page, XmlSection& section, const Bilingual& label) {
  section.Height(300).Text({.x = 6700,
                            .y = 200,
                            .text = page.Translate(label),
                            .font = Font('H', 9, "B"),
                            .justification = Justification::kRight,
                            .tag_id = page.NewParagraph()});
  FieldRec total = AmountField(kGift, {kRightEdge - 240, 200}, /*bold=*/true);
  // Joins the amount to the paragraph that the label has just opened, so the label must be added
  // first.
  total.access_index = page.SameParagraph();
  section.Field(total);
}

void DrawTable(FormDesign& page) {
  XmlForm& form = page.form();
  // The first page takes one head and a page that continues the form the other, so both get the
  // heading, each as a new paragraph.
  for (XmlSection* head : {&form.head, &form.continued_head}) {
    head->Height(900).Text({.x = kLeftEdge,
                            .y = 700,
                            .text = page.Translate({"Gifts", "Dons"}),
                            .font = Font('H', 14, "B"),
                            .tag_id = page.NewParagraph({.heading_level = 1})});
  }
  XmlTable& table = form.AddTable(kTable);
  table.head.Height(260)
      .Box({.x = kLeftEdge, .y = 260, .width = kRightEdge - kLeftEdge, .height = 260})
      .Text({.x = kLeftEdge + 70,
             .y = 175,
             .text = page.Translate({"Charity", "Organisme"}),
             .font = Font('H', 9, "B"),
             .tag_id = page.NewParagraph({.row = 0, .table_start = true, .table_header = true})});
  table.line.Height(230).HLine(
      {.x = kLeftEdge, .y = 230, .length = kRightEdge - kLeftEdge, .pen = kThinPen});
  table.line
      .Field({.number = kCharity,
              .x = kLeftEdge + 70,
              .y = 160,
              .type = FORMSSTRINGLCODE,
              .length = 60,
              .width = 5000,
              .font = Font('H', 9),
              .access_index = page.NewParagraph()})
      .Field(AmountField(kGift, {kRightEdge - 240, 160}));
  // Where a page breaks the table, the foot carries the total forward and the next page's head
  // brings it in; the plain foot closes the table after its last line.
  DrawTotal(page, table.continued_head, {"Brought forward", "Report"});
  DrawTotal(page, table.continued_foot, {"Carried forward", "À reporter"});
  DrawTotal(page, table.foot, {"Total", "Total"});
  page.Footer("S10");
}

void DefineTable(DataFiles& files) { DefineForm(files, kTableCode, {"Gifts", "Dons"}, DrawTable); }

// The break puts the second line on a new page. That line's charity is a paragraph of two lines,
// found by the keyword and number that ParagraphRecord stores it under, 41 and 1. No total is
// queued: the lines alone hold 75.00 and 32.50, which come to 107.50.
void FillTable(ReturnData& data) {
  // Appended, because FillBarcodes adds to the same buffer in the whole return; the keywords 41
  // and 20001 keep the two records apart.
  data.paragraphs += ParagraphRecord(kNotesKeyword, 1, "Two gifts\nin kind");
  data.queue.StartForm(kTableCode)
      .OpenTable(kTable)
      .Text(kCharity, StoredText("Société du lac"))
      .Cents(kGift, 75'00)
      .TablePageBreak()
      .Paragraph(kCharity, kNotesKeyword, 1)
      .Cents(kGift, 32'50)
      .CloseTable()
      .EndForm();
}

// ---- A classic form: a grid of characters with a table, framed by box characters, and a head
// drawn by printer commands.

constexpr char kGridCode[] = "G20";
enum GridField { kGridName = 1, kLineLabel = 11, kLineAmount };

// In dots: 25 to a column and 50 to a row. Macro 1 is a card, a shaded box in a thin frame, which
// the head calls under the name; a command counts only when another one follows it.
constexpr std::string_view kGridHeadGraphics =
    "\x1B*p162x150Y\x1B*p+15Y\x1B*c2000a6b0P"
    "\x1B&f1y0X\x1B*c600a180b12G\x1B*c600a2B\x1B*c2a180B"
    "\x1B&f0S\x1B*p+178Y\x1B*c600a2B\x1B&f1S\x1B*p+598X\x1B*c2a180B\x1B&f1X"
    "\x1B*p162x250Y\x1B*p+35Y\x1B&f1y2X\x1B*rB";

void DefineGrid(DataFiles& files) {
  using namespace grid_mark;
  // The form is built once for each language, under the same code, and AddTo files it by language.
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const auto text = [language](const Bilingual& text) { return StoredText(text.In(language)); };
    GridForm form(kGridCode, text({"Summary", "Sommaire"}));
    form.desc.keeps_table_value = true;
    // Marks take columns of their own. Before the name two of them fill columns 19 and 20, the
    // field takes 21 to 50, and the closing two start at 51, so a wider field would run into them.
    form.head.Rows(6)
        .Text(2, 6, kTitleFont + text({"Summary", "Sommaire"}))
        .Text(2, 70, fmt::format("{}Page 1{}", kLabelFont, kPageCount))
        .Text(2, 87, {&kEndRightAligned, 1})
        .Text(4, 6, kLabelFont + text({"Taxpayer", "Contribuable"}))
        .Text(4, 19, std::string{kBeginUnderline, kBold})
        .Text(4, 51, std::string{kEndUnderline, kEndRun})
        .Field(
            {.number = kGridName, .row = 4, .column = 21, .width = 30, .type = FORMSSTRINGLCODE});
    GridTable& table = form.AddTable(1);
    table.head.Text(0, 6, kHeadingFont + text({"Income", "Revenus"}))
        .Text(1, 7, "\xDA\xC4\xC4\xC4\xC2\xC4\xC4\xBF");
    // The label takes columns 9 to 38 and the amount 60 to 71, between the frame's sides at 7 and
    // 74. A lone mark is passed as an address with the length 1, since no zero byte ends it.
    table.line.Text(0, 7, "\xB3")
        .Text(0, 8, {&kLabelFont, 1})
        .Field({.number = kLineLabel, .row = 0, .column = 9, .width = 30, .type = FORMSSTRINGLCODE})
        .Field({.number = kLineAmount, .column = 60, .width = 12, .type = FORMSCENTSCODE})
        .Text(0, 74, "\xB3");
    // The amount in the foot has the same number as the one in the line, and FillGrid queues no
    // record of its own for it.
    table.foot.Text(0, 7, "\xD4\xCD\xCD\xCD\xCF\xCD\xCD\xBE")
        .Text(1, 40, std::string{kArrow, kBold})
        .Field(
            {.number = kLineAmount, .row = 1, .column = 60, .width = 12, .type = FORMSCENTSCODE});
    form.foot.Rows(5)
        .Text(1, 6, kInverse + text({"Keep this page", "Conservez cette page"}) + ' ' + kEndRun)
        .Text(2, 6, std::string{kBullet, kLabelFont} + text({"Six years.", "Six ans."}))
        .Text(4, 5, kSmallFont + std::string(kGridCode));
    form.AddTo(files.forms, language);
  }
  // The head's graphics hold no words, so they are added once, under G20L, for both languages.
  files.forms.Add(kGridCode + std::string("L"), kGridHeadGraphics);
  AddBlankForm(files.forms, kGridCode);
}

// The line labels are data and not part of the form, so they are picked here by the return's
// language. The second amount, -1,200.00, gives the grid a negative figure.
void FillGrid(ReturnData& data) {
  data.queue.StartForm(kGridCode)
      .Text(kGridName, StoredText("Hélène Côté"))
      .OpenTable(1)
      .Text(kLineLabel, StoredText(Bilingual{"Income", "Revenus"}.In(data.language)))
      .Cents(kLineAmount, 52'345'67)
      .Text(kLineLabel, StoredText(Bilingual{"Deductions", "Déductions"}.In(data.language)))
      .Cents(kLineAmount, -1'200'00)
      .CloseTable()
      .EndForm();
}

// ---- The client letter, whose script works out a figure of its own.

constexpr char kLetterCode[] = "L03";

// The two scripts have the same commands in the same order, and a change to one belongs in the
// other. The text begins right behind the opening parenthesis, so that %*ANSI is the first line of
// the file and no empty line precedes it.
constexpr Bilingual kLetterScript = {
    R"(%*ANSI
%* Fields 1 and 2 are the client; the others are lines of the return.
%TM 1.25 %LM 1.5 %RM 1.5
<B>Larkfield & Beaudoin</B> %NL
210 Millrace Lane


%1 %NL
%2


Dear client,
%IF( %150 > %101 )
You have other income of <B>$%( %150 - %101 )</B>.
%ELSE
Your income was <I>$%101</I>.
%ENDIF
%LM 1.75
• Your deduction was $%208. %NL
• Your rental loss was $%( -%126 ).
%LM 1.5
%IF( (%126 < 0) %AND (%208 > 0) )
Both lower your tax.
%ENDIF
%CP 2
<U>Yours sincerely</U>
)",
    R"(%*ANSI
%* Les champs 1 et 2 donnent le client; les autres sont des lignes de la déclaration.
%TM 1.25 %LM 1.5 %RM 1.5
<B>Larkfield et Beaudoin</B> %NL
210, allée du Bief


%1 %NL
%2


Madame,
%IF( %150 > %101 )
Vous avez d’autres revenus de <B>%( %150 - %101 ) $</B>.
%ELSE
Vos revenus s’élèvent à <I>%101 $</I>.
%ENDIF
%LM 1.75
• Votre déduction est de %208 $. %NL
• Votre perte de location est de %( -%126 ) $.
%LM 1.5
%IF( (%126 < 0) %AND (%208 > 0) )
Les deux réduisent votre impôt.
%ENDIF
%CP 2
<U>Salutations distinguées</U>
)"};

void DefineLetter(DataFiles& files) {
  AddClientLetterForm(files.forms);
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    // Written to the folder at once, while the forms wait in files.forms to be installed. The
    // source is UTF-8 and the file Windows-1252, so the script should keep to characters that this
    // code page has.
    WriteFile(files.folder / LetterScriptName(kSampleType, kYear, language),
              Utf8ToWindows1252(kLetterScript.In(language)));
  }
}

void FillLetter(ReturnData& data) {
  data.queue.StartForm(kLetterCode)
      .Text(1, StoredText("Hélène Côté"))
      .Text(2, StoredText(Bilingual{"Gatineau QC", "Gatineau (Québec)"}.In(data.language)))
      .Cents(101, 52'345'67)
      .Cents(126, -1'200'00)
      .Cents(150, 53'000'00)
      .Cents(208, 1'500'00)
      .EndForm();
}

// ---- The federal barcodes: PDF417 blocks, a Data Matrix key and a QR code on one page, and the
// data of category 2, which expands a paragraph, on a second.

constexpr char kSymbolsCode[] = "F95";
constexpr char kSegmentsCode[] = "F96";
enum BarcodeMacro {
  kDataMatrixMacro = 1250,
  kQrCodeMacro = 1260,
  kBlock0Macro = 4000,
  kTemplateMacro = 4002,
  kBlock3Macro = 4003,
  kBlock10Macro = 4009,
};
// Names the monthly paragraph in two places, the template text and the paragraph record, which
// have to agree for the template to find it.
constexpr int kMonthlyKeyword = 20001;

// The sample's F95 and F96 without their mastheads, and with a shorter link in the QR code: an
// input that draws them takes about a seventh less time.
void DefineSymbols(DataFiles& files) {
  // The macro number says what is drawn at each place. The Data Matrix and the QR code bring their
  // content in .text; the three blocks have none here, and their data is in the buffer that
  // FillBarcodes makes.
  DefineForm(files, kSymbolsCode, {"Barcodes", "Codes à barres"}, [](FormDesign& page) {
    page.form()
        .head.Height(9900)
        .Text({.x = 4400, .y = 2000, .macro = kBlock0Macro})
        .Text({.x = 4400, .y = 4000, .macro = kBlock3Macro})
        .Text({.x = 4400, .y = 6000, .macro = kBlock10Macro})
        .Text({.x = 830,
               .y = 9400,
               .text = "QF24-T1-F95",
               .leader_end_x = 600,
               .macro = kDataMatrixMacro,
               .macro_parameter1 = 16,
               .macro_parameter2 = 12})
        .Text({.x = 6570,
               .y = 9400,
               .text = "https://example.org/T1",
               .leader_end_x = 900,
               .macro = kQrCodeMacro});
    page.Footer("T1");
  });
}

void DefineSegments(DataFiles& files) {
  DefineForm(files, kSegmentsCode, {"Barcode data", "Données"}, [](FormDesign& page) {
    XmlForm& form = page.form();
    // Both heads call the macro, so a page that continues the form draws the template's data too.
    for (XmlSection* head : {&form.head, &form.continued_head}) {
      head->Height(9600).Text({.x = 4400, .y = 8000, .macro = kTemplateMacro});
    }
    form.AddTable(1).line.Height(150).Field({.number = 1,
                                             .x = kLeftEdge,
                                             .y = 120,
                                             .type = FORMSSTRINGLCODE,
                                             .length = 40,
                                             .font = Font('H', 7.5),
                                             .access_index = page.NewParagraph()});
  });
}

void DefineBarcodes(DataFiles& files) {
  DefineSymbols(files);
  DefineSegments(files);
}

void FillBarcodes(ReturnData& data) {
  // With the keyword filled in, the middle line reads 9100<~E20001,1,200, which points at
  // paragraph 1 of keyword 20001, added below with its two monthly lines.
  const std::string template_text =
      fmt::format("T1 {} MONTHLY\n9100<~E{},1,200\nEND\n", kYear, kMonthlyKeyword);
  // Assigned and not appended, unlike the paragraphs: no other fill function sets the fields, and
  // a second one that did would replace these.
  data.fields = FederalFieldsBuffer({.header = "0001T1 2024 QUILLFORGE FUZZ",
                                     .template_text = template_text,
                                     .block0 = "T1|2024|046454286|LEE|ANN|LAVAL QC|10100=5234567",
                                     .block3 = "T1S|2024|20800=150000",
                                     .block4 = "T1R|2024|48400=72000",
                                     .block10 = "T1X|2024|Friends of the lake|3250"})
                    .bytes;
  data.paragraphs +=
      ParagraphRecord(kMonthlyKeyword, 1, "2024-01 10100 436205\n2024-02 10100 436205");
  // The first form has no fields, so starting and ending it is enough to queue it. Its order
  // before the second matches the codes in kKinds.
  data.queue.StartForm(kSymbolsCode).EndForm();
  data.queue.StartForm(kSegmentsCode).OpenTable(1).Text(1, "1 / 1").CloseTable().EndForm();
}

// ---- The Quebec figures on the sample's own form Q01, whose map file makes them a TP-1 text, and
// its chunks in Data Matrix symbols, drawn smaller than the sample's: four on the first page, and
// four more on each page of the second form.

constexpr char kFirstChunksCode[] = "K99";
constexpr char kMoreChunksCode[] = "K98";
enum ChunkMacro { kChunkMacro = 1270, kChunkCaptionMacro = 1271 };
enum CaptionKind { kNumbersTheChunk = 1, kNumbersThePage = 2 };

// Puts four chunks on the page, numbered from `first`: 1 to 4 for the first form and 5 to 8 for
// the second. Both heads get the same layout and numbers.
void DrawChunkPage(FormDesign& page, int first) {
  constexpr Point kCorners[] = {{900, 4900}, {4600, 4900}, {900, 8700}, {4600, 8700}};
  XmlForm& form = page.form();
  for (XmlSection* head : {&form.head, &form.continued_head}) {
    head->Height(9800);
    // The corners run left to right and then down, so with `first` at 5 chunk 6 is at the upper
    // right and chunk 7 at the lower left. Each caption sits 250 below its symbol's position and
    // takes the same chunk number.
    for (int i = 0; i < 4; ++i) {
      head->Text({.x = kCorners[i].x,
                  .y = kCorners[i].y,
                  .leader_end_x = 800,  // the side: a smaller symbol is drawn sooner
                  .macro = kChunkMacro,
                  .macro_parameter1 = first + i})
          .Text({.x = kCorners[i].x,
                 .y = kCorners[i].y + 250,
                 .font = Font('H', 9),
                 .macro = kChunkCaptionMacro,
                 .macro_parameter1 = first + i,
                 .macro_parameter3 = kNumbersTheChunk});
    }
    // This caption numbers the page and not a chunk: 1 for the form that starts at chunk 1,
    // otherwise 2.
    head->Text({.x = kRightEdge,
                .y = 9500,
                .font = Font('H', 9, "B"),
                .justification = Justification::kRight,
                .macro = kChunkCaptionMacro,
                .macro_parameter1 = first == 1 ? 1 : 2,
                .macro_parameter3 = kNumbersThePage,
                .tag_id = page.NewParagraph()});
  }
}

void DefineChunks(DataFiles& files) {
  DefineForm(files, kFirstChunksCode, {"TP-1 barcodes", "Codes à barres TP-1"},
             [](FormDesign& page) { DrawChunkPage(page, 1); });
  DefineForm(files, kMoreChunksCode, {"TP-1 barcodes", "Codes à barres TP-1"},
             [](FormDesign& page) { DrawChunkPage(page, 5); });
}

// The figures form is the sample's own, defined by the sample's function, so its field numbers
// come from tp1 and not from this code.
void DefineQuebec(DataFiles& files) {
  kQuebecFiguresForm.define(files);
  DefineChunks(files);
}

// The figures are queued on the first form alone. The two chunk forms have no records of their
// own, since their symbols are made from those figures, so they are only started and ended.
void FillQuebec(ReturnData& data) {
  using namespace tp1;
  data.queue.StartForm(kForm)
      .Text(kLastName, StoredText("Côté"))
      .Text(kFirstName, StoredText("Hélène"))
      .Text(kBirthDate, "09/06/1984")
      .Text(kPostalCode, "J8X 2K4")
      .Text(kSin, "046 454 286")
      .CheckMark(kHadSpouse)
      .Cents(kEmploymentIncome, 52'345'67)
      .Cents(kRentalIncome, -1'200'00)
      .OpenTable(kGiftTable)
      .Text(kCharity, StoredText("Société du lac"))
      .Cents(kGift, 75'00)
      .CloseTable()
      .EndForm();
  data.queue.StartForm(kFirstChunksCode).EndForm();
  data.queue.StartForm(kMoreChunksCode).EndForm();
}

// ----

struct Kind {
  // Becomes the name of the kind's return in SmallReturns.
  const char* name;
  bool barcodes;                   // whether its forms draw any
  std::vector<const char*> codes;  // in the order of the printed return
  // Adds the kind's forms to `files`; it runs before anything there is installed.
  void (*define)(DataFiles& files);
  // Queues the forms of `codes`, in that order, behind whatever `data` already holds.
  void (*fill)(ReturnData& data);
};

// The order here is the order of the printed return: it sets both the sort lists, from L03 and F10
// to K99 and K98, and the order in which the whole return is filled. The codes are read as C
// strings, so what kForm.data() points to must end in a zero byte.
const Kind kKinds[] = {
    {"letter", false, {kLetterCode}, DefineLetter, FillLetter},
    {"fields", false, {kFieldsCode}, DefineFields, FillFields},
    {"table", false, {kTableCode}, DefineTable, FillTable},
    {"grid", false, {kGridCode}, DefineGrid, FillGrid},
    {"federal", true, {kSymbolsCode, kSegmentsCode}, DefineBarcodes, FillBarcodes},
    {"quebec",
     true,
     {tp1::kForm.data(), kFirstChunksCode, kMoreChunksCode},
     DefineQuebec,
     FillQuebec},
};

// The Quebec forms go to Revenu Québec, the letter to the client alone, and the others to the
// agency; each goes to the client too.
std::string StatusesOf(std::string_view code) {
  // L03 gets 000001, K99 and Q01 get 020001, and F10, S10, G20 and F95 get 100001. A new code with
  // another first letter falls in with the last group.
  if (code.starts_with('L')) return "000001";
  return code.starts_with('K') || code.starts_with('Q') ? "020001" : "100001";
}

// The client's name and language go into the queue at the start; the fields and paragraphs keep
// their defaults until a fill function sets them.
ReturnData NewReturn(Language language) {
  return {.language = language,
          .queue = QueueWriter({.last_name = StoredText("Côté"),
                                .first_name = StoredText("Hélène"),
                                .language = language})};
}

// Reads the data without changing it, so it has to be called after the last fill function.
HostBuffers Finish(const ReturnData& data) {
  return {.queue = data.queue.Finish(), .fields = data.fields, .paragraphs = data.paragraphs};
}

}  // namespace

// The define functions gather the forms of all kinds in one DataFiles, and the loop notes each
// code for the form map and the sort lists. Nothing may be added to a collection after its
// Install, as it would not reach the folder.
void WriteSmallDataFolder(const std::filesystem::path& folder) {
  DataFiles files{.folder = folder};
  FormMapWriter form_map;
  std::vector<std::string> order;
  for (const Kind& kind : kKinds) {
    kind.define(files);
    for (const char* code : kind.codes) {
      form_map.Add({.code = code, .statuses = StatusesOf(code)});
      order.emplace_back(code);
    }
  }
  // The three lists, 0 to 2, hold the same order. They are kept among the forms, so they must be
  // added before files.forms is installed.
  for (int list = 0; list < 3; ++list) AddSortList(files.forms, list, order);
  files.forms.Install(folder, kSampleType, kYear);
  files.enumerations.Install(folder, kSampleType, kYear);
  files.accessibility.WriteTo(folder);
  form_map.Install(folder, kSampleType, kYear);
  // The map that makes the Quebec text from the figures form is not part of `files`, so it is
  // installed by itself.
  TP1MapFile(kYear).Install(folder, kSampleType, FilingAuthority::kQuebec, kYear);
}

std::vector<SmallReturn> SmallReturns(Language language) {
  std::vector<SmallReturn> returns;
  for (const Kind& kind : kKinds) {
    // A new ReturnData for each kind keeps the forms of one out of the next. With the whole return
    // added at the end, six kinds give seven returns.
    ReturnData data = NewReturn(language);
    kind.fill(data);
    returns.push_back({kind.name, Finish(data)});
  }
  returns.push_back({"whole", WholeSmallReturn(language)});
  return returns;
}

// One ReturnData passes through the fill functions, so the queue and the paragraphs grow in the
// order of kKinds.
HostBuffers WholeSmallReturn(Language language, bool with_barcodes) {
  ReturnData data = NewReturn(language);
  for (const Kind& kind : kKinds) {
    // The flag holds for a whole kind: without barcodes the letter, fields, table and grid remain,
    // and the Quebec figures form goes along with the chunks, though the data folder still has it.
    if (with_barcodes || !kind.barcodes) kind.fill(data);
  }
  return Finish(data);
}

}  // namespace quillforge::fuzz
