/*
 * Describes two forms as trees of map nodes and wraps each tree in a writer with its settings.
 * Rows and groups are made first, then placed in the page that holds them. The writers are
 * returned unbuilt, so a caller can still add pages or replace settings; the bytes are made only
 * by Build or Install.
 */
#include "sample/quebec_maps.h"

#include <string>

namespace quillforge::sample {

using map::Field, map::Group, map::Page, map::Row, map::Table;

MapFileWriter TP1MapFile(int year) {
  const MapNode identity =
      Group("Identit{eacute}", {
                                   Field(tp1::kLastName, "TP1"),
                                   Field(tp1::kFirstName, "TP2"),
                                   Field(tp1::kBirthDate, "TP6", map::kDate),
                                   Field(tp1::kPostalCode, "TP9", map::kPostalCode),
                                   Field(tp1::kSin, "TP11").WithOption(map_option::kNoSeparators),
                                   Field(tp1::kHadSpouse, "TP12", map::kBoolean),
                               });
  // No format is named, so both amounts go as kText, unlike the net income in CO17MapFile.
  const MapNode income = Group("Revenus", {
                                              Field(tp1::kEmploymentIncome, "TP101"),
                                              Field(tp1::kRentalIncome, "TP136"),
                                          });
  // Describes the columns once, for all rows of the gift table.
  const MapNode gift =
      Row("Don", {Field(tp1::kCharity, "Organisme"), Field(tp1::kGift, "Montant")});
  // The page's own tag is empty; "Formulaire" belongs to the page set around it. In the file the
  // page set is at level 1, this page at 2, the groups and the table at 3, and the fields of a
  // group at 4.
  const MapNode form =
      Page(tp1::kForm, "", {identity, income, Table(tp1::kGiftTable, "Dons", {gift})});

  // The year enters only as the text of a setting; Install takes the year separately. The chain
  // ends in a reference to a temporary, which is copied into the result before it goes away.
  return MapFileWriter()
      .Setting("TP1Year", std::to_string(year))
      .Setting("TP1Version", "1.0")
      .Setting("TP1Location", "urn:example:tp1d TP-1D.xsd")
      .Setting("BarCodeList", "{TP1}[<Annexes>{ANNEXES}</Annexes>]</Declaration>")
      .Setting("MapList", "{TP1}</Declaration>")
      .AddPage("TP1",
               {.page_codes = std::string(tp1::kForm), .tag = "Formulaire", .items = {form}});
}

MapFileWriter CO17MapFile() {
  const MapNode shareholder =
      Row("Actionnaire",
          {Field(co17::kShareholder, "Nom"), Field(co17::kShares, "Actions", map::kWholeNumber)});
  const MapNode form = Page(co17::kForm, "",
                            {
                                Field(co17::kName, "Nom"),
                                Field(co17::kYearEnd, "FinExercice", map::kDate),
                                Field(co17::kNetIncome, "RevenuNet", map::kWholeNumber),
                                Table(co17::kShareholderTable, "Actionnaires", {shareholder}),
                            });

  // Settings are kept sorted by name, so their order here does not matter. No outermost tag is
  // set, so the directory records one of size 0.
  return MapFileWriter()
      .Setting("MRQ_VERSION", "MRQ 2023.01.01")
      .Setting("IdPartenaire", "P0001")
      .Setting("IdLogicielTovex", "L0001")
      .Setting("noAutorisationTovex", "RQCO-0001")
      .Setting("VersionSW1005", "1.0")
      .Setting("CleReperageEmetteur", "K0001")
      .Setting("Formulaires", "Formulaires")
      .Setting("FormulairesUrl", "urn:example:co17")
      .Setting("MapListCO17", "{CO17}[<Annexes>{ANNEXES}</Annexes>]")
      .Setting("PDFCO17", co17::kForm)
      .AddPage("CO17", {.page_codes = std::string(co17::kForm), .tag = "CO17", .items = {form}});
}

}  // namespace quillforge::sample
