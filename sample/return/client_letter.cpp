// The preparer's letter that opens the return. Its figures are those of the income page, and the
// scripts work out the rest.

#include "engine/letters/client_letter.h"

#include <string_view>

#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "sample/files.h"
#include "sample/form_items.h"
#include "sample/return/sample_forms.h"

namespace quillforge::sample {
namespace {

// Fill starts the form under this code, and kClientLetter below carries the same constant, so the
// two cannot differ.
constexpr char kCode[] = "L03";

// The scripts call these fields by number, %1 to %7, so the order here is part of both scripts. An
// entry put in before kStreet would make kStreet 4, and the street would print on the town's line.
enum Field { kFullName = 1, kLastName, kStreet, kTown, kDate, kTaxYear, kFilingYear };

constexpr std::string_view kEnglishScript = R"(%*ANSI
%* Fields 1 to 7 are the client and the dates; the others are lines of the return.
%TM 1.25 %LM 1.5 %RM 1.5
<B>Larkfield & Beaudoin</B>, income tax preparers %NL
210 Millrace Lane, Gatineau QC  J8Y 1A7 %NL
819-555-0177



%5


%1 %NL
%3 %NL
%4


<B>Your %6 income tax return</B>


Dear Ms. %2,


We have prepared your federal return for %6 from the slips and receipts that you gave us.
%IF( %484 > 0 )
You can expect a <B>refund of $%484</B>.
%ELSE
You have a <B>balance of $%( %420 - %437 - %440 ) to pay</B> by April 30, %7.
%ENDIF
Here is how we arrived at that amount.


%LM 1.75
• Your total income was $%150. %NL
• Deductions of $%( %150 - %260 ) left a taxable income of $%260. %NL
• After credits of $%350, your federal tax comes to $%420. %NL
• Tax withheld and the Quebec abatement add up to $%( %437 + %440 ).

%LM 1.5

%IF( %208 > 0 )
Your RRSP contribution of $%208 was your largest deduction.
%IF( (%126 < 0) %AND (%127 > 0) )
We also set your rental loss of $%( -%126 ) against your other income, and used $%253 of earlier
capital losses to reduce this year’s gains.
%ENDIF


%ENDIF
<U>What to do next</U>


Please read the return, sign the certification on its first page, and send it to the Canada
Revenue Agency by <B>April 30, %7</B>. Keep your slips and receipts for six years, in case the
agency asks to see them. When your <I>notice of assessment</I> arrives, send us a copy so that we
can compare it with our figures.


Thank you for your trust. If anything here is unclear, call us before you sign.


%CP 2
Yours sincerely,



Noémie Beaudoin %NL
<I>Larkfield & Beaudoin</I>
)"_cp1252;

// Holds the same conditions, sums and field numbers as the English script, so a change to the
// logic of one belongs in the other too. Only the wording and its layout differ, such as the
// dollar sign after the amount and the town in front of the date %5.
constexpr std::string_view kFrenchScript = R"(%*ANSI
%* Les champs 1 à 7 donnent le client et les dates; les autres sont des lignes de la déclaration.
%TM 1.25 %LM 1.5 %RM 1.5
<B>Larkfield et Beaudoin</B>, préparateurs de déclarations de revenus %NL
210, allée du Bief, Gatineau (Québec)  J8Y 1A7 %NL
819 555-0177



Gatineau, le %5


Madame %1 %NL
%3 %NL
%4


<B>Objet : Votre déclaration de revenus de %6</B>


Madame,


Nous avons préparé votre déclaration fédérale de %6 à partir des feuillets et des reçus que vous
nous avez remis.
%IF( %484 > 0 )
Vous avez droit à un <B>remboursement de %484 $</B>.
%ELSE
Vous avez un <B>solde de %( %420 - %437 - %440 ) $ à payer</B> d’ici le 30 avril %7.
%ENDIF
Voici comment nous arrivons à ce montant.


%LM 1.75
• Votre revenu total s’élève à %150 $. %NL
• Des déductions de %( %150 - %260 ) $ le ramènent à %260 $. %NL
• Après %350 $ de crédits, l’impôt fédéral est de %420 $. %NL
• Les retenues et l’abattement du Québec totalisent %( %437 + %440 ) $.

%LM 1.5

%IF( %208 > 0 )
Votre cotisation de %208 $ à un REER est votre principale déduction.
%IF( (%126 < 0) %AND (%127 > 0) )
Nous avons aussi déduit votre perte de location de %( -%126 ) $ et réduit vos gains en capital
grâce à %253 $ de pertes d’années passées.
%ENDIF


%ENDIF
<U>Ce qu’il vous reste à faire</U>


Veuillez relire la déclaration, signer l’attestation de la première page et envoyer le tout à
l’Agence du revenu du Canada d’ici le <B>30 avril %7</B>. Conservez vos feuillets et vos reçus
pendant six ans, car l’Agence pourrait les demander. Faites-nous parvenir une copie de votre
<I>avis de cotisation</I> : nous le comparerons à nos calculs.


Nous vous remercions de votre confiance. Si un point vous semble obscur, appelez-nous avant de
signer.


%CP 2
Veuillez agréer, Madame, nos salutations distinguées.



Noémie Beaudoin %NL
<I>Larkfield et Beaudoin</I>
)"_cp1252;

// Adds the letter's form once and then writes two script files, since the name of a script depends
// on the language.
void Define(DataFiles& files) {
  constexpr Bilingual kScript = {kEnglishScript, kFrenchScript};
  AddClientLetterForm(files.forms);
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    WriteFile(files.folder / LetterScriptName(kSampleType, kSampleYear, language),
              kScript.In(language));
  }
}

// Queues the letter for one language. The town and the date are chosen here because the scripts
// print %4 and %5 as they come; the name and the street are the same in both languages.
void Fill(ReturnData& data) {
  // The English line is plain ASCII and needs no conversion, while the accent of the French one
  // does. Both then go through the same conversion to the stored map.
  constexpr Bilingual kTownLine = {"Gatineau QC  J8X 2K4", "Gatineau (Québec)  J8X 2K4"_cp1252};
  // The queue's texts are in the stored character map.
  data.queue.StartForm(kCode)
      .Text(kFullName, ConvertANSI2OEM("Hélène Côté-Marsh"_cp1252))
      .Text(kLastName, ConvertANSI2OEM("Côté-Marsh"_cp1252))
      .Text(kStreet, ConvertANSI2OEM("48, rue des Érables"_cp1252))
      .Text(kTown, ConvertANSI2OEM(kTownLine.In(data.language)))
      .Text(kDate, Bilingual{"March 14, 2025", "14 mars 2025"}.In(data.language))
      .Integer(kTaxYear, kSampleYear)
      .Integer(kFilingYear, kSampleYear + 1);
  // Supplies the numbered lines that the scripts calculate with, such as 150, 420 and 484. It has
  // to stand between StartForm and EndForm, so that the lines belong to the letter's own form.
  AddIncomeLines(data.queue);
  data.queue.EndForm();
}

}  // namespace

const SampleForm kClientLetter = {kCode, Define, Fill};

}  // namespace quillforge::sample
