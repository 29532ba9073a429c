// A return that is no more than the few values its barcodes are made of.

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "efile/barcode/barcode_return.h"

namespace quillforge::test {

struct FakeReturn : BarcodeReturn {
  // The key is the keyword and the instance, so {12345, 1} is the first instance of 12345.
  std::map<std::pair<int, int>, std::vector<std::string>> paragraphs;
  std::map<std::string, std::string> tokens;  // by the code and the language's letter
  int year = 2023;
  char language = 'E';
  std::string file_id_code;

  ByteView print_queue() const override { return {}; }
  int tax_year() const override { return year; }
  char client_language() const override { return language; }
  std::string sin() const override { return "046454286"; }
  std::string GetAccountNumber(bool /*remove_blanks*/) const override { return ""; }
  bool IsCopyKindTwoOrThree() const override { return false; }
  std::string GlobalValue(int /*field*/) const override { return ""; }
  std::string GetFileIdCode() const override { return file_id_code; }

  // The span looks into the stored vector, so it holds while that paragraph is left unchanged. An
  // unknown paragraph gives an empty span instead of a failure.
  std::span<const std::string> GetParagraphLines(int keyword, int instance) const override {
    const auto found = paragraphs.find({keyword, instance});
    if (found == paragraphs.end()) return {};
    return found->second;
  }

  // The letter is appended to the code to form the key, so a test must store each language's text
  // separately. A missing token gives an empty string.
  std::string GetTokenText(std::string_view code, Language in) const override {
    const auto found = tokens.find(std::string(code) + LetterOf(in));
    return found == tokens.end() ? "" : found->second;
  }
};

}  // namespace quillforge::test
