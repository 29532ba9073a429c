// How a page's form, the job's geometry and the target decide the page's measures and colours.

#include <algorithm>

#include "foundation/forms/form_code.h"
#include "foundation/page_size.h"
#include "foundation/selection/non_agency_forms.h"
#include "foundation/settings.h"
#include "pages/prt_page.h"
#include "pages/registry/page_key.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr int kLastOldQuebecYear = 2004;

// A screen shows the page in a frame, with some room to its left and a row above it.
constexpr int kScreenFrame = 3;
constexpr int kScreenIndent = 6;

Size Turned(Size size) { return {size.height, size.width}; }

// A device target also serves for printing, so its kind alone does not decide.
bool IsOnScreen(const TargetTraits& target, const PageOptions& options) {
  return target.kind == TargetKind::kDevice && !options.printing;
}

bool IsBarcodePage(const PageEntry& entry) {
  return entry.form_code.starts_with("K10") || entry.form_code.starts_with("Y10");
}

// Zero, a negative number or anything from the maximum up gives the maximum: with a maximum of 60,
// 0 and 75 both give 60, while 40 stays 40.
int GridExtent(int wanted, int most) { return wanted > 0 && wanted < most ? wanted : most; }

// Reads the page, paper and device sizes, so it must run after SetUpGeometry has filled them in.
// Forms with an XML layout always use the full grid and ignore the counts in their description.
void SetUpGrid(PageGeometry& page, const FormDesc& form, const TargetTraits& target) {
  const bool has_layout = form.protocol == Protocol::kXml;
  page.rows = has_layout ? kGridRows : GridExtent(form.grid_rows, kGridRows);
  page.columns = has_layout ? kGridColumns : GridExtent(form.grid_columns, kGridColumns);

  Size cells = {page.columns, page.rows};
  // Page and paper differ only when a wide page was turned, and then rows and columns have to
  // change places with it.
  if (page.page != page.paper) cells = Turned(cells);
  page.grid_cell = {page.device.width / cells.width, page.device.height / cells.height};
  // The offset is negative: a cell height of 40 and a baseline of 20 percent give -8.
  page.baseline_offset = Saturate(-int64_t{page.grid_cell.height} * target.baseline_percent / 100);

  // Each quotient is rounded down before they are added. Quotients of 3 and 2 give a normal line
  // of 5 and a thin one of 2. On a coarse device both can be 0, so the widths below are raised to
  // at least 1.
  const int two_dots =
      page.grid_cell.height / kCellDots.height + page.grid_cell.width / kCellDots.width;
  page.thin_line = std::max(1, two_dots / 2);
  page.normal_line = std::max(1, two_dots);
}

PageGeometry SetUpGeometry(const FormDesc& form, const OutputGeometry& output,
                           const TargetTraits& target, const PageOptions& options) {
  const bool has_layout = form.protocol == Protocol::kXml;
  // The printable area counts only for printed XML forms; everything else is measured against the
  // whole device.
  const Size upright = options.printing && has_layout ? output.printable : output.device;
  // A landscape form is handled in one of two ways, never both. If the target turns landscape
  // pages in print, the geometry stays upright and the drawing is rotated; otherwise the page
  // itself lies wide.
  const bool rotated = form.landscape && options.printing && target.turns_landscape_pages;
  const bool lies_wide = form.landscape && !rotated;

  PageGeometry page;
  page.paper = GetPageSize();
  // Only an XML form turns the page size, while the device size below is turned for every wide
  // form. SetUpGrid relies on this difference.
  page.page = lies_wide && has_layout ? Turned(page.paper) : page.paper;
  page.device = lies_wide ? Turned(output.device) : upright;
  page.cell = output.cell;
  page.barcode_extent = upright.height;
  page.rotated = rotated;
  if (IsOnScreen(target, options)) {
    page.indent = kScreenIndent;
    // The left margin is 6 + 3 = 9 and the top one is a cell height plus 3. Off screen both keep
    // their defaults.
    page.margin = {kScreenIndent + kScreenFrame,
                   Saturate(int64_t{output.cell.height} + kScreenFrame)};
  }
  SetUpGrid(page, form, target);
  return page;
}

ColorRef Background(const PageEntry& entry, const OutputGeometry& output) {
  // A barcode page stays white even where the output is tinted.
  if (!output.tinted || IsBarcodePage(entry)) return kRgbWhite;
  const bool is_personal = g_iTaxType == TaxType::kT1 || g_iTaxType == TaxType::kT3;
  const std::string& code = entry.form_code;
  return FormFamilyTint(is_personal ? AgencyLetter(code) : FamilyLetter(code), g_iTaxType);
}

// A return that holds form Q01 has the new colours whatever its year.
bool HasOldQuebecColours(const PageEntry& entry, const ReturnView& tax_return) {
  // The limit is inclusive: 2004 still has the old colours and 2005 does not. The Q01 search goes
  // through all pages of the return, not just this one.
  const ReturnFacts& facts = tax_return.facts();
  return facts.tax_type == TaxType::kT1 && facts.tax_year <= kLastOldQuebecYear &&
         IsOneOf(FamilyLetter(entry.form_code), "QAK") &&
         std::ranges::none_of(tax_return.pages(), [](const PageEntry& page) {
           return page.form_code.starts_with("Q01");
         });
}

}  // namespace

// The index must be below the number of pages, since the span does not check it. Later
// initialisers read the entry and the barcode flag, and members are initialised in the order of
// their declaration, so those two must stay declared ahead of their users.
CPrtPage::CPrtPage(ReturnView& tax_return, size_t page_index, DrawTarget& target,
                   const OutputGeometry& output, const PageOptions& options)
    : return_(tax_return),
      target_(target),
      page_index_(page_index),
      entry_(tax_return.pages()[page_index]),
      options_(options),
      tagged_(target.tagger().IsTagged()),
      white_fill_(target.traits().kind == TargetKind::kViewer || !options.printing ||
                  entry_.form_code.starts_with("T11")),
      barcode_form_(IsBarcodePage(entry_)),
      page_key_(PageKeyOf(entry_)),
      geometry_(SetUpGeometry(entry_.desc, output, target.traits(), options)),
      palette_({.background = Background(entry_, output),
                .printing = options.printing,
                .on_screen = IsOnScreen(target.traits(), options),
                .greyed = options.greyed,
                .old_quebec = HasOldQuebecColours(entry_, tax_return)}),
      default_font_(entry_.desc.text_font.empty() ? "H10" : entry_.desc.text_font),
      form_key_(entry_.form_code),
      barcode_page_(barcode_form_) {}

// Page numbers within a form start at 0 and rise, so a number that does not rise marks the next
// form. From the second page of 0, 1, 2, 0 the scan reaches 2, stops at the 0 and answers 3. Only
// pages from this one on are looked at.
int CPrtPage::CountFormPages() const {
  int last = entry_.page_in_form;
  for (const PageEntry& next : return_.pages().subspan(page_index_ + 1)) {
    if (next.page_in_form <= last) break;
    last = next.page_in_form;
  }
  return last + 1;
}

bool CPrtPage::FontCodeHasBold(std::string_view code) {
  return code.find_first_of("Bb") != code.npos;
}

bool CPrtPage::FontCodeHasCaps(std::string_view code) {
  return code.find_first_of("Pp") != code.npos;
}

}  // namespace quillforge
