// The kinds of value that a form's field takes.

#pragma once

namespace quillforge {

// A forms file may hold any other number.
enum FieldType : int {
  kNoFieldType = 0,
  kRawStringCode = 32,  // the two raw codes that also print an amount as plain digits
  kRawNumberCode = 33,
  FORMSCENTSNOSEPSCODE = 157,
  FORMSDOLLARCODE = 224,
  FORMSCENTSCODE = 225,
  FORMSCENTSKEYCODE = 226,
  FORMSSTRINGLCODE = 227,
  FORMSTICKCODE = 229,
  FORMSSTRINGCCODE = 232,
  FORMSINTEGERCODE = 233,
  FORMSSTRINGRCODE = 234,
  FORMSDATECODE = 235,
  FORMSDOLLARNOSEPSCODE = 238,
};

constexpr bool IsAmountType(FieldType type) {
  return type == FORMSCENTSNOSEPSCODE || type == FORMSDOLLARCODE || type == FORMSCENTSCODE ||
         type == FORMSCENTSKEYCODE || type == FORMSDOLLARNOSEPSCODE;
}

// Left-aligned, centred or right-aligned text.
constexpr bool IsStringType(FieldType type) {
  return type == FORMSSTRINGLCODE || type == FORMSSTRINGCCODE || type == FORMSSTRINGRCODE;
}

// The codes of field-info items that are laid out as FORMSSTRINGLCODE.
constexpr bool IsRawStringType(FieldType type) {
  const int code = type;
  return code == 32 || code == 33 || (code >= 50 && code <= 55 && code != 53);
}

}  // namespace quillforge
