// Reads an XML document with a cursor that moves among the elements of one level, and steps into
// them and out again.
//
// The text is 8-bit: its bytes come back as they are, whatever encoding it declares. A malformed
// text is read as far as it makes sense. Entities that a document defines are never expanded.

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillforge {

class XmlReader {
 public:
  // The cursor starts in front of the root.
  explicit XmlReader(std::string_view text);
  ~XmlReader();

  // Moves to the next element of this level, or the next of that name. False, with the cursor
  // where it was, when there is none.
  bool FindElement(std::string_view name = {});

  // To the front of the current element's children, and back onto that element.
  void StepInto();
  void StepOut();

  // Of the current element; empty when it has no such thing.
  std::string Attribute(std::string_view name) const;
  std::string Text() const;

 private:
  struct Cursor;
  std::unique_ptr<Cursor> cursor_;
};

}  // namespace quillforge
