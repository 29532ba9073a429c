/*
 * Builds an XML document in one growing string, and reworks finished documents as plain text. Open
 * leaves its start tag unfinished so that Attribute can add to it or change it; the next Open,
 * non-empty Text or Close completes it. Values and text are escaped on the way in, and both the
 * search for an attribute and the splitting of a document at its root depend on that.
 */
#include "platform/xml/xml_writer.h"

#include <fmt/format.h>

#include <cassert>
#include <optional>
#include <utility>

#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

enum class Place { kText, kAttribute };

// Empty for a byte that stands for itself.
constexpr std::string_view ReplacementOf(char byte, Place place) {
  switch (byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      // A quote could end a value early, but does no harm in text.
      return place == Place::kAttribute ? "&quot;" : "";
    case '\'':
      return place == Place::kAttribute ? "&apos;" : "";
    case '\t':
    case '\n':
    case '\r':
      // Empty here means that tabs and line breaks are kept unchanged.
      return "";
    default:
      // XML 1.0 has no way to write the other control characters, not even as references, so each
      // becomes a blank. Without the cast, bytes from 0x80 up could be negative and be lost too.
      return static_cast<unsigned char>(byte) < ' ' ? " " : "";
  }
}

void AppendEscaped(std::string& out, std::string_view text, Place place) {
  for (const char byte : text) {
    const std::string_view replacement = ReplacementOf(byte, place);
    replacement.empty() ? out += byte : out += replacement;
  }
}

// A document taken apart at its root.
struct Root {
  // All four are views into the document, which must outlive them.
  std::string_view prolog;
  std::string_view name;
  std::string_view attributes;  // each behind its blank
  std::string_view content;
};

// No value holds an unescaped '<' or '>', so these two find the tags.
Root SplitAtRoot(std::string_view document) {
  // Starting at 1 passes over the bracket of an XML declaration. The next one must belong to the
  // root itself.
  const size_t start = document.find('<', document.starts_with("<?") ? 1 : 0);
  const size_t name_end = document.find_first_of(" />", start);
  const size_t tag_end = document.find('>', start);
  // Values are quoted, so a slash right before the bracket can only mark an empty element.
  const bool empty = document.at(tag_end - 1) == '/';
  return {.prolog = document.substr(0, start),
          .name = document.substr(start + 1, name_end - start - 1),
          .attributes = document.substr(name_end, tag_end - name_end - (empty ? 1 : 0)),
          .content = empty ? "" : document.substr(tag_end + 1, document.rfind('<') - tag_end - 1)};
}

// Where the value of the attribute `name` begins in a start tag that is still open. Each attribute
// stands as ` name="value"` and no value holds a quote, so a value that reads like an attribute is
// never taken for one.
std::optional<size_t> FindValue(std::string_view tag, std::string_view name) {
  size_t at = tag.find(' ');  // behind the element's name
  while (at < tag.size()) {
    const size_t equals = tag.find('=', at);
    // Skipping two characters passes the equals sign and the opening quote, so the closing quote
    // is found even when the value is empty.
    const size_t end = equals == tag.npos ? tag.npos : tag.find('"', equals + 2);
    if (end == tag.npos) break;
    if (tag.substr(at + 1, equals - at - 1) == name) return equals + 2;
    // Now at the blank before the next attribute, or at the end of the tag.
    at = end + 1;
  }
  return std::nullopt;
}

}  // namespace

XmlWriter& XmlWriter::Open(std::string_view name) {
  if (in_start_tag_) (text_ += '>') += kLineBreak;
  // An offset rather than a view, because the string may move as it grows.
  start_tag_ = text_.size();
  (text_ += '<') += name;
  open_.push_back(name);
  in_start_tag_ = true;
  return *this;
}

XmlWriter& XmlWriter::Attribute(std::string_view name, std::string_view value) {
  assert(in_start_tag_);
  std::string escaped;
  AppendEscaped(escaped, value, Place::kAttribute);
  // Only the current start tag is searched, so equal names in earlier elements stay untouched.
  const std::optional<size_t> earlier = FindValue(std::string_view(text_).substr(start_tag_), name);
  if (!earlier) {
    ((((text_ += ' ') += name) += "=\"") += escaped) += '"';
  } else {
    const size_t from = start_tag_ + *earlier;
    // The old value holds no raw quote, so the next quote ends it. A repeated attribute keeps its
    // place and takes the latest value.
    text_.replace(from, text_.find('"', from) - from, escaped);
  }
  return *this;
}

XmlWriter& XmlWriter::Attribute(std::string_view name, int64_t value) {
  const fmt::format_int digits(value);
  return Attribute(name, {digits.data(), digits.size()});
}

XmlWriter& XmlWriter::Text(std::string_view text) {
  // Leaves the start tag open, so attributes may still follow and the element can close in its
  // short form.
  if (text.empty()) return *this;
  if (std::exchange(in_start_tag_, false)) text_ += '>';
  AppendEscaped(text_, text, Place::kText);
  return *this;
}

XmlWriter& XmlWriter::Close() {
  assert(!open_.empty());
  if (std::exchange(in_start_tag_, false)) {
    text_ += "/>";
  } else {
    ((text_ += "</") += open_.back()) += '>';
  }
  text_ += kLineBreak;
  open_.pop_back();
  return *this;
}

std::string XmlWriter::Finish() {
  while (!open_.empty()) Close();
  // Leaves the writer empty, with no element open.
  return std::exchange(text_, {});
}

std::string EscapeXmlText(std::string_view text) {
  std::string escaped;
  AppendEscaped(escaped, text, Place::kText);
  return escaped;
}

std::string ReferToWindows1252Characters(std::string_view document) {
  std::string referred;
  referred.reserve(document.size());
  for (const char byte : document) {
    const char32_t code = Windows1252ToUnicode(byte);
    // True just for bytes from 0x80 to 0x9F that differ from Latin-1. Byte 0x80 becomes a
    // reference to 8364, while 0xE9 stays as it is.
    const bool differs = code != static_cast<unsigned char>(byte);
    differs ? referred += fmt::format("&#{};", static_cast<uint32_t>(code)) : referred += byte;
  }
  return referred;
}

std::string ExtendXmlRoot(std::string_view document, std::string_view addition) {
  const Root root = SplitAtRoot(document);
  const Root more = SplitAtRoot(addition);
  // The addition gives up its prolog and root name. The two roots must share no attribute, as
  // their lists are simply joined.
  const std::string start_tag =
      fmt::format("{}<{}{}{}", root.prolog, root.name, root.attributes, more.attributes);
  if (root.content.empty() && more.content.empty()) {
    return fmt::format("{}/>{}", start_tag, kLineBreak);
  }
  // Of the two line breaks behind the start tags, one is enough.
  const std::string_view added =
      root.content.empty() ? more.content : TrimLeft(more.content, kLineBreak);
  return fmt::format("{}>{}{}</{}>{}", start_tag, root.content, added, root.name, kLineBreak);
}

}  // namespace quillforge
