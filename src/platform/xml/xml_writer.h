// Writes an XML document from front to back, straight into its text.
//
// Attributes stand in the order in which they are first given; a later value for the same name
// takes the place of the earlier one. An element that holds nothing takes the
// empty form. CR LF follows every element, and every start tag that children follow. Values are
// 8-bit text: bytes above 127 pass unchanged, and control bytes that XML forbids become blanks.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge {

class XmlWriter {
 public:
  // Adds an element as the next child of the open one, and steps into it. The name is not copied:
  // it must live until the element is closed.
  XmlWriter& Open(std::string_view name);

  // These belong to the element that was just opened, and come before its text and its children.
  XmlWriter& Attribute(std::string_view name, std::string_view value);
  XmlWriter& Attribute(std::string_view name, int64_t value);

  XmlWriter& Text(std::string_view text);

  // Ends the open element, and steps out of it.
  XmlWriter& Close();

  // A child that holds only text.
  XmlWriter& Element(std::string_view name, std::string_view text) {
    return Open(name).Text(text).Close();
  }

  // Closes what is still open and hands the text over, which leaves the writer empty.
  std::string Finish();

 private:
  std::string text_;
  std::vector<std::string_view> open_;
  bool in_start_tag_ = false;
  size_t start_tag_ = 0;  // where the last start tag begins
};

// The text as it stands between two tags.
std::string EscapeXmlText(std::string_view text);

// For a document that declares itself ISO-8859-1: the bytes 0x80 to 0x9F, where Windows-1252 has
// letters and signs but Latin-1 has control codes, become references to the characters they stand
// for. Our names are plain ASCII, so only texts and values change.
std::string ReferToWindows1252Characters(std::string_view document);

// Gives the root of a document that an XmlWriter wrote the attributes and the children of the root
// of `addition`, behind its own. All else stays byte for byte. A declaration may precede the root.
std::string ExtendXmlRoot(std::string_view document, std::string_view addition);

}  // namespace quillforge
