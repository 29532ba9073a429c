/*
 * Replaces words in braces by what they stand for on the page. ExpandTextMacros scans the text
 * once and hands each name to Replace, which looks it up by prefix in kTextMacros; a row holds
 * either fixed text or a function that computes it from the TextMacroValues. The resulting
 * Replacement may also carry a symbol number, which goes to the caller with the word's position.
 * One unknown word or unclosed brace makes the given text come back instead of the expanded one.
 */
#include "pages/text/text_macros.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "platform/ascii.h"
#include "platform/os/clock.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr char kDelete = '\x7F';

// A symbol of 0 means that there is only text. A default Replacement still counts as a known word,
// unlike the nullopt that Replace returns.
struct Replacement {
  std::string text;
  int symbol = 0;
  std::string_view symbol_name;
};

// `rest` is what follows the macro's prefix inside the braces.
using Compute = Replacement (*)(std::string_view rest, const TextMacroValues& values);

// Adds the number in a word such as {year-1}; without a number the offset is 0. The sum has 64
// bits because LeadingInt saturates, and adding to the largest int would overflow.
int64_t Plus(int value, std::string_view offset) {
  return int64_t{value} + LeadingInt(offset).value_or(0);
}

std::string UnlessZero(int64_t number) { return number == 0 ? "" : fmt::to_string(number); }

std::string FormatYear(int year, std::string_view rest) {
  // With 2024, {year+1} gives 2025 and {yearyy+1} gives 25: the "yy" is skipped before the offset
  // is read. 2008 keeps its zero as 08.
  if (!StartsWithIgnoringCase(rest, "yy")) return fmt::to_string(Plus(year, rest));
  return fmt::format("{:02}", Plus(year, rest.substr(2)) % 100);
}

Replacement FormYear(std::string_view rest, const TextMacroValues& values) {
  return {FormatYear(values.form_year, rest)};
}

Replacement TaxYear(std::string_view rest, const TextMacroValues& values) {
  return {FormatYear(values.tax_year, rest)};
}

Replacement PageNumber(std::string_view rest, const TextMacroValues& values) {
  // Left-aligned in at least two places: page 3 becomes "3 " and page 12 stays "12".
  return {fmt::format("{:<2}", Plus(values.page_number, rest))};
}

Replacement PageOfPages(std::string_view rest, const TextMacroValues& values) {
  const std::string_view gap = StartsWithIgnoringCase(rest, "alta") ? "  " : " ";
  // The only call of count_form_pages here. It must be set for a text with this word, since
  // calling an empty std::function throws.
  return {fmt::format("{}{}{}{}{}", values.page_number, gap,
                      Bilingual{"of", "de"}.In(values.language), gap, values.count_form_pages())};
}

Replacement LoopSymbol(std::string_view, const TextMacroValues& values) {
  return values.loop_row != 0 ? Replacement{" ", 118} : Replacement{};
}

Replacement TableSymbol(std::string_view, const TextMacroValues& values) {
  return values.table_id != 0 ? Replacement{" ", 119} : Replacement{};
}

Replacement LoopNumber(std::string_view rest, const TextMacroValues& values) {
  // The offset is added before the test for zero, so {loopnum-1} on row 1 counts as zero.
  return {UnlessZero(Plus(values.loop_row, rest))};
}

Replacement TableNumber(std::string_view, const TextMacroValues& values) {
  return {UnlessZero(values.table_id)};
}

template <bool kFeminine>
Replacement LoopOrdinal(std::string_view, const TextMacroValues& values) {
  const int row = values.loop_row;
  if (row <= 0) return {};
  if (values.language == Language::kFrench) return {row > 1 ? "e" : kFeminine ? "re" : "er"};
  constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  // A tens digit of 1 overrides the last digit: 11 and 112 take "th", while 21 takes "st" and 102
  // takes "nd".
  const bool is_teen = row / 10 % 10 == 1;
  return {kSuffixes[is_teen || row % 10 > 3 ? 0 : row % 10]};
}

template <bool kCapitals>
Replacement FilingService(std::string_view, const TextMacroValues& values) {
  constexpr Bilingual kForPreparers = {kCapitals ? "EFILE" : "Efile", "TED"};
  constexpr Bilingual kForTaxpayers =
      kCapitals ? Bilingual{"NETFILE", "IMPÔTNET"_cp1252} : Bilingual{"Netfile", "ImpôtNet"_cp1252};
  // The professional and online editions share one pair of names, and every other edition gets the
  // second pair.
  const Edition edition = EditionOf(values.product_code);
  const bool is_preparer = edition == Edition::kProfessional || edition == Edition::kOnline;
  return {std::string((is_preparer ? kForPreparers : kForTaxpayers).In(values.language))};
}

Replacement Destination(std::string_view, const TextMacroValues& values) {
  return {std::string(values.destination_name)};
}

Replacement SystemText(std::string_view, const TextMacroValues& values) {
  return {std::string(values.system_text)};
}

Replacement Date(std::string_view, const TextMacroValues&) {
  const CalendarTime now = LocalTime(CurrentTime());
  return {fmt::format("{:02}/{:02}/{:02}", now.day, now.month, now.year % 100)};
}

Replacement Time(std::string_view, const TextMacroValues&) {
  const CalendarTime now = LocalTime(CurrentTime());
  return {fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second)};
}

// All that follows the prefix is the picture's name, so {imagelogo} asks for "logo". It remains a
// view of the text being expanded.
Replacement Image(std::string_view rest, const TextMacroValues&) { return {"", 223, rest}; }

Replacement Tick(std::string_view, const TextMacroValues& values) {
  return values.tick_as_letter ? Replacement{"X"} : Replacement{"   ", 115};
}

Replacement Product(std::string_view, const TextMacroValues& values) {
  const Edition edition = EditionOf(values.product_code);
  if (edition == Edition::kOnline) return {"Marnu"};
  if (edition == Edition::kProfessional) return {"Zarmo Pro"};
  return {std::string(Bilingual{"Tovex", "Sorvelin"}.In(values.language))};
}

// The constructor decides the kind of row: given a function, it sets compute; given a text, it
// leaves compute null, which is what Replace tests.
struct TextMacro {
  constexpr TextMacro(std::string_view prefix, Compute compute)
      : prefix(prefix), compute(compute) {}
  constexpr TextMacro(std::string_view prefix, std::string_view text, int symbol = 0)
      : prefix(prefix), text(text), symbol(symbol) {}

  std::string_view prefix;
  Compute compute = nullptr;
  std::string_view text;
  int symbol = 0;
};

// The first row whose prefix begins the name is taken, so a longer prefix precedes a shorter one.
constexpr TextMacro kTextMacros[] = {
    {"year", FormYear},
    {"taxyear", TaxYear},
    {"pagenum", PageNumber},
    {"pagexofy", PageOfPages},
    {"rsiloop", LoopSymbol},
    {"rsitablenum", TableSymbol},
    {"loopnum", LoopNumber},
    {"loopord-m", LoopOrdinal<false>},
    {"loopord_m", LoopOrdinal<false>},
    {"loopord-f", LoopOrdinal<true>},
    {"loopord_f", LoopOrdinal<true>},
    {"tablenum", TableNumber},
    {"rsistar", " ", 117},
    {"TM", "  ", 127},
    {"quotes", "\""},
    {"dash", "-"},
    {"ndash", "–"_cp1252},
    {"n-dash", "–"_cp1252},
    {"mdash", "—"_cp1252},
    {"m-dash", "—"_cp1252},
    {"efileuc", FilingService<true>},
    {"efilequc", FilingService<true>},
    {"efile", FilingService<false>},
    {"space", " "},
    {"opensquare", "["},
    {"closesquare", "]"},
    {"opencurly", "{"},
    {"closecurly", "}"},
    {"openangle", "<"},
    {"lessthan", "<"},
    {"closeangle", ">"},
    {"greaterthan", ">"},
    {"ampersand", "&"},
    {"device", Destination},
    {"os", SystemText},
    {"date", Date},
    {"time", Time},
    {"diam", "  ", 122},
    {"squa", "  ", 103},
    {"blob", "  ", 101},
    {"bigblob", "  ", 104},
    {"biggerblob", "  ", 121},
    {"rtarrow+", "  ", 107},
    {"rtarrow-", "  ", 108},
    {"rtarrow=", "  ", 109},
    {"rtarrowx", "  ", 125},
    {"rtarrow/", "  ", 126},
    {"rtarrow", "  ", 100},
    {"ltarrow", "  ", 105},
    {"uparrow", "  ", 102},
    {"dnarrow", "  ", 106},
    {"warnicon", "    ", 214},
    {"inversesquare", "   ", 113},
    {"inverseblob", "   ", 112},
    {"inversebigblob", "   ", 114},
    {"inversertarrow", "   ", 110},
    {"inverseltarrow", "   ", 111},
    {"ulog", "", 220},
    {"image", Image},
    {"tick", Tick},
    {"postit", "   ", 116},
    {"product", Product},
};

std::optional<Replacement> Replace(std::string_view name, const TextMacroValues& values) {
  for (const TextMacro& macro : kTextMacros) {
    // Only the beginning has to match. A fixed row ignores what follows its prefix, so {dashes}
    // gives the same as {dash}; a computed row receives it as `rest`.
    if (!StartsWithIgnoringCase(name, macro.prefix)) continue;
    if (macro.compute) return macro.compute(name.substr(macro.prefix.size()), values);
    return Replacement{std::string(macro.text), macro.symbol};
  }
  return std::nullopt;
}

}  // namespace

// These are the bytes that ExpandTextMacros acts on. One that is added there belongs here too, or
// callers that ask first would pass over such texts.
bool MayHoldTextMacros(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c == '{' || c == '\t' || c == kDelete; });
}

ExpandedText ExpandTextMacros(std::string_view text, const TextMacroValues& values) {
  ExpandedText expanded;
  bool all_known = true;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\t') {
      expanded.text += "    ";
    } else if (text[i] != '{') {
      expanded.text += text[i] == kDelete ? ' ' : text[i];
    } else {
      // Also the position reported for a symbol: 3 in "A {tick}", counted in the given text and
      // not in the expanded one.
      const size_t name = i + 1;
      // Leaves i on the closing brace, which the loop then steps over. Without one, find returns
      // npos, i becomes the size, and the loop ends with the word unknown.
      i = std::min(text.find('}', name), text.size());
      const std::optional<Replacement> found =
          i < text.size() ? Replace(text.substr(name, i - name), values) : std::nullopt;
      all_known = all_known && found;
      if (!found) continue;
      expanded.text += found->text;
      if (found->symbol != 0) expanded.symbol = {found->symbol, name, found->symbol_name};
    }
  }
  if (!all_known) expanded.text = text;
  return expanded;
}

}  // namespace quillforge
