// The links from the fields of one T1 form to the pages of the help site that explain them.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/viewer/drill_lookup.h"
#include "output/viewer/help_rules.h"

namespace quillforge {

// Whether two form codes are equal once each has been replaced by the one that it stands for.
bool SameFormCode(const DrillLookup& drill, std::string_view a, std::string_view b);

class FormHelp {
 public:
  // Finds the rules that hold for the form. `province` is that of its descriptor: its page serves
  // the fields that no rule gives a link.
  FormHelp(const DrillLookup& drill, std::string_view form_code, std::string_view province);

  // A path on the site, or empty.
  std::string BuildHelpLink(int field_number) const;

 private:
  std::string AgencyLink(int line) const;
  std::string ProvinceLink(int link_number) const;

  std::string form_code_;
  std::string province_;
  const AgencyHelp* agency_ = nullptr;  // null for a form that is neither federal nor Quebec's
  bool is_first_page_ = false;
  bool line_in_last_digits_ = false;
  bool has_line_limit_ = false;
  std::vector<const FormHelpRules*> own_rules_;
};

}  // namespace quillforge
