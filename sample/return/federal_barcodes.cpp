// The agency's barcode pages: the return's federal data in PDF417 symbols, a Data Matrix key and a
// QR code on one page, and the long data of category 2 in segments over the pages of another.

#include <fmt/format.h>

#include "platform/windows1252.h"
#include "sample/federal_fields.h"
#include "sample/return/form_design.h"
#include "sample/return/income.h"

namespace quillforge::sample {
namespace {

// The two forms work as a pair: the summary's fill step also puts the federal data in place, and
// the segments form queues just its page labels.
constexpr char kSummaryCode[] = "F95";
constexpr char kSegmentsCode[] = "F96";

enum BarcodeMacro {
  kDataMatrixMacro = 1250,
  kQrCodeMacro = 1260,
  kBlock0Macro = 4000,
  kTemplateMacro = 4002,
  kBlock3Macro = 4003,
  kBlock10Macro = 4009,
};

// The first symbol of a grid stands here; the others go to the left and up.
constexpr Point kFirstSymbol = {4400, 2000};
// Two inches from one symbol to the next, so the three of the summary start at 2000, 4000 and
// 6000.
constexpr int kSymbolPitch = 2000;
constexpr Point kFirstSegment = {4400, 8000};

constexpr int kPageField = 1;
constexpr int kSegmentsTable = 1;

// The three block symbols are given a macro and a position but no text, because their data travels
// in data.fields, which FillSummary sets.
void DrawSummary(FormDesign& page) {
  constexpr Bilingual kIntroduction[] = {
      {"These symbols carry the data of your return to the agency's scanners.",
       "Ces symboles portent les données de votre déclaration aux lecteurs de l’agence."}};
  XmlSection& head = page.form().head.Height(9900);
  page.Masthead(head, "T1", {"Barcode summary", "Sommaire en codes à barres"});
  page.Paragraph(head, 1560, kIntroduction);
  int y = kFirstSymbol.y;
  for (const int macro : {kBlock0Macro, kBlock3Macro, kBlock10Macro}) {
    head.Text({.x = kFirstSymbol.x, .y = y, .macro = macro});
    y += kSymbolPitch;
  }
  // Unlike the blocks above, these two symbols get their text right here, so it stays the same
  // whatever the return holds.
  head.Text({.x = 830,
             .y = 9400,
             .text = "QF24-T1-F95",
             .leader_end_x = 600,
             .macro = kDataMatrixMacro,
             .macro_parameter1 = 16,
             .macro_parameter2 = 12})
      .Text({.x = 6570,
             .y = 9400,
             .text = "https://example.org/quillforge/T1-2024",
             .leader_end_x = 900,
             .macro = kQrCodeMacro});
  page.Footer("T1");
}

// A page of the table for each page of segments; the line only names the page.
void DrawSegments(FormDesign& page) {
  constexpr Bilingual kHeading = {"Barcode data", "Données en codes à barres"};
  XmlForm& form = page.form();
  page.Masthead(form.head.Height(9600), "T1", kHeading);
  page.Masthead(form.continued_head.Height(9600), "T1", kHeading);
  // The first page uses one head and the later pages the other, so the symbols must be placed in
  // both; with the first alone, the pages after it would have a masthead and no segments.
  for (XmlSection* head : {&form.head, &form.continued_head}) {
    head->Text({.x = kFirstSegment.x, .y = kFirstSegment.y, .macro = kTemplateMacro});
  }
  // One short row names a page. Nothing else in the table takes up room, so the pages follow from
  // the breaks that FillSegments asks for and not from overflow.
  form.AddTable(kSegmentsTable)
      .line.Height(150)
      .Field({.number = kPageField,
              .x = kLeftEdge,
              .y = 120,
              .type = FORMSSTRINGLCODE,
              .length = 40,
              .font = Font('H', 7.5),
              .access_index = page.NewParagraph()});
  page.Footer("T1");
}

void DefineSummary(DataFiles& files) {
  DefineForm(files, kSummaryCode, {"Barcode summary", "Sommaire en codes à barres"}, DrawSummary);
}

void DefineSegments(DataFiles& files) {
  DefineForm(files, kSegmentsCode, {"Barcode data", "Données en codes à barres"}, DrawSegments);
}

// Replaces the federal fields but appends to the paragraphs, which keeps those that other forms
// have added. The form has no fields of its own, so starting and ending it is enough to queue the
// page.
void FillSummary(ReturnData& data) {
  data.fields = SampleFederalBuffer().bytes;
  data.paragraphs += SampleMonthlyParagraph();
  data.queue.StartForm(kSummaryCode).EndForm();
}

void FillSegments(ReturnData& data) {
  data.queue.StartForm(kSegmentsCode).OpenTable(kSegmentsTable);
  for (int page = 1; page <= kSegmentPages; ++page) {
    // The break comes before the second page and the later ones, never before the first, so n
    // pages take n - 1 breaks.
    if (page > 1) data.queue.TablePageBreak();
    data.queue.Text(kPageField, fmt::format("{} / {}", page, kSegmentPages));
  }
  data.queue.CloseTable().EndForm();
}

std::string Amounts(std::initializer_list<int> fields) {
  std::string text;
  for (const int field : fields) text += fmt::format("|{}00={}", field, IncomeLineOf(field).cents);
  return text;
}

}  // namespace

// A twelfth of every line of the income page for each month.
std::string SampleMonthlyParagraph() {
  // 24 lines for each of 12 months make 288 lines in the paragraph. Each number listed must be one
  // that IncomeLineOf can answer.
  constexpr int kFields[] = {101, 104, 113, 119, 120, 121, 126, 127, 150, 207, 208, 212,
                             214, 219, 236, 252, 253, 260, 404, 350, 420, 437, 440, 484};
  std::string lines;
  for (int month = 1; month <= 12; ++month) {
    for (const int field : kFields) {
      const IncomeLine& line = IncomeLineOf(field);
      // The break goes in front of every line but the first, so the paragraph does not end in an
      // empty line, and the length below does not count one.
      if (!lines.empty()) lines += '\n';
      lines += fmt::format("{}-{:02} {}00 {} {}", kSampleYear, month, field,
                           Utf8ToWindows1252(line.label.french), line.cents / 12);
    }
  }
  // The length is taken after the labels have become Windows-1252, where an accented letter is one
  // byte. Counted in UTF-8, where it takes two, it would run past the end of the text.
  return fmt::format("~{},1,{}|{}", kMonthlyParagraph, lines.size(), lines);
}

// Category 2 expands the paragraph into a record "9100" for each of its lines.
FederalBuffer SampleFederalBuffer() {
  // Refers to the paragraph by kMonthlyParagraph, the number that SampleMonthlyParagraph writes at
  // its start. FillSummary therefore has to supply both the buffer and the paragraph.
  const std::string template_text =
      fmt::format("T1 {} MONTHLY AMOUNTS\n9100<~E{},1,200\nEND OF MONTHLY AMOUNTS\n", kSampleYear,
                  kMonthlyParagraph);
  // The year is typed out in the blocks, while the template and the paragraph take it from
  // kSampleYear; a new sample year has to be entered in both ways.
  const std::string block0 = "T1|2024|046454286|" +
                             Utf8ToWindows1252("CÔTÉ-MARSH|HÉLÈNE|GATINEAU QC") +
                             Amounts({101, 150, 236, 260});
  const std::string block3 = "T1S|2024" + Amounts({104, 120, 121, 126, 127, 208, 214});
  const std::string block4 = "T1R|2024" + Amounts({420, 437, 440, 484});
  // 3250 is the society's gift of 32.50 in cents, as in kGifts. It is typed here and does not
  // follow a change there.
  const std::string block10 =
      "T1X|2024|" + Utf8ToWindows1252("Société des amis du lac Bleuet") + "|3250";
  return FederalFieldsBuffer({.header = "0001T1 2024 QUILLFORGE SAMPLE",
                              .template_text = template_text,
                              .block0 = block0,
                              .block3 = block3,
                              .block4 = block4,
                              .block10 = block10});
}

const SampleForm kBarcodeSummaryForm = {kSummaryCode, DefineSummary, FillSummary};
const SampleForm kBarcodeSegmentsForm = {kSegmentsCode, DefineSegments, FillSegments};

}  // namespace quillforge::sample
