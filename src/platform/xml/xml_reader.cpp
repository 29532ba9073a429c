#include "platform/xml/xml_reader.h"

#include <pugixml.hpp>

namespace quillforge {

struct XmlReader::Cursor {
  pugi::xml_document document;
  pugi::xml_node parent;
  pugi::xml_node current;  // null in front of the parent's first child
};

XmlReader::XmlReader(std::string_view text) : cursor_(std::make_unique<Cursor>()) {
  // Taken as UTF-8, the bytes are neither converted nor checked.
  cursor_->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  cursor_->parent = cursor_->document;  // NOLINT(cppcoreguidelines-slicing): a node is a handle
}

XmlReader::~XmlReader() = default;

bool XmlReader::FindElement(std::string_view name) {
  pugi::xml_node node =
      cursor_->current ? cursor_->current.next_sibling() : cursor_->parent.first_child();
  for (; node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element && (name.empty() || name == node.name())) {
      cursor_->current = node;
      return true;
    }
  }
  return false;
}

void XmlReader::StepInto() {
  if (!cursor_->current) return;
  cursor_->parent = cursor_->current;
  cursor_->current = {};
}

void XmlReader::StepOut() {
  if (cursor_->parent == cursor_->document) return;
  cursor_->current = cursor_->parent;
  cursor_->parent = cursor_->parent.parent();
}

std::string XmlReader::Attribute(std::string_view name) const {
  return cursor_->current.attribute(std::string(name).c_str()).value();
}

std::string XmlReader::Text() const {
  // A comment or a child cuts the text into pieces.
  std::string text;
  for (const pugi::xml_node piece : cursor_->current.children()) text += piece.value();
  return text;
}

}  // namespace quillforge
