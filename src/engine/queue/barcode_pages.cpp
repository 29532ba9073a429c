#include "engine/queue/barcode_pages.h"

#include "efile/barcode/tax_barcode.h"
#include "efile/barcode/template_pages.h"
#include "foundation/forms/form_code.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr int kFirstRepeatedFormYear = 2021;  // when K98 and Y91 began to repeat

bool IsForm(const Layout& layout, std::string_view code) {
  return IsFormCode(layout.form.code, code);
}

char BarcodeLanguage(const ReturnData& data) {
  return LetterOf(data.options.return_data ? data.client_block.language.value_or(Language::kEnglish)
                                           : data.language());
}

// Barcodes that take `pages` pages in all need pages - 1 beyond the form's own.
void AddPages(TableFlow& tables, int pages) {
  if (pages <= 1) return;
  tables.SwitchSection(SectionType::kPageHead);
  for (int page = 1; page < pages; ++page) tables.TablePageBreak();
}

// The pages that the tax authority's library prints the document on; 0 when it cannot.
int AuthorityPages(const Layout& layout, TaxBarcode& barcode, bool co17) {
  const ReturnData& data = layout.tax_return;
  const ClientInfo& client = data.client;
  if (co17) {
    if (barcode.DllInit_COR17U(client.key.family, client.stored_name, data.tax_year) !=
        eTaxBCErr_t{}) {
      return 0;
    }
    return barcode.DllPageCount_COR17U();
  }
  if (barcode.DllInit_TPF1U(client.key.family, client.key.client, client.stored_name,
                            BarcodeLanguage(data), data.tax_year) != eTaxBCErr_t{}) {
    return 0;
  }
  return barcode.DllPageCount_TPF1U();
}

// The federal template of a corporation runs on from the form's first page, eight segments to each
// page after it.
int TemplatePages(const Layout& layout, TaxBarcode& barcode) {
  const ReturnData& data = layout.tax_return;
  if (barcode.Reset(data.tax_type, data.tax_year) != eTaxBCErr_t::TaxBC_OK) return 0;
  barcode.SetFieldsBuffer(data.inputs.fields);
  barcode.SetSecondBuffer(data.inputs.second_buffer);
  int segments = barcode.CountSegments(eTaxBCCat_t::kTemplate, data.client.key);
  int pages = 1;
  for (const int on_first_page = TemplateSegmentsOnFirstPage(data.tax_year);
       segments > on_first_page; segments -= kTemplateSegmentsOnLaterPages) {
    ++pages;
  }
  // In the same years VC1 has a page more.
  if (data.tax_year >= kFirstYearOfShortFirstPage && IsForm(layout, "VC1")) ++pages;
  return pages;
}

bool HasFederalTemplate(const Layout& layout) {
  constexpr int kLastYearOfCC1 = 2018;
  return layout.tax_return.tax_type == TaxType::kT2 &&
         (IsForm(layout, "VC1") || (IsForm(layout, "CC1") && g_iTaxYear <= kLastYearOfCC1));
}

}  // namespace

void PrepareBarcodeChunks(Layout& layout) {
  TaxBarcode* barcode = layout.barcode;
  if (!barcode) return;
  // The chunks are cut afresh at the first form that shows them; the forms after it count them.
  if (g_iTaxType == TaxType::kT1 && IsForm(layout, "K99")) {
    barcode->Init_TPF1U();
  } else if (g_iTaxType == TaxType::kT2 && IsForm(layout, "Y90")) {
    barcode->Init_COR17U();
  }
}

void AddBarcodePages(Layout& layout, TableFlow& tables) {
  TaxBarcode* barcode = layout.barcode;
  if (!barcode) return;
  const bool repeats = g_iTaxYear >= kFirstRepeatedFormYear;
  const TaxType return_type = layout.tax_return.tax_type;
  // The first page of the chunks is that of K99 or Y90; the rest repeat the second form.
  if (g_iTaxType == TaxType::kT1 && IsForm(layout, "K10")) {
    AddPages(tables, AuthorityPages(layout, *barcode, /*co17=*/false));
  } else if (g_iTaxType == TaxType::kT1 && repeats && IsForm(layout, "K98")) {
    AddPages(tables, barcode->GetPageCount_TPF1U() - 1);
  } else if (HasFederalTemplate(layout)) {
    AddPages(tables, TemplatePages(layout, *barcode));
  } else if (return_type == TaxType::kT2 && IsForm(layout, "Y10")) {
    AddPages(tables, AuthorityPages(layout, *barcode, /*co17=*/true));
  } else if (g_iTaxType == TaxType::kT2 && repeats && IsForm(layout, "Y91")) {
    AddPages(tables, barcode->GetPageCount_COR17U() - 1);
  }
}

}  // namespace quillforge
