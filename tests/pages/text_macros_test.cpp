/*
 * Checks how macros in braces are expanded in a text, how a text item that carries a macro between
 * bars is taken apart, and how an amount is split in front of its cents. The expansion tests share
 * one set of fixed values and compare whole results, blanks included. The rules sit in tables of
 * cases, and the loops below them only run the rows.
 */
#include "pages/text/text_macros.h"

#include <gmock/gmock.h>

#include "pages/text/amount_text.h"
#include "pages/text/inline_macro.h"
#include "platform/windows1252.h"

namespace quillforge::test {
namespace {

// The form year is one less than the tax year, so a macro that reads the wrong one of the two
// gives a wrong number.
TextMacroValues Values(Language language = Language::kEnglish) {
  return {.language = language,
          .tax_year = 2023,
          .form_year = 2022,
          .product_code = ProductCode(Edition::kConsumer, language),
          .page_number = 2,
          .count_form_pages = [] { return 3; },
          .loop_row = 1,
          .destination_name = "PDF"};
}

TEST(TextMacros, AreReplacedInBothLanguages) {
  const struct {
    // A row without a French text expects the English one in both languages.
    std::string_view text, english, french = english;
  } cases[] = {
      {"{YEAR} {year-1} {taxyear+1}", "2022 2021 2024"},
      {"{yearyy+1} {taxyearYY-20}", "23 03"},
      {"{pagenum}|{pagenum+10}", "2 |12"},
      {"{pagexofy}", "2 of 3", "2 de 3"},
      {"{pagexofyalta}", "2  of  3", "2  de  3"},
      {"{loopnum}{loopord-m} {loopnum+1}{loopord_f}", "1st 2st", "1er 2re"},
      {"[{loopnum-1}{tablenum}{rsitablenum}{os}]", "[]"},
      {"{efilequc} {efileq}", "NETFILE Netfile", "IMPÔTNET ImpôtNet"_cp1252},
      {"{product} {device}", "Tovex PDF", "Sorvelin PDF"},
      {"{opencurly}year{closecurly}{n-dash}", "{year}\x96"},
      {"a\tb\x7F", "a    b "},
      {"Total{xyz}\t{year}", "Total{xyz}\t{year}"},
      {"{year} {year", "{year} {year"},
  };
  // An offset is applied before a year is cut to two digits: 2023 - 20 = 2003 gives 03. The
  // ordinal follows the row and not the offset beside it, hence 2st for row 1. One unknown or
  // unclosed macro leaves the whole text as it was, even its tab and its valid macros.
  for (const auto& [text, english, french] : cases) {
    EXPECT_EQ(ExpandTextMacros(text, Values()).text, english);
    EXPECT_EQ(ExpandTextMacros(text, Values(Language::kFrench)).text, french);
  }
  // The clock moves between runs, so only the shape of the date and time can be compared.
  EXPECT_THAT(ExpandTextMacros("{date} {time}", Values()).text,
              ::testing::MatchesRegex("[0-3][0-9]/[01][0-9]/[0-9]{2} ([0-9]{2}:){2}[0-9]{2}"));
}

TEST(TextMacros, EnglishOrdinalsKnowTheTeensOfEveryHundred) {
  const std::pair<int, std::string_view> cases[] = {{0, ""},     {2, "nd"},  {3, "rd"},  {4, "th"},
                                                    {11, "th"},  {13, "th"}, {20, "th"}, {21, "st"},
                                                    {101, "st"}, {111, "th"}};
  // The last two digits decide before the last one does: 111 ends in 11 and takes th, while 101
  // takes st. Row 0 has no suffix.
  for (const auto& [row, suffix] : cases) {
    TextMacroValues values = Values();
    values.loop_row = row;
    EXPECT_EQ(ExpandTextMacros("{loopord-m}", values).text, suffix) << row;
  }
}

TEST(TextMacros, SymbolsLeaveBlanksAndNameTheirPageMacro) {
  const struct {
    std::string_view text, expanded;
    int macro;
    // Counts from one in the text before expansion: {diamond} fills nine characters, so the {tick}
    // behind it stands at 10.
    size_t position;
    std::string_view name;
  } cases[] = {
      {"a{rtarrow}b", "a  b", 100, 2},       {"{rtarrow+}", "  ", 107, 1},
      {"{diamond}{tick}", "     ", 115, 10}, {"{inversebigblob}", "   ", 114, 1},
      {"{rsiloopnum}", " ", 118, 1},         {"{imagelogo.bmp}", "", 223, 1, "logo.bmp"},
  };
  for (const auto& c : cases) {
    const ExpandedText expanded = ExpandTextMacros(c.text, Values());
    EXPECT_EQ(expanded.text, c.expanded);
    ASSERT_TRUE(expanded.symbol) << c.text;
    EXPECT_EQ(expanded.symbol->macro, c.macro);
    EXPECT_EQ(expanded.symbol->position, c.position);
    EXPECT_EQ(expanded.symbol->name, c.name);
  }
}

TEST(InlineMacro, NeedsANumberAndTakesItsPieces) {
  // Mb has no number after its letter and is passed over, so M341 is the macro. The value 65537
  // comes back as 1, which is what 16 bits keep of it.
  const TextItem whole = ResolveInlineMacro({.text = "a|Mb|M341|900|-2|65537|Draft"});
  EXPECT_EQ(whole.macro, 341);
  EXPECT_EQ(std::tuple(whole.parameters.a, whole.parameters.b, whole.parameters.c),
            std::tuple(900, -2, 1));
  EXPECT_EQ(whole.text, "Draft");

  // With no text behind the numbers, the piece in front of the macro is used.
  const TextItem cut = ResolveInlineMacro({.text = "Label|M7|1"});
  EXPECT_EQ(cut.macro, 7);
  EXPECT_EQ(cut.text, "Label");

  const TextItem name = ResolveInlineMacro({.text = "Smith|Martin|M"});
  EXPECT_EQ(name.macro, 0);
  EXPECT_EQ(name.text, "Smith|Martin|M");
}

TEST(AmountCell, IsSplitInFrontOfTheCents) {
  // Two digits at the end count as cents after a point, a comma or a blank, and that blank is
  // dropped. One digit, as in 12.5, or three, as in 1 234, split nothing, nor does a blank that
  // follows only a sign. Without cents, a closing bracket becomes the middle part.
  const std::pair<std::string_view, AmountParts> cases[] = {
      {"1,234.56", {"1,234", ".", "56"}},
      {"(1 234,56)", {"(1 234", ",", "56)"}},
      {"(1 234 56)", {"(1 234", "", "56)"}},
      {"(1,234)", {"(1,234", ")", ""}},
      {"(12) CR", {"(12", ")", " CR"}},
      {".05", {"", ".", "05"}},
      {"1 234", {"1 234"}},
      {"12.5", {"12.5"}},
      {"- 12", {"- 12"}},
      {"-  12", {"-  12"}},
      {"# 12", {"# 12"}},
      {"", {}},
  };
  for (const auto& [text, parts] : cases) EXPECT_EQ(SplitAmountCell(text), parts) << text;
}

}  // namespace
}  // namespace quillforge::test
