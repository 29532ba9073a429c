// A classic form: a grid of characters whose head is framed by printer commands, and whose tables
// are framed by box characters.

#include <fmt/format.h>

#include <initializer_list>

#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "sample/form_items.h"
#include "sample/grid_form.h"
#include "sample/return/form_design.h"
#include "sample/return/income.h"
#include "sample/return/sample_forms.h"

namespace quillforge::sample {
namespace {

constexpr char kCode[] = "F90";
constexpr Bilingual kTitle = {"Tax summary", "Sommaire de l’impôt"};

using namespace grid_mark;

// The left end, the line, the joints and the right end of a row of a table's frame.
constexpr std::string_view kTopRule = "\xDA\xC4\xC2\xBF";     // ┌─┬┐
// Frame picks the four pieces by position, so each of these strings needs exactly four characters.
constexpr std::string_view kSides = "\xB3 \xB3\xB3";          // │ ││
constexpr std::string_view kSingleRule = "\xC3\xC4\xC5\xB4";  // ├─┼┤
constexpr std::string_view kDoubleRule = "\xD4\xCD\xCF\xBE";  // ╘═╧╛

// Columns.
constexpr int kLeft = 7;
constexpr int kLabels = 16;
constexpr int kAmounts = 72;
constexpr int kRight = 87;

enum HeadField { kName = 1, kYear };

// A classic form's tables cannot share field numbers. A total takes that of its amounts.
enum TableField { kLineNumber, kLabel, kAmount };
// Table 2 has the numbers 20, 21 and 22. Tables count from 1, so their numbers start at 10 and
// stay clear of the head's 1 and 2; with three tables they end at 32, well below the key figures'
// 150.
int NumberOf(TableField field, int table) { return 10 * table + field; }

// These also serve as the field numbers of the head's cards: DrawHead places the fields and Fill
// sends the amounts under the same numbers.
constexpr int kKeyFigures[] = {150, 260, 484};

struct Part {
  Bilingual heading;
  Bilingual total;
  // The list only points to its numbers. They last as long as kParts because its elements are
  // initialized in place.
  std::initializer_list<int> lines;  // of the second page; a negative one is subtracted
};

const Part kParts[] = {
    {{"Income", "Revenus"}, {"Total income", "Revenu total"}, {101, 104, 120, 121, 126, 127}},
    {{"Deductions", "Déductions"},
     {"Total deductions", "Total des déductions"},
     {207, 208, 212, 214, 253}},
    {{"Tax and credits", "Impôt et crédits"}, {"Refund", "Remboursement"}, {437, 440, 350, -404}},
};

std::string Stored(const Bilingual& text, Language language) {
  return StoredText(text.In(language));
}

// The head's rows and the three cards in it, whose left edges are kCardStep columns apart.
constexpr int kTitleRow = 2;
constexpr int kNameRow = 5;
constexpr int kCardRow = 7;
constexpr int kHeadRows = 12;
constexpr int kCardStep = 28;
constexpr int kCardWidth = 24;

// In dots: 25 to a column and 50 to a row. The head begins on the page's second row.
std::string HeadGraphics() {
  // Aims at the middle of a column, half of 25 dots being about 12. Column 7 in row 3 gives x =
  // 187 and y = 200.
  const auto move_to = [](int column, int row) {
    return fmt::format("\x1B*p{}x{}Y", 25 * column + 12, 50 * (row + 1));
  };
  constexpr int kWidth = 25 * (kRight - kLeft);
  std::string pcl = move_to(kLeft, kTitleRow + 1) + fmt::format("\x1B*p+15Y\x1B*c{}a6b0P", kWidth);

  // Macro 1 is a card: a shaded box in a thin frame.
  pcl += fmt::format(
      "\x1B&f1y0X\x1B*c{0}a180b12G\x1B*c{0}a2B\x1B*c2a180B"
      "\x1B&f0S\x1B*p+178Y\x1B*c{0}a2B\x1B&f1S\x1B*p+{1}X\x1B*c2a180B\x1B&f1X",
      25 * kCardWidth, 25 * kCardWidth - 2);
  // Runs the macro once for each key figure, at columns 7, 35 and 63. The third card ends at
  // column 86, so a fourth would not fit before kRight.
  for (int card = 0; card < std::ssize(kKeyFigures); ++card) {
    pcl += move_to(kLeft + card * kCardStep, kCardRow) + "\x1B*p+35Y\x1B&f1y2X";
  }
  // A command only counts when another one follows it.
  return pcl + "\x1B*rB";
}

void DrawHead(GridSection& head, Language language) {
  head.Rows(kHeadRows)
      .Text(kTitleRow, kLeft - 1, kTitleFont + Stored(kTitle, language))
      .Text(kTitleRow, kAmounts, fmt::format("{}   Page 1{}", kLabelFont, kPageCount))
      .Text(kTitleRow, kRight, {&kEndRightAligned, 1});

  // A label with an underlined field after it. The two marks start two columns early so that the
  // value begins in its own column: for the name they take 19 and 20, the value has 21 to 58, and
  // the closing marks follow at 59. The field is passed by value because its row and type are
  // filled in here.
  const auto blank = [&](const Bilingual& label, int column, GridFieldRec field) {
    field.row = kNameRow;
    field.type = FORMSSTRINGLCODE;
    head.Text(kNameRow, column, kLabelFont + Stored(label, language))
        .Text(kNameRow, field.column - 2, std::string{kBeginUnderline, kBold})
        .Text(kNameRow, field.column + field.width, std::string{kEndUnderline, kEndRun})
        .Field(field);
  };
  blank({"Taxpayer", "Contribuable"}, kLeft - 1, {.number = kName, .column = 21, .width = 38});
  blank({"Tax year", "Année"}, 71, {.number = kYear, .column = 82, .width = 5});

  int left = kLeft;
  for (const int field : kKeyFigures) {
    const int right = left + kCardWidth - 1;
    head.Text(kCardRow + 1, left + 1, kLabelFont + Stored(IncomeLineOf(field).label, language))
        .Text(kCardRow + 3, left + 1, {&kFigureFont, 1})
        .Text(kCardRow + 3, right, {&kEndRightAligned, 1})
        .Field({.number = field,
                .row = kCardRow + 3,
                .column = right - 3,
                .width = 12,
                .type = FORMSCENTSCODE});
    left += kCardStep;
  }
}

GridSection& Frame(GridSection& section, int row, std::string_view pieces) {
  // The row is 81 characters long, from column 7 to 87. It is filled with the line piece first,
  // then the ends and the joints at indexes 9 and 65 replace single characters.
  std::string cells(kRight - kLeft + 1, pieces[1]);
  cells.front() = pieces[0];
  cells[kLabels - kLeft] = cells[kAmounts - kLeft] = pieces[2];
  cells.back() = pieces[3];
  return section.Text(row, kLeft, cells);
}

void DrawPart(GridTable& table, const Part& part, Language language) {
  const auto text = [&](TableField field, int column, int width) {
    return GridFieldRec{NumberOf(field, table.id), 0, column, width, FORMSSTRINGLCODE};
  };
  // The row and the foot use this with the same field number, which ties the total to the amounts
  // above it. Fill sends no total.
  const auto amount = [&](int row) {
    return GridFieldRec{NumberOf(kAmount, table.id), row, kRight - 5, 12, FORMSCENTSCODE};
  };
  table.head.Text(1, kLeft - 1, kHeadingFont + Stored(part.heading, language));
  Frame(table.head, 2, kTopRule);

  Frame(table.line, 0, kSides)
      .Text(0, kLabels + 1, {&kLabelFont, 1})
      .Field(text(kLineNumber, kLeft + 2, 5))
      .Field(text(kLabel, kLabels + 2, 52))
      .Field(amount(0));

  Frame(table.foot, 0, kSingleRule);
  Frame(table.foot, 1, kSides)
      .Text(1, kLabels + 1, kBoldLabelFont + Stored(part.total, language))
      .Text(1, kAmounts - 3, {&kArrow, 1})
      .Text(1, kAmounts + 1, {&kBold, 1})
      .Field(amount(1));
  Frame(table.foot, 2, kDoubleRule);
}

void DrawFoot(GridSection& foot, Language language) {
  constexpr Bilingual kNotice = {"Do not send this page", "N’envoyez pas cette page"};
  constexpr Bilingual kNotes[] = {{"Keep this summary with your receipts for six years.",
                                   "Conservez ce sommaire avec vos reçus pendant six ans."},
                                  {"The line numbers are those of your return.",
                                   "Les numéros de ligne sont ceux de votre déclaration."}};
  foot.Text(1, kLeft, kInverse + Stored(kNotice, language) + ' ' + kEndRun);
  int row = 3;
  for (const Bilingual& note : kNotes) {
    // The braces make a text of these two characters; parentheses would choose the constructor
    // that takes a count and a character. The notes stand in rows 3 and 4, and the form's code in
    // row 6.
    foot.Text(row++, kLeft, std::string{kBullet, kLabelFont} + Stored(note, language));
  }
  foot.Text(row + 1, kLeft - 1, fmt::format("{}{} ({})", kSmallFont, kCode, kSampleYear)).Rows(9);
}

void Define(DataFiles& files) {
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    GridForm form(kCode, Stored(kTitle, language));
    form.desc.keeps_table_value = true;
    DrawHead(form.head, language);
    // Fill counts its tables in the same way, from 1 in the order of kParts. The two must agree,
    // as the field numbers contain the table's number.
    int table = 0;
    for (const Part& part : kParts) DrawPart(form.AddTable(++table), part, language);
    DrawFoot(form.foot, language);
    form.AddTo(files.forms, language);
  }
  // The graphics contain no words, so one item is added for both languages. The std::string is
  // needed because two character arrays cannot be joined with a plus.
  files.forms.Add(kCode + std::string("L"), HeadGraphics());
  AddBlankForm(files.forms, kCode);
}

void Fill(ReturnData& data) {
  QueueWriter& queue = data.queue.StartForm(kCode);
  queue.Text(kName, ConvertANSI2OEM("Hélène Côté-Marsh"_cp1252))
      .Text(kYear, std::to_string(kSampleYear));
  for (const int field : kKeyFigures) queue.Cents(field, IncomeLineOf(field).cents);

  int table = 0;
  for (const Part& part : kParts) {
    queue.OpenTable(++table);
    for (const int field : part.lines) {
      const IncomeLine& line = IncomeLineOf(std::abs(field));
      queue.Text(NumberOf(kLineNumber, table), fmt::format("{}00", line.field))
          .Text(NumberOf(kLabel, table), Stored(line.label, data.language))
          .Cents(NumberOf(kAmount, table), field < 0 ? -line.cents : line.cents);
    }
    queue.CloseTable();
  }
  queue.EndForm();
}

}  // namespace

const SampleForm kSummaryForm = {kCode, Define, Fill};

}  // namespace quillforge::sample
