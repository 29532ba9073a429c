// The second page: from the income to the refund.

#include "sample/return/income.h"

#include <fmt/format.h>

#include <stdexcept>

#include "sample/return/form_design.h"

namespace quillforge::sample {
namespace {

constexpr char kCode[] = "F02";

// The last line of a step is its result.
struct Step {
  Bilingual heading;
  // Views one of the arrays below. These live as long as the program, so the references that
  // IncomeLineOf hands out stay valid.
  std::span<const IncomeLine> lines;
};

// Amounts are in cents, with a separator before the last two digits: 412'77 is 412.77. The result
// is typed in, not computed, so it has to change together with its parts. The rental loss counts
// against the rest: 85,016.44 - 2,315.60 = 82,700.84.
constexpr IncomeLine kTotalIncome[] = {
    {101, {"Employment income", "Revenus d’emploi"}, 78'450'00},
    {104, {"Other employment income", "Autres revenus d’emploi"}, 1'200'00},
    {113, {"Old age security pension", "Pension de la sécurité de la vieillesse"}},
    {119, {"Employment insurance benefits", "Prestations d’assurance-emploi"}},
    {120, {"Taxable amount of dividends", "Montant imposable des dividendes"}, 1'863'42},
    {121, {"Interest and other investment income", "Intérêts et revenus de placements"}, 412'77},
    {126, {"Net rental income", "Revenus nets de location"}, -2'315'60},
    {127, {"Taxable capital gains", "Gains en capital imposables"}, 3'090'25},
    {150, {"Total income", "Revenu total"}, 82'700'84},
};

constexpr IncomeLine kNetIncome[] = {
    {207, {"Registered pension plan deduction", "Déduction pour régime de pension"}, 4'120'00},
    {208, {"RRSP deduction", "Déduction pour REER"}, 6'500'00},
    {212, {"Union and professional dues", "Cotisations syndicales et professionnelles"}, 934'18},
    {214, {"Child care expenses", "Frais de garde d’enfants"}, 2'262'00},
    {219, {"Moving expenses", "Frais de déménagement"}},
    {236, {"Net income", "Revenu net"}, 68'884'66},
};

constexpr IncomeLine kTaxableIncome[] = {
    {252, {"Non-capital losses of other years", "Pertes autres qu’en capital d’autres années"}},
    {253, {"Net capital losses of other years", "Pertes en capital d’autres années"}, 640'00},
    {260, {"Taxable income", "Revenu imposable"}, 68'244'66},
};

constexpr IncomeLine kRefund[] = {
    {404, {"Federal tax on taxable income", "Impôt fédéral sur le revenu imposable"}, 10'917'47},
    {350, {"Non-refundable tax credits", "Crédits d’impôt non remboursables"}, 3'918'05},
    {420, {"Net federal tax", "Impôt fédéral net"}, 6'999'42},
    {437, {"Total income tax deducted", "Impôt total retenu"}, 7'310'90},
    {440, {"Refundable Quebec abatement", "Abattement du Québec remboursable"}, 1'154'90},
    {484, {"Refund", "Remboursement"}, 1'466'38},
};

constexpr Step kSteps[] = {
    {{"Step 2 – Total income", "Étape 2 – Revenu total"}, kTotalIncome},
    {{"Step 3 – Net income", "Étape 3 – Revenu net"}, kNetIncome},
    {{"Step 4 – Taxable income", "Étape 4 – Revenu imposable"}, kTaxableIncome},
    {{"Step 5 – Refund or balance owing", "Étape 5 – Remboursement ou solde dû"}, kRefund},
};

void Define(DataFiles& files) {
  DefineForm(files, kCode, {"Income and tax", "Revenus et impôt"}, [](FormDesign& page) {
    page.Masthead(page.form().head.Height(10200), "T1", {"Income and tax", "Revenus et impôt"});
    // The first heading is at 1700 and its nine lines start at 2080, so the next heading falls at
    // 2080 + 9 * 255 + 220 = 4595. The page's last line lands at 9745, within the head's height of
    // 10200; an added line moves it down by 255.
    int y = 1700;
    for (const Step& step : kSteps) {
      page.StepHeading(y, step.heading);
      y += 380;
      for (const IncomeLine& line : step.lines) {
        // Field 101 is printed as 10100. Comparing addresses finds the step's result, which works
        // because the loop variable is a reference into the array.
        page.AmountLine(y, line.label, fmt::format("{}00", line.field), line.field,
                        &line == &step.lines.back());
        y += 255;
      }
      y += 220;
    }
    page.Footer("T1");
  });
}

void Fill(ReturnData& data) {
  AddIncomeLines(data.queue.StartForm(kCode));
  data.queue.EndForm();
}

}  // namespace

void AddIncomeLines(QueueWriter& queue) {
  for (const Step& step : kSteps) {
    for (const IncomeLine& line : step.lines) {
      if (line.cents != 0) queue.Cents(line.field, line.cents);
    }
  }
}

// Searches the steps in order, so the first of two lines with the same number would win.
const IncomeLine& IncomeLineOf(int field) {
  for (const Step& step : kSteps) {
    for (const IncomeLine& line : step.lines) {
      if (line.field == field) return line;
    }
  }
  throw std::out_of_range(fmt::format("No income line has field {}", field));
}

const SampleForm kIncomeForm = {kCode, Define, Fill};

}  // namespace quillforge::sample
