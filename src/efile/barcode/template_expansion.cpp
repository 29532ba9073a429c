#include "efile/barcode/template_expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/character_map.h"
#include "foundation/datafiles/enum_texts.h"
#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr size_t kKeptFree = 3;  // the scan stops while no more than this is left
constexpr size_t kValueMarkerLeast = 4;
constexpr size_t kTokenMarkerLeast = 7;
constexpr size_t kTokenSlash = 5;
constexpr size_t kTokenCodeLength = 2;

constexpr int kLastEnumerationSet = 10000;
constexpr int kDropFirstWord = 1024;  // added to an enumeration set
constexpr size_t kMostEnumerationLength = 1024;
constexpr size_t kMostTokenLength = 1000;
constexpr size_t kMostTextCharacters = 1023;
constexpr size_t kMostTokenCharacters = 999;

constexpr char kGroupSeparator = 0x1D;
constexpr char kLineFeed = '\n';
constexpr char kMiddleDot = '\xB7';
constexpr std::string_view kDroppedRecord = "0001";

// The characters that a scanner of the filed data takes in a paragraph line; others become blanks.
constexpr std::string_view kLineSigns = " -'/&*#!@+=?$%()_;:\",.<>«»~`^{}[]|\\"_cp1252;
constexpr std::string_view kLineAccents = "ÂÀÇÉÊËÈÎÏÔÖÛÜÙâàçéêëèîïôöûüù"_cp1252;

// The forms have room for this many lines of each of these records.
int MostLines(std::string_view record_code) {
  if (record_code == "9006" || record_code == "9007") return 6;
  if (record_code == "9250") return 10;
  return std::numeric_limits<int>::max();
}

std::string LineForScanner(std::string_view line) {
  if (line.empty()) return " ";
  std::string clean(line.substr(0, kMostTextCharacters));
  for (char& c : clean) {
    if (c == kMiddleDot) {
      c = '-';
    } else if (!IsLetter(c) && !IsDigit(c) && !IsOneOf(c, kLineSigns) &&
               !IsOneOf(c, kLineAccents)) {
      c = ' ';
    }
  }
  return clean;
}

// Takes what fits, and remembers whether anything did not.
class Output {
 public:
  explicit Output(std::span<char> buffer) : buffer_(buffer) {}

  bool HasRoom() const { return written_ + kKeptFree < buffer_.size(); }
  bool full() const { return written_ == buffer_.size(); }
  size_t written() const { return written_; }
  bool cut() const { return cut_; }

  // The number of bytes written.
  size_t Write(std::string_view piece) {
    const size_t size = std::min(piece.size(), buffer_.size() - written_);
    cut_ |= size < piece.size();
    std::copy_n(piece.data(), size, buffer_.data() + written_);
    written_ += size;
    return size;
  }

  void TakeBack(size_t size) { written_ -= std::min(size, written_); }

 private:
  std::span<char> buffer_;
  size_t written_ = 0;
  bool cut_ = false;
};

class Expander {
 public:
  Expander(const TemplateSource* source, const ExpansionOptions& options,
           std::string_view template_text, std::span<char> output)
      : source_(source),
        options_(options),
        template_(template_text),
        output_(output),
        texts_(options.tax_type, GetLatestSystemFileYear(options.tax_year, options.tax_type)) {}

  Expansion Run() {
    while (position_ < template_.size() && output_.HasRoom()) {
      if (AtMarker('E', kValueMarkerLeast)) {
        ExpandValue();
      } else if (AtMarker('D', kTokenMarkerLeast) && template_[position_ + kTokenSlash] == '/') {
        ExpandToken();
      } else {
        copied_ += output_.Write(template_.substr(position_++, 1));
      }
    }
    return {.written = output_.written(),
            .complete = position_ == template_.size() && !output_.cut()};
  }

 private:
  Language language() const {
    return options_.language == 'F' ? Language::kFrench : Language::kEnglish;
  }

  bool AtMarker(char letter, size_t least_length) const {
    const std::string_view rest = template_.substr(position_);
    return rest.size() >= least_length && rest[0] == '<' && rest[1] == '~' &&
           ToUpper(rest[2]) == letter;
  }

  // Up to `most_digits` digits. A number that ends earlier also consumes the character that ends
  // it.
  int TakeNumber(size_t most_digits) {
    int number = 0;
    for (size_t digits = 0; digits < most_digits && position_ < template_.size(); ++digits) {
      const char c = template_[position_++];
      if (!IsDigit(c)) break;
      number = number * 10 + (c - '0');
    }
    return number;
  }

  // The code of the record that a value marker at `marker` belongs to: the three characters
  // before it after a line feed, else the four before it, or what there is of them.
  std::string_view CurrentFieldCode(size_t marker) const {
    const bool short_code = marker >= 4 && template_[marker - 4] == kLineFeed;
    const size_t size = std::min(marker, short_code ? size_t{3} : size_t{4});
    return template_.substr(marker - size, size);
  }

  void ExpandValue() {
    const size_t marker = position_;
    const std::string_view record_code = CurrentFieldCode(marker);
    position_ += 3;
    const int set = TakeNumber(6);
    const int item = TakeNumber(5);
    const size_t length = TakeNumber(5);
    if (set > kLastEnumerationSet && item != 0 && length != 0) {
      WriteParagraph(record_code, set, item);
      const size_t line_end = template_.find(kLineFeed, marker);
      position_ = line_end == template_.npos ? template_.size() : line_end + 1;
    } else if (set >= 1 && item != 0 && length != 0) {
      WriteEnumeration(set, item, std::min(length, kMostEnumerationLength));
    }
    previous_code_ = record_code;
    copied_ = 0;
  }

  // Each line is followed by its number and by the record code, which begins the next line. The
  // code in front of the marker was copied already, and the last code written is taken back.
  void WriteParagraph(std::string_view record_code, int keyword, int instance) {
    size_t last_code = std::min(record_code.size(), copied_);
    if (options_.keep_0001 || record_code != kDroppedRecord) {
      if (record_code != previous_code_) line_number_ = 1;
      const std::span<const std::string> lines =
          source_ ? source_->GetParagraphLines(keyword, instance) : std::span<const std::string>();
      for (const std::string& line : lines) {
        if (output_.full()) break;
        output_.Write(LineForScanner(line));
        output_.Write(fmt::format("{}{}{}", kGroupSeparator, line_number_, kLineFeed));
        last_code = output_.Write(record_code);
        if (++line_number_ > MostLines(record_code)) break;
      }
    }
    output_.TakeBack(last_code);
  }

  void WriteEnumeration(int set, int item, size_t length) {
    const bool drop_first_word = set > kDropFirstWord;
    if (drop_first_word) set -= kDropFirstWord;
    std::string text = ConvertOEM2ANSI(texts_.GetText(set, item, language(), length).text);
    if (drop_first_word) {
      const size_t blank = text.find(' ');
      if (blank != text.npos) text.erase(0, std::min(blank + 2, text.size()));
    }
    output_.Write(std::string_view(text).substr(0, std::min(length, kMostTextCharacters)));
  }

  void ExpandToken() {
    const std::string_view code = template_.substr(position_ + 3, kTokenCodeLength);
    position_ += kTokenSlash + 1;
    const size_t length = std::min<size_t>(TakeNumber(3), kMostTokenLength);
    if (length != 0 && source_) {
      const std::string text = source_->GetTokenText(code, language());
      output_.Write(std::string_view(text).substr(0, std::min(length, kMostTokenCharacters)));
    }
    previous_code_ = {};
    copied_ = 0;
  }

  const TemplateSource* source_;
  const ExpansionOptions& options_;
  std::string_view template_;
  Output output_;
  const cPrtEnum texts_;
  size_t position_ = 0;
  size_t copied_ = 0;  // bytes copied as they stand since the last marker
  std::string_view previous_code_;
  int line_number_ = 1;
};

}  // namespace

Expansion ExpandTemplate(const TemplateSource* source, const ExpansionOptions& options,
                         std::string_view template_text, std::span<char> output) {
  return Expander(source, options, template_text, output).Run();
}

}  // namespace quillforge
