// The federal PDF417 symbols of the return's barcode data, by category. Data too long for one
// symbol runs into a sequence of segments, which stand in a grid that grows to the left and up.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "efile/barcode/template_pages.h"
#include "foundation/diagnostics.h"
#include "pages/macros/macro_table.h"
#include "pages/macros/symbol_placement.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;

constexpr int kWidth = 3070;
constexpr int kDepth = 1500;
constexpr int kQuietX = 250;

struct FederalSymbols {
  int number;
  eTaxBCCat_t category;  // kNone: the macro draws nothing
  int most_segments;
  int quiet_y;
};

constexpr FederalSymbols kFederalSymbols[] = {
    {4000, eTaxBCCat_t::kFederal0, 2, 250},   {4001, eTaxBCCat_t::kNone, 0, 0},
    {4002, eTaxBCCat_t::kTemplate, 400, 165}, {4003, eTaxBCCat_t::kFederal3, 2, 250},
    {4005, eTaxBCCat_t::kNone, 0, 0},         {4006, eTaxBCCat_t::kNone, 0, 0},
    {4007, eTaxBCCat_t::kNone, 0, 0},         {4008, eTaxBCCat_t::kNone, 0, 0},
    {4009, eTaxBCCat_t::kFederal10, 2, 250},
};

// The template's segments are spread over the pages of its form: a few on the first page, where
// the form has text, and a grid of eight on each later one.
struct PageShare {
  int first_page;  // segments on page 1
  int page_number;
  int64_t first = 0;
  int64_t end = 0;

  PageShare(int tax_year, int page)
      : first_page(TemplateSegmentsOnFirstPage(tax_year)), page_number(page) {
    // Page 2 starts where page 1 stops, and page 3 eight segments later. The int64_t factor keeps
    // the product from overflowing at a high page number.
    first = page == 1 ? 0 : first_page + int64_t{page - 2} * kTemplateSegmentsOnLaterPages;
    end = page == 1 ? first_page : first + kTemplateSegmentsOnLaterPages;
  }
  bool Holds(int segment) const { return segment >= first && segment < end; }
  // The place in the page's grid, from 0.
  int Slot(int segment) const {
    if (page_number == 1) return segment;
    // The remainder of a negative number is negative in C++, so eight is added and the remainder
    // taken again: a segment 3 before this page's first gives -3, then 5. Segments of other pages
    // thus get a slot from 0 to 7 as well.
    return Saturate(
        ((segment - first) % kTemplateSegmentsOnLaterPages + kTemplateSegmentsOnLaterPages) %
        kTemplateSegmentsOnLaterPages);
  }
};

struct Segment {
  eTaxBCCat_t category;
  int index;
  bool here;  // one of this page's; the others are made only to move the sequence on
  Box box;
};

// Asks the barcode for one segment and puts it on the page in the way the target needs. Each path
// calls OutputBC once, also for a segment that belongs to another page, because the answer tells
// the loop in PlaceSegments whether to go on.
eTaxBCErr_t PlaceSegment(const Macro& macro, TaxBarcode& barcode, const Segment& segment) {
  CPrtPage& page = macro.page;
  const ClientKey& key = page.tax_return().facts().client_key;
  const TargetKind kind = page.target().traits().kind;
  if (kind == TargetKind::kDevice) {
    const SymbolOutput output = segment.here ? DeviceOutput(page, segment.box) : SymbolOutput{};
    return barcode.OutputBC(output, key, segment.category, segment.index);
  }
  if (kind == TargetKind::kViewer || !segment.here) {
    const eTaxBCErr_t result = barcode.OutputBC({}, key, segment.category, segment.index);
    const bool made = result == TaxBC_OK || result == TaxBC_OK_Needs_Cont;
    if (made && segment.here) {
      macro.DrawGraphic("/PDF417_FED", {macro.x, macro.y + kDepth}, kDepth, macro.anchor());
    }
    return result;
  }
  // OutputBC can fill this through the pointer; if it stays empty, nothing is placed. The area
  // asked for is three tenths of the symbol's size on the page, 921 by 450.
  std::optional<MemoryImage> picture;
  const eTaxBCErr_t result =
      barcode.OutputBC({.picture = &picture, .area = {0, 0, kWidth * 3 / 10, kDepth * 3 / 10}}, key,
                       segment.category, segment.index);
  if (picture) PlaceSymbolPicture(page, *picture, segment.box);
  return result;
}

// Category 3 that fits one symbol has category 4 beside it.
eTaxBCErr_t PlaceSegments(const Macro& macro, const FederalSymbols& row, TaxBarcode& barcode) {
  const PageShare share(macro.page.GetTaxYear(), std::max(1, macro.page.position().page_number));
  eTaxBCCat_t category = row.category;
  int most = row.most_segments;
  eTaxBCErr_t result = TaxBC_OK_Needs_Cont;
  // The index moves on in the body and not here, since the change from category 3 to 4 has to keep
  // it at 0. The result starts as TaxBC_OK_Needs_Cont to let the first round run.
  for (int index = 0; result == TaxBC_OK_Needs_Cont && index < most;) {
    const bool is_template = category == eTaxBCCat_t::kTemplate;
    const int slot = category == eTaxBCCat_t::kFederal4 ? 1
                     : is_template                      ? share.Slot(index)
                                                        : index;
    // Slots fill two to a row, the first at the anchor, the second to its left, and each further
    // pair a row higher. The template's slot 3 is 3070 + 2 * 250 = 3570 to the left and 1500 + 2 *
    // 165 = 1830 up.
    const int left = macro.x - slot % 2 * (kWidth + 2 * kQuietX);
    const int top = macro.y - slot / 2 * (kDepth + 2 * row.quiet_y);
    result = PlaceSegment(
        macro, barcode,
        {.category = category,
         .index = index,
         .here = !is_template || share.Holds(index),
         .box = {.left = left, .bottom = top + kDepth, .width = kWidth, .height = kDepth}});
    // Category 3 has asked for no second segment, whatever its result was. Category 4 now gets a
    // single try in slot 1, and its result is the one returned.
    if (category == eTaxBCCat_t::kFederal3 && result != TaxBC_OK_Needs_Cont && index == 0) {
      category = eTaxBCCat_t::kFederal4;
      most = 1;
      result = TaxBC_OK_Needs_Cont;
    } else {
      ++index;
    }
  }
  return result;
}

void DrawGuideText(const Macro& macro) {
  constexpr Bilingual kLines[] = {
      {"Your guide contains valuable information to help you complete your return.",
       "Le guide contient des renseignements précieux pour vous aider à remplir votre"_cp1252},
      {"", "déclaration."_cp1252},
      {"When you come to a line on the return that applies to you, look up the line",
       "Avant d'inscrire un montant sur une ligne, lisez le guide à la ligne"_cp1252},
      {"number in the guide for more information.", "correspondante pour en savoir plus."},
  };
  // Matched with kLines by index, so a new line of text needs a drop of its own.
  constexpr int kDrops[] = {350, 600, 1000, 1250};
  for (size_t line = 0; line < std::size(kLines); ++line) {
    macro.Write(macro.InPageLanguage(kLines[line]), {0, macro.y + kDrops[line]}, {"HB13.9"});
  }
}

void DrawFederalSymbols(const Macro& macro, const FederalSymbols& row) {
  CPrtPage& page = macro.page;
  const ByteView fields = page.tax_return().facts().fields;
  TaxBarcode* barcode = page.tax_return().barcode();
  if (fields.empty()) return;
  if (barcode == nullptr) {
    DebugTrace("no BC object");
    return;
  }
  // Comes before the tests of copy kind and category, so a macro that then draws nothing has still
  // called Reset with this return's type and year.
  barcode->Reset(CPrtPage::GetBarcodeReturnType(), page.GetTaxYear());
  if (page.IsCopyKindTwoOrThree() || row.category == eTaxBCCat_t::kNone) return;
  barcode->SetFieldsBuffer(fields);
  barcode->SetBlack(page.options().printing);

  const eTaxBCErr_t result = PlaceSegments(macro, row, *barcode);
  // Any result but these three is traced, TaxBC_OK_Needs_Cont included, which is left over when
  // most_segments cuts the sequence short.
  if (result != TaxBC_OK && result != TaxBC_No_Data && result != TaxBC_Not_Loaded) {
    DebugTrace(fmt::format("{:<31}", ResultName(result)));
  }
  if (row.number == 4000 && page.GetTaxYear() == 2005 && result != TaxBC_OK) DrawGuideText(macro);
}

}  // namespace

void AddFederalBarcodes(MacroTable& table) {
  table.Add(kFederalSymbols, DrawFederalSymbols);
  // Does nothing at all, without even the Reset that the kNone rows reach.
  table.Add(4004, [](const Macro& /*macro*/) {});
}

}  // namespace quillforge
