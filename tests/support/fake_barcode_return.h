// A return that is no more than the few values its barcodes are made of.

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "efile/barcode/barcode_return.h"

namespace quillforge::test {

struct FakeBarcodeReturn : BarcodeReturn {
  Bytes queue;
  int year = 2023;
  std::string account;  // with the blanks that a host may keep in it
  bool copy_kind_two_or_three = false;
  std::map<int, std::string> globals;
  std::string file_id_code;
  std::map<std::pair<int, int>, std::vector<std::string>> paragraphs;
  std::map<std::string, std::string> tokens;  // by the code and the language's letter

  ByteView print_queue() const override { return queue; }
  int tax_year() const override { return year; }
  char client_language() const override { return 'E'; }
  std::string sin() const override { return "046454286"; }
  bool IsCopyKindTwoOrThree() const override { return copy_kind_two_or_three; }
  std::string GetFileIdCode() const override { return file_id_code; }

  std::string GetAccountNumber(bool remove_blanks) const override {
    std::string number = account;
    if (remove_blanks) std::erase(number, ' ');
    return number;
  }

  std::string GlobalValue(int field) const override {
    const auto found = globals.find(field);
    return found == globals.end() ? "" : found->second;
  }

  std::span<const std::string> GetParagraphLines(int keyword, int instance) const override {
    const auto found = paragraphs.find({keyword, instance});
    if (found == paragraphs.end()) return {};
    return found->second;
  }

  std::string GetTokenText(std::string_view code, Language in) const override {
    const auto found = tokens.find(std::string(code) + LetterOf(in));
    return found == tokens.end() ? "" : found->second;
  }
};

}  // namespace quillforge::test
