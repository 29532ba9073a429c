// CDlgDrill tells all that is known of one field of a drawn page: what it is, where its form
// defines it, and its help link. One object serves a whole job, one field after another.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"
#include "output/viewer/drill_lookup.h"
#include "output/viewer/help_links.h"
#include "pages/formdef/field_reader.h"
#include "pages/registry/page_fields.h"

namespace quillforge {

enum class FieldKind { kOther = 0, kAmount = 1, kInteger = 2, kDate = 3, kTickBox = 4, kText = 5 };

// What the form's field-info item says of a field.
struct FieldDefinition {
  FieldKind kind = FieldKind::kOther;
  Point position;  // within its section
  SectionType section = SectionType::kFullPage;
};

struct FieldInformation {
  std::string form_code;
  std::string form_title;  // empty when the form has no field-info item
  int page_in_form = 0;
  int instance = 0;
  int number = 0;
  int table_id = 0;
  int table_count = 0;
  std::string section_name;  // in a table's lines, the number of the row
  std::string_view type_name;
  std::optional<FieldDefinition> definition;
  std::string help_link;  // only fields of T1 returns have one
};

class CDlgDrill {
 public:
  // Opens the year's drill-down catalogue, if there is one. `language` is that of form titles.
  CDlgDrill(int tax_year, TaxType tax_type, Language language);

  // `form` is the field-info item of the page's form, or null. Nothing of an earlier field remains.
  void SetField(const CFormFieldsRdr* form, std::string_view page_key, const PageFieldRec& field);

  const FieldInformation& field() const { return field_; }
  bool HasHelpLink() const { return !field_.help_link.empty(); }
  const std::string& GetHelpLink() const { return field_.help_link; }

 private:
  void LoadFieldDefinition(const CFormFieldsRdr& form);
  void MakeHelpLink(std::string_view province);

  const TaxType tax_type_;
  const Language language_;
  DrillLookup drill_;
  std::map<std::string, FormHelp> help_by_form_;
  FieldInformation field_;
};

}  // namespace quillforge
