// The rules that lead from a line of a T1 form to its page on the help site. They are data only.

#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace quillforge {

// What a rule does to a link in the making. Rules name it by a number, a text or one of the
// constants and functions below.
struct HelpOutcome {
  enum class Kind {
    kLine,        // later rules see another line
    kLinkNumber,  // the link takes this number, but later rules see the same line
    kPage,        // a page name wins over any number
    kNoLink,
  };

  constexpr HelpOutcome(int line) : kind(Kind::kLine), number(line) {}
  constexpr HelpOutcome(const char* page_name) : kind(Kind::kPage), page(page_name) {}
  constexpr HelpOutcome(Kind other_kind, int link_number) : kind(other_kind), number(link_number) {}

  Kind kind;
  int number = 0;
  std::string_view page;
};

inline constexpr HelpOutcome kNoLink = {HelpOutcome::Kind::kNoLink, 0};
constexpr HelpOutcome LinkNumber(int number) { return {HelpOutcome::Kind::kLinkNumber, number}; }

struct HelpRule {
  std::initializer_list<int> lines;
  HelpOutcome outcome;
};

// Lists of form codes have one blank between two codes.

// Rules for some forms only. Just the first that holds the line applies.
struct FormHelpRules {
  std::string_view forms;
  std::initializer_list<HelpRule> rules;
  std::optional<HelpOutcome> otherwise;
};

// The rules of one agency's forms, in the order in which they apply.
struct AgencyHelp {
  std::string_view path;  // what every link starts with
  std::string_view forms;
  FormHelpRules first_page;
  std::span<const HelpRule> general;  // each sees the line as those before it have left it
  std::span<const FormHelpRules> single_forms;
};

extern const AgencyHelp kFederalHelp;
extern const AgencyHelp kQuebecHelp;

}  // namespace quillforge
