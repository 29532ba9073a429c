/*
 * Turns sections and field values into phrases, and hands them to the page store. A page is opened
 * by BeginXmlPage, filled by WriteTableSection and stored by EndXmlPage. The form's row and stage
 * carry the position from one section to the next, so the order of the calls decides where each
 * section lands. Table records are made from `form.table`, which must be up to date before a
 * section is written.
 */
#include "engine/layout/phrase_page.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <iterator>

#include "foundation/forms/phrase.h"

namespace quillforge {
namespace {

// What a record has room for beside its name "DT" and the zero byte that ends its phrase.
constexpr size_t kMaxValueLength = kMaxPhraseRecord - 3;

constexpr int kBottomMargin = 40;

// The store's answer is dropped here, but a flush that fails there is remembered and shows in
// PageStore::intact().
void WritePhrase(Layout& layout, std::string phrase, Flush flush = Flush::kNo) {
  phrase += '\0';
  layout.pages.WritePhrases(flush, phrase);
}

std::string TableIdentity(const TableState& table) {
  return fmt::format("~TI{}~Tn{}", table.number, table.opened);
}

std::string SectionRecords(SectionType type, const TableState& table) {
  switch (type) {
    case SectionType::kPageHead:
      return "~pH";
    case SectionType::kContinuedPageHead:
      return "~ph";
    case SectionType::kPageFoot:
      return "~pF";
    case SectionType::kContinuedPageFoot:
      return "~pf";
    case SectionType::kTableHead:
      return TableIdentity(table) + "~TH";
    case SectionType::kTableLine:
      return table.continuation_line ? "~TL" : fmt::format("~TL{}", table.line + 1);
    case SectionType::kTableFoot:
      return "~TF";
    case SectionType::kContinuedTableHead:
      return "~Th";
    case SectionType::kContinuedTableFoot:
      return "~Tf";
    default:
      return "";
  }
}

Stage StageAfter(SectionType type, Stage before) {
  switch (type) {
    case SectionType::kPageHead:
    case SectionType::kContinuedPageHead:
    // The foot of a table takes the page back to where it stood after its head, while a table head
    // moves it on to the lines.
    case SectionType::kTableFoot:
      return Stage::kPageHeadWritten;
    case SectionType::kTableHead:
      return Stage::kBetweenLines;
    default:
      return before;
  }
}

}  // namespace

void WriteDataFieldPhrase(std::string& phrases, const FormDesc& form, const FieldRec& field,
                          std::string_view text, PhraseText kind) {
  // A zero byte ends a phrase, so the text stops at its first one, before the length is cut.
  text = UpToZero(text).substr(0, kMaxValueLength);
  fmt::format_to(std::back_inserter(phrases), FMT_COMPILE("~DD{},{},{},{},{},{},{},{}~DT"), field.x,
                 field.y, static_cast<int>(field.justification), field.width, field.colour,
                 field.length, field.access_index, DataFieldFontCode(field, form));
  if (kind == PhraseText::kRecords) {
    phrases += text;
  } else {
    phrases += EscapePhraseText(text);
  }
  phrases += '\0';
}

void BeginXmlPage(Layout& layout) {
  FormState& form = layout.form;
  if (!form.is_xml()) return;
  WritePhrase(layout, fmt::format("~S{},{},{},{}", form.desc.origin.x, form.desc.origin.y,
                                  form.desc.scale.x, form.desc.scale.y));
  WritePhrase(layout, fmt::format("~O0,{}~P{}{}{}", form.row, form.code, LetterOf(form.language),
                                  form.page_in_form + 1));
  // A table that runs on from the page before has to be named again on this one.
  if (form.table.number != 0) WritePhrase(layout, TableIdentity(form.table));
  form.row = 0;
  form.stage = Stage::kPageBegun;
}

void EndXmlPage(Layout& layout) {
  if (!layout.form.is_xml()) return;
  WritePhrase(layout, "~Z", Flush::kYes);
  layout.form.row = 0;
}

int SectionTop(const Layout& layout, SectionType type) {
  if (type != SectionType::kPageFoot && type != SectionType::kContinuedPageFoot) {
    return layout.form.row;
  }
  const Size& page = layout.tax_return.page_size;
  const int extent = layout.form.desc.landscape ? page.width : page.height;
  // A foot 500 high on an upright page of 11000 starts at 11000 - 500 - 40 = 10460.
  return extent - (*layout.blank.sections)[type].height - kBottomMargin;
}

void WriteTableIdentity(Layout& layout) { WritePhrase(layout, TableIdentity(layout.form.table)); }

void WriteTableSection(Layout& layout, SectionType type, std::string_view phrases) {
  FormState& form = layout.form;
  const int height = (*layout.blank.sections)[type].height;
  // Only table sections move with the strip: with two strips on a page 8500 wide, those of strip 1
  // start at 4250.
  const int x = IsTableSection(type) ? layout.StripOffset() : 0;
  const int y = SectionTop(layout, type);
  // A section without height writes nothing, and its phrases are dropped, but the stage still
  // moves on.
  if (height != 0) {
    WritePhrase(layout, fmt::format("~O{},{}{}", x, y, SectionRecords(type, form.table)));
    // These phrases already end in their own zero bytes, so they bypass WritePhrase, which would
    // add another.
    layout.pages.WritePhrases(Flush::kNo, phrases);
  }
  form.stage = StageAfter(type, form.stage);
  // The sum is made in 64 bits and then saturated, so a very large height cannot overflow the row.
  form.row = Saturate(int64_t{y} + height);
}

}  // namespace quillforge
