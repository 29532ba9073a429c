/*
 * Turns a field number of one T1 form into the path of its help page. The constructor settles once
 * which agency's rules hold for the form and which special treatments it needs; each call of
 * BuildHelpLink then runs the line through those rules in a Draft. A form of neither agency goes
 * by the prefix and anchor tables for provincial forms. Where no link results, the page of the
 * province steps in, and an unknown province gives an empty text.
 */
#include "output/viewer/help_links.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "output/viewer/provincial_help.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

// On these forms only the last three digits of a field's number are its line.
constexpr std::string_view kFormsWithLineInLastDigits = "E11 E12";
constexpr int kLineModulus = 1000;

// On these, lines have links only below a limit.
constexpr std::string_view kFormsWithLineLimit = "E20 E21 E22 E23";
constexpr int kLineLimit = 500;

// The lines that have an anchor on the page of their province.
constexpr int kFirstProvincialLine = 5000;
constexpr int kLastProvincialLine = 5999;

// A link in the making.
struct Draft {
  int line = 0;
  int link_number = 0;
  std::string_view page;
  // Once a rule has cleared this nothing sets it again, so a later page or number cannot bring the
  // link back.
  bool found = true;

  void Take(const HelpOutcome& outcome) {
    switch (outcome.kind) {
      case HelpOutcome::Kind::kLine:
        line = outcome.number;
        break;
      case HelpOutcome::Kind::kLinkNumber:
        link_number = outcome.number;
        break;
      case HelpOutcome::Kind::kPage:
        page = outcome.page;
        break;
      case HelpOutcome::Kind::kNoLink:
        found = false;
        break;
    }
  }

  // Tests the line as earlier rules have left it. The result tells Apply to stop; the loop over
  // the general rules ignores it, so several of those can take effect in turn.
  bool Try(const HelpRule& rule) {
    const bool holds = std::ranges::find(rule.lines, line) != rule.lines.end();
    if (holds) Take(rule.outcome);
    return holds;
  }

  void Apply(const FormHelpRules& form) {
    for (const HelpRule& rule : form.rules) {
      if (Try(rule)) return;
    }
    if (form.otherwise) Take(*form.otherwise);
  }

  // Zero stands for no link number, and then the line itself names the page.
  int number() const { return link_number != 0 ? link_number : line; }
};

}  // namespace

bool SameFormCode(const DrillLookup& drill, std::string_view a, std::string_view b) {
  return drill.MapCode(a).value_or(a) == drill.MapCode(b).value_or(b);
}

FormHelp::FormHelp(const DrillLookup& drill, std::string_view form_code, std::string_view province)
    : form_code_(form_code), province_(province) {
  const auto is_among = [&](std::string_view codes) {
    return std::ranges::any_of(Split(codes, " "), [&](std::string_view code) {
      return SameFormCode(drill, form_code, code);
    });
  };
  // Federal comes first, so a code in both lists counts as federal. Only federal forms can get the
  // line limit.
  if (is_among(kFederalHelp.forms)) {
    agency_ = &kFederalHelp;
    has_line_limit_ = is_among(kFormsWithLineLimit);
  } else if (is_among(kQuebecHelp.forms)) {
    agency_ = &kQuebecHelp;
  } else {
    return;
  }
  is_first_page_ = is_among(agency_->first_page.forms);
  line_in_last_digits_ = is_among(kFormsWithLineInLastDigits);
  for (const FormHelpRules& rules : agency_->single_forms) {
    // These point into the agency's static table and are not copies.
    if (is_among(rules.forms)) own_rules_.push_back(&rules);
  }
}

std::string FormHelp::BuildHelpLink(int field_number) const {
  if (agency_) return AgencyLink(line_in_last_digits_ ? field_number % kLineModulus : field_number);

  const std::optional<std::string_view> prefix = FindProvincialPrefix(form_code_);
  // Zero lies outside the provincial range, so the link leads to the page of the province without
  // an anchor.
  if (!prefix) return ProvinceLink(0);
  const std::optional<std::string_view> anchor = FindHelpAnchor(form_code_, field_number);
  return anchor ? fmt::format("/kb/{}_{}.htm", *prefix, *anchor)
                : fmt::format("/kb/{}_{}.htm", *prefix, field_number);
}

std::string FormHelp::AgencyLink(int line) const {
  Draft draft = {.line = line};
  if (is_first_page_) draft.Apply(agency_->first_page);
  for (const HelpRule& rule : agency_->general) draft.Try(rule);
  for (const FormHelpRules* rules : own_rules_) draft.Apply(*rules);
  // Must follow all rules, since they may move the line across the limit. It looks at the line and
  // not at the link number: 499 passes, 500 does not.
  if (has_line_limit_ && draft.line >= kLineLimit) draft.found = false;

  if (!draft.found) return ProvinceLink(draft.number());
  return draft.page.empty() ? fmt::format("{}{}.htm", agency_->path, draft.number())
                            : fmt::format("{}{}.htm", agency_->path, draft.page);
}

std::string FormHelp::ProvinceLink(int link_number) const {
  const std::optional<std::string_view> province = FindHelpProvince(province_);
  if (!province) return "";
  const bool anchored = link_number >= kFirstProvincialLine && link_number <= kLastProvincialLine;
  return anchored ? fmt::format("/kb/hp_{0}.htm#{0}_{1}", *province, link_number)
                  : fmt::format("/kb/hp_{}.htm", *province);
}

}  // namespace quillforge
