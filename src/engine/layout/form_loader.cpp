/*
 * Turns a form start into the current form. LoadBlankForm clears the old state, settles code,
 * type, language and suppression, and then reads the header, which tells a classic form from an
 * XML one and so picks the loader. The steps share the Layout: its form and blank parts are filled
 * piece by piece, and later steps read what earlier ones left there. Suppression comes before the
 * header is read, because the catalogue hands a suppressed form no header.
 */
#include "engine/layout/form_loader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "efile/barcode/tax_barcode.h"
#include "engine/layout/classic_form.h"
#include "engine/layout/letter_file.h"
#include "engine/layout/phrase_page.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kLetterFileCode = "LFI";
constexpr std::string_view kClientLetterCode = "L03";
constexpr std::string_view kGlobalsCode = "TZZ";

// The code must not be empty, as its first character is read. An ordinary code leaves the type at
// kUnknown here; for an XML form LoadBlankForm_XML sets it later.
void Identify(Layout& layout, const FormStart& start) {
  FormState& form = layout.form;
  const TaxType tax_type = layout.tax_return.tax_type;
  form.code = start.code;
  form.instance = start.instance;
  form.reason = start.reason;
  // The code is replaced before the header is looked up, so the header that LoadBlankForm reads is
  // already that of the replacement.
  if (start.code == kLetterFileCode) {
    // The form that is printed in its place when the file cannot be opened.
    form.code = tax_type == TaxType::kT2 || tax_type == TaxType::kT5013 ? "R02" : "N24";
    form.type = LayoutType::kLetterFile;
  } else if (start.code == kClientLetterCode) {
    form.type = LayoutType::kClientLetter;
  } else if (start.code == kGlobalsCode) {
    // This code also starts with "TZ", so it has to be tested before the prefixes below, which
    // would suppress it.
    form.type = LayoutType::kGlobals;
  } else {
    // Forms of these families are never printed.
    form.suppressed = start.code.starts_with("TZ") || IsOneOf(start.code.front(), "ZM");
  }
}

// The forms of further barcode pages that the return's Quebec document does not reach.
bool IsUnneededBarcodeForm(Layout& layout, std::string_view code) {
  TaxBarcode* barcode = layout.barcode;
  // Without barcode data no form can be ruled out, so none is suppressed on this ground.
  if (!barcode) return false;
  switch (layout.tax_return.tax_type) {
    case TaxType::kT1:
      return TaxBarcode::IsBarcodePage_TPF1U(code, barcode->GetPageCount_TPF1U());
    case TaxType::kT2:
      return TaxBarcode::IsBarcodePage_COR17U(code, barcode->GetPageCount_COR17U());
    default:
      return false;
  }
}

// A form that must be French overrides all else. A code in 'L' follows the client and ignores the
// forced language; other codes take the forced language first. The client's own language falls
// back on that of the return.
Language LanguageOf(const ReturnData& tax_return, std::string_view code) {
  if (tax_return.MustBeFrench(code)) return Language::kFrench;
  const Language of_client = tax_return.client_block.language.value_or(tax_return.language());
  return code.starts_with('L') ? of_client : tax_return.options.forced_language.value_or(of_client);
}

// A letter has no layout item: it is a page-sized head that is filled with phrases.
void SetUpLetter(Layout& layout) {
  // For a letter file the descriptor still holds what the replacement form's header put there, so
  // these settings are overwritten and not taken to be zero.
  FormDesc& desc = layout.form.desc;
  desc.protocol = Protocol::kXml;
  desc.grid_columns = layout.tax_return.page_size.width;
  desc.grid_rows = layout.tax_return.page_size.height;
  desc.origin = {};
  desc.scale = {kFullScale, kFullScale};
  desc.form_kind = 1;
  desc.page_flag = 0;
  desc.table_columns = 0;
  desc.keeps_table_value = desc.fields_in_capitals = desc.header_fields = desc.landscape = false;
  // With no language in the descriptor, a client letter keeps the one that LanguageOf chose when
  // LoadBlankForm settles the language at its end.
  desc.language.reset();

  using enum SectionType;
  SectionStore& sections = layout.blank.sections.emplace();
  sections[kPageHead].height = desc.grid_rows;
  for (const SectionType type : {kContinuedPageHead, kPageFoot, kContinuedPageFoot}) {
    sections[type].height = Section::kMissing;
  }
}

void SetUpLetterFile(Layout& layout) {
  FormState& form = layout.form;
  SetUpLetter(layout);
  form.code = layout.tax_return.tax_type == TaxType::kT2 ? "L14" : "L13";
  form.desc.id_line_kind = 1;
  // Both titles get the form's present title, so the language makes no difference to it.
  form.desc.english_title = form.desc.french_title = form.title;
}

void LoadBlankForm_XML_Letter(Layout& layout) {
  FormState& form = layout.form;
  form.desc = {.amount_style = 7,
               .negative_style = 1,
               .page_kind = FormDesc::kLetterPage,
               .english_title = "Client letter",
               .french_title = "Lettre au client"};
  // Must follow the assignment above, which replaces the whole descriptor and would wipe the
  // protocol and page size set here.
  SetUpLetter(layout);
  form.title = form.desc.Title(form.language);
  form.title_in_stored_map = false;
  BeginXmlPage(layout);
}

void LoadBlankForm_XML(Layout& layout) {
  using enum SectionType;
  FormState& form = layout.form;
  form.type = LayoutType::kTable;
  form.title = form.desc.Title(form.language);
  form.title_in_stored_map = false;
  // LoadXmlSections writes into this store without testing for it, so it has to exist first.
  layout.blank.sections.emplace();
  LoadXmlSections(layout, {kPageHead, kContinuedPageHead, kPageFoot, kContinuedPageFoot});
  BeginXmlPage(layout);

  if (form.desc.table_columns <= 0) return;
  // If the 'E' item is missing, the catalogue tries 'F'. If both are, the form still counts as
  // loaded, just without a layout item.
  if (auto item = layout.catalogue.ReadFormsRecord(form.code + 'E', ItemKind::kForm)) {
    layout.blank.layout_item.emplace(std::move(item->bytes));
  }
}

// Both protocols keep their header under one key. Only a classic one starts with that key.
void TakeHeader(Layout& layout, FormsItem header) {
  if (StartsWithIgnoringCase(AsText(header.bytes), header.key)) {
    TakeClassicHeader(layout, header.bytes);
  } else {
    layout.form.desc = layout.blank.fields.emplace(std::move(header.bytes)).GetFormDesc();
    // Set after the descriptor is assigned, since the assignment would overwrite it.
    layout.form.desc.protocol = Protocol::kXml;
  }
}

void SetPageExtent(Layout& layout) {
  FormState& form = layout.form;
  if (form.is_xml()) {
    const Size& page = layout.tax_return.page_size;
    // Landscape swaps the sides: a page 8500 wide and 11000 high gets 8500 rows and 11000 columns.
    form.page_rows = form.desc.landscape ? page.width : page.height;
    form.page_columns = form.desc.landscape ? page.height : page.width;
  } else {
    // Rows that a descriptor claims beyond the grid would be lost.
    form.page_rows = std::clamp(form.desc.grid_rows, 0, kGridRows);
    form.page_columns = std::clamp(form.desc.grid_columns, 0, kGridColumns);
  }
}

bool LoadByProtocol(Layout& layout, bool withdrawn) {
  if (layout.form.type == LayoutType::kClientLetter) {
    layout.blank = {};
    LoadBlankForm_XML_Letter(layout);
  } else if (layout.form.is_xml()) {
    LoadBlankForm_XML(layout);
  } else if (!LoadBlankForm_Classic(layout, withdrawn)) {
    return false;
  }
  SetPageExtent(layout);
  // Runs after the loaders, because they may replace the descriptor. A letter file that was opened
  // does not pass here and keeps its kind of 1.
  if (layout.tax_return.product_code != 0) layout.form.desc.id_line_kind = 0;
  return true;
}

}  // namespace

bool LoadBlankForm(Layout& layout, const FormStart& start, QueueReader& queue) {
  FormState& form = layout.form;
  // Read before ResetFormState, which sets the flag back to false.
  const bool withdrawn = form.suppress_next_field;
  ResetFormState(layout);
  Identify(layout, start);
  // Can add suppression but never lifts what Identify has set.
  if (IsUnneededBarcodeForm(layout, start.code)) layout.form.suppressed = true;
  form.language = LanguageOf(layout.tax_return, form.code);
  form.title_in_stored_map = !layout.tax_return.client.text_is_windows;

  auto header = layout.catalogue.ReadFormsRecord(form.code + 'H', ItemKind::kFormHeader);
  if (!header) form.suppressed = true;
  if (header) TakeHeader(layout, std::move(*header));

  if (form.type == LayoutType::kLetterFile) {
    // Tried after the header is read, so that a file that cannot be opened falls through to the
    // replacement form. When it opens, the header's fields are dropped.
    if (OpenUserLetterFile(layout, queue)) {
      layout.blank.fields.reset();
      layout.blank.grid_fields.clear();
      SetUpLetterFile(layout);
      return true;
    }
    form.type = LayoutType::kGrid;
  }

  const bool loaded = header && LoadByProtocol(layout, withdrawn);
  // A language fixed by the descriptor wins over the one chosen from the client and the options.
  form.language = form.desc.language.value_or(form.language);
  return loaded;
}

void ResetFormState(Layout& layout) {
  // The saved globals are not replaced along with these, as header fields of later forms still
  // need them.
  layout.form = {};
  layout.blank = {};
  layout.saved.ForgetLetter();
  layout.pages.DiscardPage();
}

void LoadXmlSections(Layout& layout, std::initializer_list<SectionType> types) {
  // A form without a field store, such as a client letter, keeps the heights it already has.
  if (!layout.blank.fields) return;
  for (const SectionType type : types) {
    // A section that is absent and one whose height is 0 are both marked kMissing.
    const auto section = layout.blank.fields->OpenFieldSect(type, layout.form.table.number);
    const int height = section ? section->GetSectWord() : 0;
    (*layout.blank.sections)[type].height = height != 0 ? height : Section::kMissing;
  }
}

}  // namespace quillforge
