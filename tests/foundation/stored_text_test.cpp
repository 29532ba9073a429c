/*
 * Covers the text forms used in stored data: the stored character codes and their Windows
 * equivalents, run-length coding of pages, and fixed-width text fields. The functions are called
 * directly on short literals. Many texts contain zero bytes, because a field ends at the first one
 * even when its limit lies further on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "foundation/character_map.h"
#include "foundation/page_compression.h"
#include "foundation/text_fields.h"
#include "platform/windows1252.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(CharacterMap, StoresFrenchTextAndDrawsItAgain) {
  const auto text = "¢»ÀÂÇÈÉÊËÎÔÙÛàâçèéêëîô÷ùû «±º\r\n"_cp1252;
  // Some capitals are stored as control codes, À as 2 for example, while «, ± and º keep their
  // Windows codes. All of these must convert back to the same text.
  const auto stored =
      "\x9B\xAF\x02\x01\x80\x04\x90\x03\x05\x06\x07\x0B\x08\x85\x83\x87\x8A\x82\x88\x89\x8C\x93\xF6"
      "\x97\x96 \xAB\xB1\xBA\r\n"sv;
  EXPECT_EQ(ConvertANSI2OEM(text), stored);
  EXPECT_EQ(ConvertOEM2ANSI(stored), text);
}

TEST(CharacterMap, DrawsLinesAndControlCodesPlainly) {
  EXPECT_EQ(ConvertOEM2ANSI("\xB3\xB4\xB5\xC3\xC5\xC6\xBF\xC0\xC1\xC2\xC4\xD9\xDA\xBE\xCD\xD4"),
            "||||||-------===");
  // The first eight codes have no drawn form and become blanks. The zero byte ends the text, so
  // rest is not converted.
  EXPECT_EQ(ConvertOEM2ANSI("\t\f\x0E\x1F\x86\x8F\xD7\xD8\xAE\xF1\xF8\0rest"sv),
            "        «±º"_cp1252);
  int changed = 0;
  for (int code = 0; code < 256; ++code) {
    changed += ConvertCharOEM2ANSI(static_cast<char>(code)) != static_cast<char>(code);
  }
  // Counts the codes that change at all, which also catches a slip in a code that no literal here
  // names.
  EXPECT_EQ(changed, 69);
}

TEST(PageCompression, CodesRunsOfFourOrMore) {
  // A run is written as 0x13, the byte and a count of at most 255, so 300 blanks become runs of
  // 255 and 45. The two left over from 257 are too few for a run and stay plain. A lone 0x13 would
  // read as the start of a run, so it is stored as a blank.
  const std::pair<std::string, std::string_view> kCases[] = {
      {"xxxxxab", "\x13x\5ab"},
      {"xxx", "xxx"},
      {"axxxx", "a\x13x\4"},
      {std::string(300, ' '), "\x13 \xFF\x13 \x2D"},
      {std::string(257, 'x'), "\x13x\xFFxx"},
      {"x\x13y", "x y"},
      {"\x13\x13\x13\x13", "\x13\x13\4"},
  };
  for (const auto& [page, coded] : kCases) {
    EXPECT_EQ(AsText(RleCompress(AsBytes(page), page.size())), coded);
  }
}

TEST(PageCompression, GivesAPageBackWithinItsOwnSize) {
  constexpr size_t kPageSize = 5890;
  std::minstd_rand random;
  // Adds runs of 0 to 6 equal bytes, on both sides of the limit of four. The high bit keeps 0x13
  // out, since a lone one would come back as a blank.
  Bytes page;
  while (page.size() < kPageSize) page.resize(page.size() + random() % 7, 0x80 | random());
  page.resize(kPageSize);
  EXPECT_EQ(RleDecompress(RleCompress(page, kPageSize), kPageSize), page);
}

TEST(PageCompression, StopsAtTheCapacityAndSaysWhy) {
  // All cases have a capacity of 3. A run is written whole or not at all: after a, the three bytes
  // for xxxx would make four, so only a is left.
  const struct {
    Bytes (*code)(ByteView, size_t);
    std::string_view input, output, message;
  } kCases[] = {
      {RleCompress, "abcd", "abc", "Compress problem (1)"},
      {RleCompress, "axxxx", "a", "Compress problem (1)"},
      {RleDecompress, "a\x13x\3", "a", "Decompress problem (1)"},
      {RleDecompress, "abcd", "abc", "Decompress problem (2)"},
      {RleDecompress, "a\x13x", "a", "Decompress problem (3)"},
      {RleDecompress, "", "", "Decompress problem (5)"},
  };
  for (const auto& c : kCases) {
    const test::TraceCapture trace;
    EXPECT_EQ(AsText(c.code(AsBytes(c.input), 3)), c.output);
    EXPECT_THAT(trace.lines(), ElementsAre(c.message));
  }
}

TEST(TextFields, JoinsNamesWithinTheWidth) {
  // The comma and blank are added only if a letter of the given name fits after them: at width 8
  // one does, at width 7 none does.
  const struct {
    size_t width;
    std::string_view surname_first, given_name_first, single;
  } kCases[] = {
      {60, "SMITH, ANN", "ANN SMITH", "SMITH"},
      {8, "SMITH, A", "ANN SMIT", "SMITH"},
      {7, "SMITH", "ANN SMI", "SMITH"},
      {4, "SMIT", "ANN", "SMIT"},
      {0, "", "", ""},
  };
  for (const auto& c : kCases) {
    const auto join = [&](NameForm form) {
      return JoinNames("SMITH  ", "ANN \0x"sv, c.width, form);
    };
    EXPECT_EQ(join(NameForm::kSurnameFirst), c.surname_first);
    EXPECT_EQ(join(NameForm::kGivenNameFirst), c.given_name_first);
    EXPECT_EQ(join(NameForm::kSingleName), c.single);
  }
  // A blank given name still leaves the comma and blank when there is room.
  EXPECT_EQ(JoinNames("LEE", "   ", 60, NameForm::kSurnameFirst), "LEE, ");
  // At width 60 a long single name is cut to 58 letters and two blanks, while a short one gets no
  // padding.
  EXPECT_EQ(JoinNames(std::string(70, 'x'), "", 60, NameForm::kSingleName),
            std::string(58, 'x') + "  ");
}

TEST(TextFields, FormatsTheLocalDate) {
  const test::ScopedVariable zone("TZ", "EST5");
  // This is 01:00 on 3 February in Greenwich. EST5 is five hours behind, so the local date is
  // still 2 February.
  constexpr int64_t kEarlyOnThirdFebruaryInGreenwich = 1706922000;
  EXPECT_EQ(FormatDateDMY(kEarlyOnThirdFebruaryInGreenwich, Language::kEnglish), "02 Feb 2024");
  EXPECT_EQ(FormatDateDMY(kEarlyOnThirdFebruaryInGreenwich, Language::kFrench),
            "02 fév 2024"_cp1252);
}

TEST(TextFields, AFieldEndsAtItsLimitOrAZeroByte) {
  EXPECT_EQ(TrimmedLength("ab  cd", 4), 2);
  // Leading blanks count towards the length; only trailing ones are left out.
  EXPECT_EQ(TrimmedLength(" b \0cd"sv, 6), 2);
  EXPECT_EQ(CountLeadingBlanks("  a "), 2);
  EXPECT_EQ(FindString("abab", "ba"), 1);
  EXPECT_EQ(FindChar("a\0b"sv, 'b'), std::nullopt);
  // A limit of 3 gives two characters, whereas AppendCounted below takes the full count it is
  // given.
  EXPECT_EQ(CopyBounded("abcd", 3), "ab");
  EXPECT_EQ(CountedAtoi("            -1234"), -12);
  EXPECT_EQ(CountedAtof(" 2.5x"), 2.5);
  std::string text = "a";
  AppendCounted(text, "bcd", 2);
  EXPECT_EQ(text, "abc");
}

TEST(TextFields, CodesAndFlags) {
  EXPECT_TRUE(IsCodeInList("QC", "ONQC"));
  // The list is read in pairs, ON and QC, so NQ across the boundary is no match.
  EXPECT_FALSE(IsCodeInList("NQ", "ONQC"));
  // Only a single set bit has a letter: 32 is the sixth bit and gives F, while 3 has two bits set
  // and gives a blank.
  EXPECT_THAT((std::array{FlagToLetter(1), FlagToLetter(32), FlagToLetter(3), FlagToLetter(0)}),
              ElementsAre('A', 'F', ' ', ' '));
  EXPECT_EQ(LetterToFlag('G'), 0);

  uint32_t word = 3;
  // Positions count from 0 at the highest bit, and 32 wraps round to 0. Clearing 31 turns 3 into
  // 2, and -1 leaves bit 30 set, so the word ends as 0x80000002.
  SetBitMsb(32, word, 1);
  SetBitMsb(31, word, 0);
  SetBitMsb(30, word, -1);
  EXPECT_EQ(word, 0x8000'0002);
  EXPECT_TRUE(TestBitMsb(30, word));
}

}  // namespace
}  // namespace quillforge
