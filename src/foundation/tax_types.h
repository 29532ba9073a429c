// What kind of return a job is about, in which language, and for which edition of the host.

#pragma once

#include <optional>
#include <string_view>

namespace quillforge {

// The number is also the digit in the names of the data files. A host may pass any other.
enum class TaxType : int {
  kNone = 0,
  kT1 = 1,     // individual
  kT2 = 2,     // corporation
  kT3 = 3,     // trust
  kT5013 = 4,  // partnership
};

constexpr int NumberOf(TaxType type) { return static_cast<int>(type); }

// Corporations report whole dollars, and so did partnerships before 2014.
constexpr bool ReportsWholeDollars(TaxType type, int tax_year) {
  return type == TaxType::kT2 || (type == TaxType::kT5013 && tax_year < 2014);
}

// The letter is the one that file names, item keys and the print queue hold.
enum class Language : char { kEnglish = 'E', kFrench = 'F' };

constexpr char LetterOf(Language language) { return static_cast<char>(language); }

constexpr std::optional<Language> LanguageOfLetter(char letter) {
  if (letter != 'E' && letter != 'F') return std::nullopt;
  return static_cast<Language>(letter);
}

// A text that exists in both languages.
struct Bilingual {
  std::string_view english;
  std::string_view french;

  constexpr std::string_view In(Language language) const {
    return language == Language::kFrench ? french : english;
  }
};

// A product code is an edition's number, plus 1 in French.
enum class Edition : int {
  kProfessional = 2,
  kConsumer = 4,
  kPartner = 18,
  kOnline = 22,
};

constexpr int ProductCode(Edition edition, Language language) {
  return static_cast<int>(edition) + (language == Language::kEnglish ? 0 : 1);
}

constexpr Edition EditionOf(int product_code) { return static_cast<Edition>(product_code & ~1); }

constexpr Language LanguageOfProduct(int product_code) {
  return (product_code & 1) == 0 ? Language::kEnglish : Language::kFrench;
}

}  // namespace quillforge
