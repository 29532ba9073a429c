/*
 * Joins the three parts of a page key with spaces and finds them again by counting words, so a
 * form code must not contain a space.
 */
#include "pages/registry/page_key.h"

#include <fmt/format.h>

#include "platform/ascii.h"

namespace quillforge {
namespace {

// The values are word positions, and must follow the order in which `PageKey` writes the parts.
enum Part { kFormCode, kPage, kInstance };

std::string_view PartOf(std::string_view key, Part part) {
  std::string_view word;
  // For the instance in "T11 0 1" the word is "T11", then "0", then "1". Past the last word it
  // stays empty.
  for (int i = 0; i <= part; ++i) {
    key = TrimLeft(key.substr(word.size()));
    word = key.substr(0, key.find(' '));
  }
  return word;
}

int NumberOf(std::string_view key, Part part) {
  return key.empty() ? -1 : LeadingInt(PartOf(key, part)).value_or(0);
}

}  // namespace

std::string PageKey(std::string_view form_code, int page_in_form, int instance) {
  return fmt::format("{} {} {}", form_code, page_in_form, instance);
}

std::string GetFormIDFromKey(std::string_view key) { return std::string(PartOf(key, kFormCode)); }
int GetFormPageFromKey(std::string_view key) { return NumberOf(key, kPage); }
int GetInstanceFromKey(std::string_view key) { return NumberOf(key, kInstance); }

std::string GetFormInstanceKey(std::string_view key) {
  return key.empty() ? "" : fmt::format("{} {}", PartOf(key, kFormCode), PartOf(key, kInstance));
}

}  // namespace quillforge
