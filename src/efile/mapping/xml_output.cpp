/*
 * Lays out a tree of XML elements as indented text and decides which of them appear. Write asks
 * IsLeftOut first, then puts out the start tag, the value, the children through itself, and the
 * end tag. An element that is left out takes everything below it along, so a container goes only
 * when HasValue finds no value at any depth.
 */
#include "efile/mapping/xml_output.h"

#include <algorithm>

#include "efile/mapping/value_format.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kXmlSpace = " \t\r\n";
constexpr int kMaxIndent = 29;
constexpr size_t kMaxInlineText = 50;

// A level outside 1 to 29 gives no indent at all, not the largest one.
size_t IndentOf(const MapItem& item) {
  return item.level > 0 && item.level <= kMaxIndent ? item.level : 0;
}

bool IsLeftOut(const PQ2XmlOut& element) {
  using enum MapItemKind;
  const MapItem& item = element.map->item;
  // A required element is written even without a value.
  if (item.min_occurrences >= 1) return false;
  if (item.kind == kField || item.kind == kClientValue || item.kind == kSystemValue ||
      item.kind == kFixedText) {
    return !element.value;
  }
  return element.map->IsContainer() && !element.HasValue();
}

}  // namespace

bool PQ2XmlOut::HasValue() const {
  return value || std::ranges::any_of(children, &PQ2XmlOut::HasValue);
}

void PQ2XmlOut::Write(std::string& out) const {
  if (IsLeftOut(*this)) return;
  const bool long_value =
      value && value->size() > kMaxInlineText && map->item.format == kLongTextFormat;
  const bool own_lines = long_value || !children.empty();
  WriteStartTag(out, own_lines);
  // An element without a tag drops its value, and only its children are written.
  if (value && !tag.empty()) out.append(*value).append(long_value ? "\n" : "");
  for (const PQ2XmlOut& child : children) child.Write(out);
  WriteEndTag(out, own_lines);
}

void PQ2XmlOut::WriteStartTag(std::string& out, bool own_lines) const {
  if (tag.empty()) return;
  out.append(IndentOf(map->item), ' ');
  out += tag.starts_with('<') ? tag : "<" + tag + ">";
  if (own_lines) out += '\n';
}

void PQ2XmlOut::WriteEndTag(std::string& out, bool own_lines) const {
  if (tag.empty() || map->item.option == map_option::kNoEndTag) return;
  if (own_lines) out.append(IndentOf(map->item), ' ');
  out.append(MakeEndTag(tag)).push_back('\n');
}

std::string MakeEndTag(std::string_view tag) {
  if (tag.find('<') == tag.npos) {
    return "</" + std::string(tag.substr(0, tag.find_first_of(kXmlSpace))) + ">";
  }
  // The state tells which characters to copy: names, brackets and whatever stands between tags,
  // but not attributes. "<A x=1><B>" gives "</A></B>": the blank after A starts the skipping and
  // the next bracket ends it.
  enum { kBetweenTags, kBeforeName, kInName, kInAttributes } place = kBetweenTags;
  std::string end_tag;
  for (const char c : tag) {
    if (c == '>') {
      place = kBetweenTags;
    } else if (place == kInAttributes || (place == kInName && IsOneOf(c, kXmlSpace))) {
      place = kInAttributes;
      continue;
    } else if (c == '<') {
      place = kBeforeName;
    } else if (place == kBeforeName && !IsOneOf(c, kXmlSpace)) {
      place = kInName;
    }
    end_tag += c;
    if (c == '<') end_tag += '/';
  }
  return end_tag;
}

}  // namespace quillforge
