// Reads the option lists that option_value.h describes.
//
// An OptionList refers to the text that it was given. Whatever is malformed, unknown or unfit is
// a PdfError of the operation, whose message holds nothing from that text.

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge::pdf {

class OptionList {
 public:
  using Names = std::initializer_list<std::string_view>;

  // `known` holds the options that the operation takes, as the accessors below will name them.
  OptionList(const char* operation, std::string_view text, Names known);

  // Each gives nothing for an absent option, and the last value of a repeated one.
  std::optional<std::string> Text(std::string_view name) const;
  std::optional<bool> Flag(std::string_view name) const;
  std::optional<double> Number(std::string_view name) const;
  std::optional<int> Integer(std::string_view name, int lowest, int highest) const;
  // The position of the value among `choices`, whatever its case.
  std::optional<size_t> Choice(std::string_view name, Names choices) const;
  std::optional<std::vector<std::string>> Texts(std::string_view name) const;
  // `heading` is a word that must come before the numbers, as "rgb" does in {rgb 1 0 0}.
  std::optional<std::vector<double>> Numbers(std::string_view name,
                                             std::string_view heading = {}) const;
  std::optional<OptionList> List(std::string_view name, Names known) const;

  // Throws the error for an option that is missing or has an unfit value.
  [[noreturn]] void Reject(std::string_view name) const;

 private:
  struct Option {
    std::string_view name;
    std::string_view value;  // Without its outer braces; still escaped.
  };

  std::optional<std::string_view> Find(std::string_view name) const;
  std::optional<std::string_view> TakeValue(std::string_view& text) const;
  double ToNumber(std::string_view name, std::string_view word) const;

  const char* operation_;
  std::vector<Option> options_;
};

}  // namespace quillforge::pdf
