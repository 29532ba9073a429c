#include "efile/documents/mapping_list.h"

#include <optional>

#include "platform/ascii.h"

namespace quillforge {
namespace {

// Replaces each part of `text` from an `opening` to the next `closing` by what `expand` makes of
// its inside.
template <typename Expand>
std::string ExpandEnclosed(std::string_view text, char opening, char closing, Expand expand) {
  std::string out;
  for (size_t start = text.find(opening); start != text.npos; start = text.find(opening)) {
    out += text.substr(0, start);
    text.remove_prefix(start + 1);
    if (const size_t end = text.find(closing); end != text.npos) {
      out += expand(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
  }
  return out.append(text);
}

std::string WithAngleBrackets(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "{OAB}", "<"), "{CAB}", ">");
}

std::string ExpandBlock(std::string_view block, const MapRunner& run_map) {
  bool any_xml = false;
  const std::string text = ExpandEnclosed(block, '{', '}', [&](std::string_view name) {
    std::string xml = run_map(name);
    any_xml |= !xml.empty();
    return xml;
  });
  if (!any_xml) return "";
  // The braces in a return's texts must not be taken for the names of maps.
  return ReplaceAll(ReplaceAll(WithAngleBrackets(text), "{", "&#123;"), "}", "&#125;");
}

}  // namespace

ExpandedList ExpandMappingList(std::string_view list, const MapRunner& run_map) {
  const std::string without_blocks = ExpandEnclosed(
      list, '[', ']', [&](std::string_view block) { return ExpandBlock(block, run_map); });
  std::optional<std::string> first_map;
  const std::string text = ExpandEnclosed(without_blocks, '{', '}', [&](std::string_view name) {
    std::string xml = run_map(name);
    if (!first_map) first_map = xml;
    return xml;
  });
  return {.text = WithAngleBrackets(text), .first_map = first_map.value_or("")};
}

}  // namespace quillforge
