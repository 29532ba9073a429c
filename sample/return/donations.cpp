// A statement whose table runs over two pages and carries its total from one to the next.

#include <fmt/format.h>

#include "foundation/character_map.h"
#include "pages/page_style.h"
#include "sample/return/donations.h"
#include "sample/return/form_design.h"

namespace quillforge::sample {
namespace {

// Define and Fill share this code, which ties the queued rows to the form drawn for them.
constexpr char kCode[] = "S09";
constexpr int kTable = 1;
// 7900 - 600 = 7300, or 7.3 inches between the edges; the heading band and the rule under a row
// both span it.
constexpr int kWidth = kRightEdge - kLeftEdge;
// Twelve months of four gifts make 48 rows, and 48 * 230 = 11040 is more than the 11 inches of a
// letter page, so the table has to continue on a second page.
constexpr int kRowHeight = 230;
constexpr int kBaseline = 160;
constexpr int kThinPen = static_cast<int>(Pen::kThin);

// kAmount numbers the column and also the totals that DrawTotal places, so the column and its
// totals stay tied by this one number.
enum Field { kDate = 1, kCharity, kReceipt, kAmount };

struct Column {
  Bilingual heading;
  FieldRec field;
};

// The order is that of the columns from left to right, and DrawTotal takes the amount's position
// from entry 3. A column added before the amount therefore means a new index there.
const Column kColumns[] = {
    {{"Date", "Date"},
     {.number = kDate, .x = kLeftEdge + 70, .type = FORMSSTRINGLCODE, .length = 10, .width = 900}},
    {{"Registered charity", "Organisme de bienfaisance"},
     {.number = kCharity, .x = 1750, .type = FORMSSTRINGLCODE, .length = 60, .width = 3500}},
    {{"Receipt number", "Numéro du reçu"},
     {.number = kReceipt, .x = 5350, .type = FORMSSTRINGLCODE, .length = 12, .width = 1200}},
    {{"Amount", "Montant"}, AmountField(kAmount, {kRightEdge - 240, 0})},
};

// Draws the headings at an offset, so that one function serves both heads: at 0 in the first,
// which is 260 high, and at 260 in the continued one, where the line brought forward comes first.
void DrawColumnHeads(FormDesign& page, XmlSection& section, int top) {
  section.Box(
      {.x = kLeftEdge, .y = top + 260, .width = kWidth, .height = 260, .fill_colour = kPaleGrey});
  int16_t place = 0;
  for (const Column& column : kColumns) {
    const bool is_amount = column.field.number == kAmount;
    // The first cell alone opens the table in the accessibility data; marking another one would
    // start a second table in the middle of the heading row.
    const AccessFieldInfo cell{
        .row = 0, .column = place, .table_start = place == 0, .table_header = true};
    section.Text({.x = is_amount ? kRightEdge - 70 : column.field.x,
                  .y = top + 175,
                  .text = page.Translate(column.heading),
                  .font = Font('H', 9, "B"),
                  .justification = is_amount ? Justification::kRight : Justification::kLeft,
                  .tag_id = page.NewParagraph(cell)});
    ++place;
  }
}

// Lays out a single row, which serves for all the gifts. Positions are counted from the top of the
// row, so the rule at kRowHeight closes it.
void DrawRow(FormDesign& page, XmlSection& section) {
  section.Height(kRowHeight)
      .HLine({.x = kLeftEdge,
              .y = kRowHeight,
              .length = kWidth,
              .pen = kThinPen,
              .colour = kLightGrey});
  for (const Column& column : kColumns) {
    // A copy, because kColumns is constant and also serves the headings; the baseline, font and
    // record are set for the row alone.
    FieldRec field = column.field;
    field.y = kBaseline;
    field.font = Font('H', 9);
    field.access_index = page.NewParagraph();
    const bool is_amount = field.number == kAmount;
    // An amount is placed by its decimal mark and not by its left side, so its box begins 800
    // further left: 7660 - 800 = 6860, and 1000 wide it ends at 7860, just inside the right edge
    // of 7900.
    section.Field(field).Text({.x = is_amount ? field.x - 800 : field.x,
                               .y = kBaseline + 30,
                               .leader_end_x = is_amount ? 1000 : field.width,
                               .colour = kTransparent,
                               .macro = kTextBoxMacro,
                               .macro_value = field.number});
  }
}

// Draws a label and the total beside it. The label opens a paragraph and the total joins it, so
// the two are read together; this needs the label to be added first.
void DrawTotal(FormDesign& page, XmlSection& section, int y, const Bilingual& label) {
  section.Text({.x = 6700,
                .y = y,
                .text = page.Translate(label),
                .font = Font('H', 9, "B"),
                .justification = Justification::kRight,
                .tag_id = page.NewParagraph()});
  FieldRec total = AmountField(kAmount, {kColumns[3].field.x, y}, /*bold=*/true);
  total.access_index = page.SameParagraph();
  section.Field(total);
}

// The order of these calls is also the reading order, since each text takes the next accessibility
// record as it is drawn.
void Draw(FormDesign& page) {
  constexpr Bilingual kHeading = {"Donations and gifts", "Dons"};
  constexpr Bilingual kInstructions[] = {
      {"List each donation for which you hold an official receipt. Do not send the receipts.",
       "Inscrivez chaque don pour lequel vous avez un reçu officiel. N’envoyez pas les reçus."}};
  XmlForm& form = page.form();
  page.Masthead(form.head.Height(1750), "S9", kHeading);
  page.Paragraph(form.head, 1560, kInstructions);
  page.Masthead(form.continued_head.Height(1450), "S9",
                {"Donations and gifts (continued)", "Dons (suite)"});

  // The continued head holds the line brought forward and a second set of headings, 520 in all,
  // and the continued foot the line carried forward. The last foot has the final total in the same
  // place.
  XmlTable& table = form.AddTable(kTable);
  DrawColumnHeads(page, table.head.Height(260), 0);
  DrawTotal(page, table.continued_head.Height(520), 150, {"Brought forward", "Report"});
  DrawColumnHeads(page, table.continued_head, 260);
  DrawRow(page, table.line);
  DrawTotal(page, table.continued_foot.Height(300), 200, {"Carried forward", "À reporter"});
  DrawTotal(page, table.foot.Height(300), 200, {"Total donations", "Total des dons"});
  page.Footer("S9");
}

void Define(DataFiles& files) {
  DefineForm(files, kCode, {"Schedule 9 - Donations", "Annexe 9 - Dons"}, Draw);
}

// Queues 48 gifts, four for each month. A month comes to 75.00 + 120.00 + 32.50 + 45.25 = 272.75,
// so the year's total is 3,273.00. No total is queued here.
void Fill(ReturnData& data) {
  // The queue's texts are in the stored character map.
  data.queue.StartForm(kCode).OpenTable(kTable);
  // Raised by 37 before each use, so the first receipt is R-01078 and the 48th, 1041 + 48 * 37, is
  // R-02817.
  int receipt = 1041;
  for (int month = 1; month <= 12; ++month) {
    for (const Gift& gift : kGifts) {
      data.queue.Text(kDate, fmt::format("{}-{:02}-{:02}", kSampleYear, month, gift.day))
          .Text(kCharity, ConvertANSI2OEM(gift.charity))
          .Text(kReceipt, fmt::format("R-{:05}", receipt += 37))
          .Cents(kAmount, gift.cents);
    }
  }
  data.queue.CloseTable().EndForm();
}

}  // namespace

const SampleForm kDonationsForm = {kCode, Define, Fill};

}  // namespace quillforge::sample
