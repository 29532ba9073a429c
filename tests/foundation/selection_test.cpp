/*
 * Covers how pages are picked and labelled for output: which barcode pages are hidden or skipped,
 * what title a page gets, and which agency a form goes to. The agency can come from the code's
 * letter, from form lists read from a file, or from the destinations in a form map. The answers
 * depend on shared settings, chiefly the return type and year, so the tests set these before
 * asking. The form lists are shared as well and outlive a single call, which is why one test
 * empties them when it ends.
 */
#include <gmock/gmock.h>

#include "foundation/selection/barcode_pages.h"
#include "foundation/selection/form_lists.h"
#include "foundation/selection/form_types.h"
#include "foundation/selection/non_agency_forms.h"
#include "foundation/selection/page_titles.h"
#include "sample/form_list_writer.h"
#include "sample/form_map_writer.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using testing::ElementsAre;

// Marks a page as a continuation when the page before it has the same code. The mark is just 0 or
// 1, so this suits forms of up to two pages whose pages are adjacent.
PageTable PagesOf(std::initializer_list<const char*> codes) {
  PageTable pages;
  for (const char* code : codes) {
    const bool continued = !pages.empty() && pages.back().form_code == code;
    pages.push_back({.title = "Title   ", .form_code = code, .page_in_form = continued});
  }
  return pages;
}

TEST(NonAgencyForms, AreKnownByTheirFirstThreeCharacters) {
  for (const char* code : {"A77", "F01", "F01E", "SU9", "Q06"}) EXPECT_TRUE(IsNonAgencyForm(code));
  // A shorter code never matches, and neither does one in small letters.
  for (const char* code : {"", "F0", "F07", "f01", "1 F"}) EXPECT_FALSE(IsNonAgencyForm(code));
  // A code's agency letter is not always its own first letter.
  EXPECT_EQ(AgencyLetter("S62"), 'N');
  EXPECT_EQ(AgencyLetter("F01"), 'F');
}

TEST(PageTitles, NumberThePagesOfLongerFormsOnly) {
  test::ScopedSettings settings({.year = 2021});
  const PageTable pages = PagesOf({"C01", "C02", "C02", "K98"});
  EXPECT_EQ(GetPageTitle(pages, 0), "Title");
  // C02 has two pages and so gets numbers, while the single page of C01 gets none. The title's
  // padding is trimmed before the number is added.
  EXPECT_EQ(GetPageTitle(pages, 1), "Title p1");
  EXPECT_EQ(GetPageTitle(pages, 2), "Title p2");
  // K98 is a single page here but still shows p2, so its number does not come from counting pages
  // with its code.
  EXPECT_EQ(GetPageTitle(pages, 3), "Title p2");
  EXPECT_EQ(GetPageTitle(pages, 4), "");
  // The title would be eight characters long, and a limit of 8 is already too small for it, so
  // nothing is returned.
  EXPECT_EQ(GetPageTitle(pages, 1, 8), "");
}

TEST(BarcodePages, OneStandInIsShownForEachPageOfTheBaseForm) {
  test::ScopedSettings settings({.year = 2018});
  const PageTable pages = PagesOf({"C01", "K99", "K98", "K97", "K10", "K10"});
  std::vector<bool> hidden;
  for (const PageEntry& page : pages) hidden.push_back(IsHiddenBarcodePage(pages, page.form_code));
  // K10 has two pages, so K99 and K98 are shown in their place. K97 is one too many and is hidden
  // along with both K10 pages.
  EXPECT_THAT(hidden, ElementsAre(false, false, false, true, true, true));
}

TEST(BarcodePages, HostIndexesSkipTheStandInsInTheOlderYears) {
  test::ScopedSettings settings({.year = 2019});
  const PageTable pages = PagesOf({"C01", "K99", "K98", "C02"});
  // The order of the indexes does not matter, and those that point to no page are dropped.
  const int32_t indexes[] = {1, 0, -1, INT32_MAX};
  EXPECT_THAT(BuildFormIndexFilter(pages, indexes, /*online=*/false), ElementsAre(0, 3));
  EXPECT_THAT(BuildFormIndexFilter(pages, indexes, /*online=*/true), ElementsAre(0, 1));
}

TEST(BarcodePages, StandInsBelongToTheOlderYearsOfEachEdition) {
  // The last older year depends on the edition: for a T1 return, 2019 still counts as older
  // offline but not online.
  const struct {
    TaxType type;
    int year;
    bool online;
    bool older;
  } cases[] = {
      {TaxType::kT1, 2018, true, true},  {TaxType::kT1, 2019, true, false},
      {TaxType::kT1, 2019, false, true}, {TaxType::kT1, 2020, false, false},
      {TaxType::kT2, 2020, true, true},  {TaxType::kT2, 2021, false, false},
      {TaxType::kT3, 2018, false, true}, {TaxType::kT3, 2020, false, false},
  };
  for (const auto& [type, year, online, older] : cases) {
    // Made anew for each case, because the answer is taken from the shared type and year.
    test::ScopedSettings settings({.year = year, .type = type});
    EXPECT_EQ(HasStandInBarcodePages(online), older) << NumberOf(type) << " " << year;
  }
}

TEST(BarcodePages, TheHostOfACorporationSkipsTheStandInsInEveryYear) {
  test::ScopedSettings settings({.type = TaxType::kT2});
  const PageTable pages = PagesOf({"Y01", "Y90", "Y91", "Y10", "Y02"});
  const int32_t indexes[] = {0, 1, 2};
  // Y90 and Y91 are passed over, so indexes 1 and 2 mean Y10 and Y02, entries 3 and 4.
  EXPECT_THAT(BuildFormIndexFilter(pages, indexes, /*online=*/true), ElementsAre(0, 3, 4));
  EXPECT_TRUE(IsBarcodeFormCode("Y97", /*keep_base=*/true));
  // The base form Y10 counts as a barcode page only when it is not to be kept. Codes with K do not
  // count under a T2 return.
  EXPECT_FALSE(IsBarcodeFormCode("Y10", /*keep_base=*/true));
  EXPECT_TRUE(IsBarcodeFormCode("Y10", /*keep_base=*/false));
  EXPECT_FALSE(IsBarcodeFormCode("K99", /*keep_base=*/false));
  EXPECT_FALSE(IsBarcodeFormCode("y90", /*keep_base=*/false));
}

TEST(FormTypes, FollowTheLetterWithoutLists) {
  // These answers hold only while the lists for the type are empty. The last two columns differ
  // where a T1 code such as G01 is federal for the viewer but belongs to no agency in a PDF.
  const struct {
    TaxType type;
    const char* code;
    char for_pdf;
    char for_viewer;
  } cases[] = {
      {TaxType::kT1, "K01", 'Q', 'Q'}, {TaxType::kT1, "G01", 'O', 'F'},
      {TaxType::kT1, "F01", 'O', 'F'}, {TaxType::kT1, "A77", 'O', 'O'},
      {TaxType::kT2, "VB1", 'A', 'A'}, {TaxType::kT2, "VB2", 'F', 'F'},
      {TaxType::kT2, "Y01", 'Q', 'Q'}, {TaxType::kT3, "C01", 'O', 'O'},
  };
  for (const auto& [type, code, for_pdf, for_viewer] : cases) {
    test::ScopedSettings settings({.type = type});
    EXPECT_EQ(GetPdfFormType({.form_code = code}, false, Delivery::kPrint), FormType{for_pdf})
        << code;
    EXPECT_EQ(GetFormTypeByLetter(code), FormType{for_viewer}) << code;
    // A reason keeps the page from every agency.
    EXPECT_EQ(GetPdfFormType({.form_code = code, .reason = 1}, false, Delivery::kPrint),
              FormType::kOther)
        << code;
  }
}

// A printed T1 copy still goes by the letter; the other lists decide alone, the first that names
// a code counting. Types other than T1 and T2 have no agency.
TEST(FormTypes, FollowTheListsOnceTheyAreRead) {
  // The lists are shared by the whole program, so they are emptied even when the test stops early.
  // Otherwise tests that expect answers by letter would find them filled.
  struct ListsInUse {
    ~ListsInUse() {
      for (const TaxType type : {TaxType::kT1, TaxType::kT2, TaxType::kT3})
        PdfFormListsOf(type) = {};
    }
  } lists_in_use;
  // X01 is listed for print but K01 is not, and K01 must still print as a Quebec form, which shows
  // that the T1 print list is not consulted.
  PdfFormListsOf(TaxType::kT1) = {.print = {{"fed", {"X01"}}},
                                  .efile = {{"fed", {"C01"}}, {"que", {"G01"}}, {"alb", {"Q01"}}}};
  // U01 is under both alb and fed. The federal list is asked first, whatever order they are
  // written in, so the answer is F.
  PdfFormListsOf(TaxType::kT2) = {.print = {{"que", {"B01"}}},
                                  .efile = {{"alb", {"U01"}}, {"fed", {"U01"}}}};
  // C01 is listed as federal here and must still come out as O, because the type is T3.
  PdfFormListsOf(TaxType::kT3) = {.print = {{"fed", {"C01"}}}};

  const struct {
    TaxType type;
    const char* code;
    Delivery delivery;
    char form_type;
  } cases[] = {
      {TaxType::kT1, "G01", Delivery::kPrint, 'O'}, {TaxType::kT1, "K01", Delivery::kPrint, 'Q'},
      {TaxType::kT1, "G01", Delivery::kEfile, 'Q'}, {TaxType::kT1, "Q01", Delivery::kEfile, 'A'},
      {TaxType::kT1, "K01", Delivery::kEfile, 'O'}, {TaxType::kT2, "B01", Delivery::kPrint, 'Q'},
      {TaxType::kT2, "B01", Delivery::kEfile, 'O'}, {TaxType::kT2, "U01", Delivery::kEfile, 'F'},
      {TaxType::kT3, "C01", Delivery::kPrint, 'O'},
  };
  for (const auto& [type, code, delivery, form_type] : cases) {
    test::ScopedSettings settings({.year = 2018, .type = type});
    EXPECT_EQ(GetPdfFormType({.form_code = code}, false, delivery), FormType{form_type})
        << NumberOf(type) << " " << code;
  }
}

TEST(FormTypes, FollowTheDestinationsOfTheFormMap) {
  const test::TempFolder folder;
  // A status's position, counted from 0, is the destination. In the first string the digits other
  // than 0 are at 0, 1, 5 and 15, and the destinations found are 1, 5 and 15. C02 has no statuses
  // and takes those of its base form C01.
  sample::FormMapWriter()
      .Add({.code = "C01", .statuses = "4200010000000001"})
      .Add({.code = "C02", .base_code = "C01"})
      .Add({.code = "C03", .statuses = "1"})
      .Install(folder.path(), TaxType::kT1, 2023);
  test::ScopedSettings settings({.data_folder = folder.path()});
  CPrtMap map;
  const auto type = [&](const PageEntry& page, Delivery delivery) {
    return GetFormTypeByDestination(map, page, false, false, delivery);
  };
  EXPECT_THAT(GetFormDestinations(map, "C02"), ElementsAre(1, 5, 15));
  EXPECT_EQ(type({.form_code = "C02"}, Delivery::kEfile), FormType::kQuebec);
  EXPECT_EQ(type({.form_code = "C03"}, Delivery::kPrint), FormType::kFederal);
  // With a status at position 0 only, C03 is federal in print and belongs to no agency when filed
  // electronically.
  EXPECT_EQ(type({.form_code = "C03"}, Delivery::kEfile), FormType::kOther);
  EXPECT_EQ(type({.form_code = "C03", .reason = 1}, Delivery::kPrint), FormType::kOther);
}

TEST(FormLists, ALaterFileReplacesOnlyTheJurisdictionsThatItLists) {
  const test::TempFolder folder;
  test::ScopedSettings settings({.type = TaxType::kT5013, .library_folder = folder.path()});
  // A reference to the shared lists, so it shows the result of both reads below.
  const PdfFormLists& lists = PdfFormListsOf(TaxType::kT5013);
  // Codes may be parted by any mix of blanks, tabs and line breaks. The entries for all and fax
  // match no known jurisdiction or delivery and must leave no trace.
  sample::InstallFormLists(folder.path(), TaxType::kT5013,
                           {{"fed", "print", " B01\r\n\tB02 "},
                            {"que", "print", "U01"},
                            {"all", "efile", "B01"},
                            {"fed", "fax", "B01"}});
  ReadPDFFormList();
  EXPECT_THAT(lists.print.at("fed"), ElementsAre("B01", "B02"));
  EXPECT_TRUE(lists.efile.empty());

  // Names fed alone, so its codes are replaced rather than added to, and que keeps what the first
  // read gave it.
  folder.Write("PDFFormListT5013.xml", sample::BuildFormLists({{"fed", "print", "B03"}}));
  ReadPDFFormList();
  EXPECT_THAT(lists.print.at("fed"), ElementsAre("B03"));
  EXPECT_THAT(lists.print.at("que"), ElementsAre("U01"));
}

TEST(FormTypes, FilingMethodsHaveExceptionsByReturnType) {
  test::ScopedSettings settings({.type = TaxType::kT2});
  EXPECT_FALSE(IsFormForFilingMethod("VB1", FilingMethod::kFederal));
  EXPECT_TRUE(IsFormForFilingMethod("VB1", FilingMethod::kAlberta));
  EXPECT_FALSE(IsFormForFilingMethod("A98", FilingMethod::kFederal));
  // Changes the type in place: the same code and method now give the opposite answer.
  g_iTaxType = TaxType::kT3;
  EXPECT_TRUE(IsFormForFilingMethod("A98", FilingMethod::kFederal));
}

}  // namespace
}  // namespace quillforge
