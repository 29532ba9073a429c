// The first page: who files the return.

#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "sample/return/form_design.h"

namespace quillforge::sample {
namespace {

// The same code goes to DefineForm and to the queue, so the values below reach the form drawn
// here.
constexpr char kCode[] = "F01";

// The first run ends at 11. The marital statuses take 21 to 26, though just the first has a name,
// so a new field must stay clear of 22 to 26.
enum Field {
  kFirstName = 1,
  kLastName,
  kAddress,
  kCity,
  kProvince,
  kPostalCode,
  kSin,
  kBirthDate,
  kTelephone,
  kEmail,
  kSignatureDate,
  kMarried = 21,  // the other marital statuses follow
  kEnglishLetters = 31,
  kFrenchLetters,
  kCitizen = 53,
  kForeignProperty,
};

// Define registers the set with its one entry, and Fill refers to the province by these same two
// numbers; a province not in the set would have no name to print.
constexpr int kProvinceSet = 1;
constexpr int kQuebec = 5;
constexpr int kTelephonePicture = 51;
constexpr int kPostalCodePicture = 52;

// The boxes are drawn row by row from left to right, which is also the order in which they are
// read. The rows are 500 apart, and the columns start at 600, 3250 and 6100.
void DrawPerson(FormDesign& page) {
  page.StepHeading(1700, {"Step 1 – Identification", "Étape 1 – Identification"});
  page.TextBox({"First name", "Prénom"},
               {.number = kFirstName, .x = kLeftEdge, .y = 2250, .width = 2500});
  page.TextBox({"Last name", "Nom de famille"},
               {.number = kLastName, .x = 3250, .y = 2250, .width = 2700});
  page.TextBox({"Social insurance number", "Numéro d’assurance sociale"},
               {.number = kSin, .x = 6100, .y = 2250, .width = 1800});
  page.TextBox({"Mailing address", "Adresse postale"},
               {.number = kAddress, .x = kLeftEdge, .y = 2750, .width = 7300});
  page.TextBox({"City", "Ville"}, {.number = kCity, .x = kLeftEdge, .y = 3250, .width = 2500});
  page.TextBox({"Province or territory", "Province ou territoire"},
               {.number = kProvince, .x = 3250, .y = 3250, .width = 2700});
  page.TextBox(
      {"Postal code", "Code postal"},
      {.number = kPostalCode, .x = 6100, .y = 3250, .width = 1800, .style = kPostalCodePicture});
  page.TextBox(
      {"Telephone", "Téléphone"},
      {.number = kTelephone, .x = kLeftEdge, .y = 3750, .width = 2500, .style = kTelephonePicture});
  page.TextBox({"Email address", "Adresse courriel"},
               {.number = kEmail, .x = 3250, .y = 3750, .width = 2700});
  // 60 lower than the text boxes of its row, because a date's label stands higher above it: 3810 -
  // 290 and 3750 - 230 both give 3520.
  page.DateBox({"Date of birth", "Date de naissance"}, kBirthDate, {6100, 3810});
}

// Draws the check boxes on a grid of three columns, 2650 apart; the two languages use its second
// and third columns, beside their question.
void DrawSituation(FormDesign& page) {
  // An array of one line, because Paragraph takes a span. {year} is left in the text as it is,
  // like the one in the masthead.
  constexpr Bilingual kQuestion[] = {
      {"Your marital status on December 31, {year}:", "Votre état civil le 31 décembre {year} :"}};
  // The order fixes the field numbers, counted from kMarried. Moving a status would give it
  // another field, and the mark set for 21 would then stand beside a different one.
  constexpr Bilingual kStatuses[] = {{"Married", "Marié"},    {"Common law", "Conjoint de fait"},
                                     {"Widowed", "Veuf"},     {"Divorced", "Divorcé"},
                                     {"Separated", "Séparé"}, {"Single", "Célibataire"}};
  constexpr Bilingual kLanguage[] = {
      {"Your language of correspondence:", "Votre langue de correspondance :"}};
  constexpr int kColumn = 2650;

  page.StepHeading(4300, {"Your situation", "Votre situation"});
  page.Paragraph(page.form().head, 4650, kQuestion);
  int place = 0;
  for (const Bilingual& status : kStatuses) {
    // Divorced, at place 3, becomes field 24 at 600 and 4930 + 260 = 5190; Single, at place 5,
    // becomes field 26 in the third column of that row. The division drops the remainder, which is
    // what makes the rows.
    page.CheckBox(status, kMarried + place,
                  {kLeftEdge + place % 3 * kColumn, 4930 + place / 3 * 260});
    ++place;
  }
  page.Paragraph(page.form().head, 5550, kLanguage);
  page.CheckBox({"English", "Anglais"}, kEnglishLetters, {kLeftEdge + kColumn, 5560});
  page.CheckBox({"French", "Français"}, kFrenchLetters, {kLeftEdge + 2 * kColumn, 5560});
  page.CheckBox({"I am a Canadian citizen.", "J’ai la citoyenneté canadienne."}, kCitizen,
                {kLeftEdge, 5930});
  page.CheckBox({"I held foreign property worth more than $100,000 during the year.",
                 "J’ai détenu des biens étrangers de plus de 100 000 $ pendant l’année."},
                kForeignProperty, {kLeftEdge, 6190});
}

// Lays out the lower part of the page. The link follows the end of the list, while the
// certification and what comes after it stand at fixed heights.
void DrawClosing(FormDesign& page) {
  constexpr Bilingual kReminders[] = {
      {"Attach one copy of each information slip.",
       "Joignez une copie de chaque feuillet de renseignements."},
      {"Attach Schedule 9 if you claim donations.",
       "Joignez l’annexe 9 si vous demandez un crédit pour dons."},
      {"Keep your receipts for six years.", "Conservez vos reçus pendant six ans."}};
  // The sentence is broken by hand to fit the width, at a different point in each language. The
  // two lines still form one paragraph.
  constexpr Bilingual kCertification[] = {
      {"I certify that the information in this return and in the attached documents is correct and "
       "complete,",
       "J’atteste que les renseignements fournis dans cette déclaration et dans les pièces jointes "
       "sont exacts"},
      {"and that it fully discloses all of my income.",
       "et complets, et qu’ils révèlent la totalité de mes revenus."}};
  constexpr Bilingual kSignHere[] = {{"Signature", "Signature"}};

  page.StepHeading(6750, {"Before you file", "Avant de produire votre déclaration"});
  // Three reminders end at 7670, so the link stands at 7770 and its address at 7940. An item more
  // moves both down by 190; two more would bring the address to 8320, close upon the heading at
  // 8450.
  const int below_list = page.BulletList(7100, kReminders);
  page.Link(below_list + 100, {"The guide to this return is at", "Le guide se trouve à l’adresse"},
            "https://example.org/tax/guide.html");

  page.StepHeading(8450, {"Certification", "Attestation"});
  page.Paragraph(page.form().head, 8800, kCertification);
  page.Paragraph(page.form().head, 9550, kSignHere);
  page.form().head.HLine({.x = 1250, .y = 9570, .length = 4500, .pen = 2, .colour = 1});
  page.DateBox({"Date", "Date"}, kSignatureDate, {6380, 9550});
}

// The province set is added outside the drawing function, which runs once for each language and
// would add it twice. One entry carries both names, the French one in the stored character map.
void Define(DataFiles& files) {
  files.enumerations.AddSet(kProvinceSet, {{kQuebec, "Quebec", ConvertANSI2OEM("Québec"_cp1252)}});
  DefineForm(files, kCode, {"Identification", "Identification"}, [](FormDesign& page) {
    page.Masthead(page.form().head.Height(10000), "T1",
                  {"Income Tax and Benefit Return", "Déclaration de revenus et de prestations"});
    DrawPerson(page);
    DrawSituation(page);
    DrawClosing(page);
    page.Footer("T1");
  });
}

// The answers are the same in both languages except the language of correspondence, which follows
// data.language. Dates are written day first, so 14-03-2025 is the March 14 of the letter. The
// postal code goes in without its space, and its box has a picture of its own.
void Fill(ReturnData& data) {
  // The queue's texts are in the stored character map.
  data.queue.StartForm(kCode)
      .Text(kFirstName, ConvertANSI2OEM("Hélène"_cp1252))
      .Text(kLastName, ConvertANSI2OEM("Côté-Marsh"_cp1252))
      .Text(kSin, "046 454 286")
      .Text(kAddress, ConvertANSI2OEM("48, rue des Érables"_cp1252))
      .Text(kCity, "Gatineau")
      .Enumeration(kProvince, kProvinceSet, kQuebec)
      .Text(kPostalCode, "J8X2K4")
      .Text(kTelephone, "(819) 555-0142")
      .Text(kEmail, "helene@example.org")
      .Text(kBirthDate, "09-06-1984")
      .CheckMark(kMarried)
      .CheckMark(data.language == Language::kFrench ? kFrenchLetters : kEnglishLetters)
      .CheckMark(kCitizen)
      .Text(kSignatureDate, "14-03-2025")
      .EndForm();
}

}  // namespace

// The one name here that lies outside the unnamed namespace; the rest of the page is reached
// through its two functions.
const SampleForm kIdentificationForm = {kCode, Define, Fill};

}  // namespace quillforge::sample
