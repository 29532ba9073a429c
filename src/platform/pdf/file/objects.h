// Objects makes the qpdf objects of one file. Only this folder sees qpdf, and only through this
// header.
//
// A tagged document has two objects for every text run, so names and small integers are made once
// and shared.

#pragma once

// Clang cannot compile the JSON header of qpdf 11.3 as C++20, and we need only the class's name.
#ifdef __clang__
#define JSON_HH
class JSON;
#endif

#include <initializer_list>
#include <map>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/number.h"

namespace quillforge::pdf {

using Object = QPDFObjectHandle;

class Objects {
 public:
  using Entries = std::initializer_list<std::pair<const char*, Object>>;

  Objects();

  QPDF& file() { return file_; }

  // Names and keys begin with their slash.
  const Object& Name(std::string_view name);
  Object Integer(int value);
  static Object Number(double value, Precision precision = Precision::kLength);
  // From Windows-1252 to a string that readers show as text.
  static Object Text(std::string_view text);
  static Object Array(const std::vector<Object>& items) { return Object::newArray(items); }
  static Object Dictionary(Entries entries = {});

  // A dictionary with an object number of its own, which others can refer to.
  Object Indirect(Entries entries = {});
  Object Stream(const std::string& data, Entries entries);
  Object DeflatedStream(const std::string& deflated, Entries entries = {});

 private:
  QPDF file_;
  std::map<std::string, Object, std::less<>> names_;
  std::vector<Object> small_integers_;
};

}  // namespace quillforge::pdf
