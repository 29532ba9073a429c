/*
 * Makes the qpdf objects for one file that starts out empty in memory. Names and small integers
 * come from caches, while the other functions make a new object at each call. Indirect objects and
 * streams belong to file_, so Objects must outlive their use.
 */
#include "platform/pdf/file/objects.h"

#include <algorithm>

#include "platform/windows1252.h"

namespace quillforge::pdf {

Objects::Objects() {
  file_.setSuppressWarnings(true);
  file_.emptyPDF();
}

// The map compares without building a string, so a repeated name costs only the search. Its nodes
// do not move, so the returned reference outlasts later insertions.
const Object& Objects::Name(std::string_view name) {
  auto found = names_.find(name);
  if (found == names_.end()) found = names_.emplace(name, Object::newName(std::string(name))).first;
  return found->second;
}

Object Objects::Integer(int value) {
  constexpr int kLargestShared = 4096;
  if (value < 0 || value > kLargestShared) return Object::newInteger(value);
  // Fills the cache without gaps so that index and value agree: a first request for 10 makes 0 to
  // 10.
  while (std::ssize(small_integers_) <= value) {
    small_integers_.push_back(Object::newInteger(std::ssize(small_integers_)));
  }
  return small_integers_[value];
}

Object Objects::Number(double value, Precision precision) {
  std::string digits;
  AppendNumber(digits, value, precision);
  return Object::newReal(digits);
}

Object Objects::Text(std::string_view text) {
  if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) {
    return Object::newString(std::string(text));
  }
  // Other text becomes UTF-16, high byte first, after a byte order mark. Two bytes are enough, as
  // Windows-1252 has no character above U+FFFF; the euro sign gives 20 AC.
  std::string utf16 = "\xFE\xFF";
  for (const char c : text) {
    const char32_t code = c == '\0' ? U' ' : Windows1252ToUnicode(c);
    utf16 += {static_cast<char>(code >> 8), static_cast<char>(code)};
  }
  return Object::newString(utf16);
}

Object Objects::Dictionary(Entries entries) {
  Object dictionary = Object::newDictionary();
  for (const auto& [key, value] : entries) dictionary.replaceKey(key, value);
  return dictionary;
}

Object Objects::Indirect(Entries entries) { return file_.makeIndirectObject(Dictionary(entries)); }

Object Objects::Stream(const std::string& data, Entries entries) {
  Object stream = Object::newStream(&file_, data);
  for (const auto& [key, value] : entries) stream.getDict().replaceKey(key, value);
  return stream;
}

// The data must be deflated already; this only declares the filter.
Object Objects::DeflatedStream(const std::string& deflated, Entries entries) {
  Object stream = Stream(deflated, entries);
  stream.getDict().replaceKey("/Filter", Name("/FlateDecode"));
  return stream;
}

}  // namespace quillforge::pdf
