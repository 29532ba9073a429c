/*
 * Gathers the facts about one field from its page key and registry record, from the form's field
 * definitions and, for T1, from the help links. SetField rebuilds the result from scratch, then
 * LoadFieldDefinition and MakeHelpLink add what applies. The drill-down catalogue and the help of
 * each form stay loaded between calls, which is why one object should serve many fields.
 */
#include "output/viewer/field_information.h"

#include <fmt/format.h>

#include <span>

#include "foundation/forms/form_code.h"
#include "pages/registry/page_key.h"

namespace quillforge {
namespace {

struct TypeRow {
  FieldType type;
  std::string_view name;
  FieldKind kind;
};

// Names are padded to 21 characters so that the numbers line up; the longest name fills them all
// and runs straight into its 238.
constexpr TypeRow kTypes[] = {
    {FORMSCENTSNOSEPSCODE, "FORMSCENTSNOSEPSCODE 157 ", FieldKind::kAmount},
    {FORMSDOLLARCODE, "FORMSDOLLARCODE      224 ", FieldKind::kAmount},
    {FORMSCENTSCODE, "FORMSCENTSCODE       225 ", FieldKind::kAmount},
    {FORMSCENTSKEYCODE, "FORMSCENTSKEYCODE    226 ", FieldKind::kAmount},
    {FORMSSTRINGLCODE, "FORMSSTRINGLCODE     227 ", FieldKind::kText},
    {FORMSTICKCODE, "FORMSTICKCODE        229 ", FieldKind::kTickBox},
    {FORMSSTRINGCCODE, "FORMSSTRINGCCODE     232 ", FieldKind::kText},
    {FORMSINTEGERCODE, "FORMSINTEGERCODE     233 ", FieldKind::kInteger},
    {FORMSSTRINGRCODE, "FORMSSTRINGRCODE     234 ", FieldKind::kText},
    {FORMSDATECODE, "FORMSDATECODE        235 ", FieldKind::kDate},
    {FORMSDOLLARNOSEPSCODE, "FORMSDOLLARNOSEPSCODE238 ", FieldKind::kAmount},
};

// Returns a copy of the row, whose name still points at a string literal, so it may be kept. Types
// outside the table are described as kOther.
TypeRow Describe(FieldType type) {
  for (const TypeRow& row : kTypes) {
    if (row.type == type) return row;
  }
  return {type, "unknown !!", FieldKind::kOther};
}

// A table line is named by its row, so row 3 gives "3". Other names are padded to at least 9
// characters, and a section without a name shows its number after question marks.
std::string SectionName(const FieldPlace& place) {
  if (place.section == SectionType::kTableLine) return fmt::to_string(place.loop_row);
  const std::string_view name = NameOf(place.section);
  return name.empty() ? fmt::format("??? {}", NumberOf(place.section)) : fmt::format("{:9}", name);
}

// Where a field is looked for. The first of these sections that holds it decides.
constexpr SectionType kPageSections[] = {SectionType::kContinuedPageFoot,
                                         SectionType::kContinuedPageHead, SectionType::kPageFoot,
                                         SectionType::kPageHead};
// Used for fields with a table id above 0. A number found in both the foot and the lines is taken
// from the foot.
constexpr SectionType kTableSections[] = {SectionType::kTableFoot, SectionType::kTableHead,
                                          SectionType::kTableLine};

// 2007 has no catalogue of its own.
constexpr int CatalogueYear(int tax_year) { return tax_year == 2007 ? 2008 : tax_year; }

}  // namespace

CDlgDrill::CDlgDrill(int tax_year, TaxType tax_type, Language language)
    : tax_type_(tax_type), language_(language) {
  // The result is not needed: without a catalogue the look-ups find nothing.
  drill_.Open(CatalogueYear(tax_year), tax_type);
}

void CDlgDrill::SetField(const CFormFieldsRdr* form, std::string_view page_key,
                         const PageFieldRec& field) {
  // Assigning the whole structure also clears the title, definition and help link, which the steps
  // below may not set again.
  field_ = {.form_code = std::string(page_key.substr(0, kFormCodeLength)),
            .page_in_form = GetFormPageFromKey(page_key),
            .instance = GetInstanceFromKey(page_key),
            .number = field.number,
            .table_id = field.place.table_id,
            .table_count = field.place.table_count,
            .section_name = SectionName(field.place),
            .type_name = Describe(field.type).name};

  if (form) LoadFieldDefinition(*form);
  // Without a form the province is empty.
  if (tax_type_ == TaxType::kT1) MakeHelpLink(form ? form->GetFormDesc().province : "");
}

void CDlgDrill::LoadFieldDefinition(const CFormFieldsRdr& form) {
  field_.form_title = form.GetFormDesc().Title(language_);
  using Sections = std::span<const SectionType>;
  // The span gives both arrays, of 3 and 4 sections, one type to loop over.
  for (const SectionType type :
       field_.table_id > 0 ? Sections(kTableSections) : Sections(kPageSections)) {
    const std::optional<CFieldSectRdr> section = form.OpenFieldSect(type, field_.table_id);
    const std::optional<FieldRec> found =
        section ? section->FindField(field_.number) : std::nullopt;
    // A section that the form lacks is passed over like one without the field. If none has it, the
    // definition stays unset.
    if (!found) continue;
    field_.definition = {Describe(found->type).kind, {found->x, found->y}, type};
    return;
  }
}

void CDlgDrill::MakeHelpLink(std::string_view province) {
  const std::string& code = field_.form_code;
  // Help is built only for the first field of a form; later fields reuse it, together with the
  // province given then.
  const FormHelp& help = help_by_form_.try_emplace(code, drill_, code, province).first->second;
  field_.help_link = help.BuildHelpLink(field_.number);
}

}  // namespace quillforge
