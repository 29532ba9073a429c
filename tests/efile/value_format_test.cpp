/*
 * Tests PQ2XmlOut_FormatValue with tables that pair a map item's format and option and a stored
 * text with the XML text expected from them.
 */
#include "efile/mapping/value_format.h"

#include <gmock/gmock.h>

namespace quillforge {
namespace {

// An expected nullopt means that the function gives no value, which differs from giving an empty
// text.
struct Case {
  uint32_t format;
  int32_t option;
  std::string_view text;
  std::optional<std::string> expected;
};

void Check(std::initializer_list<Case> cases) {
  for (const auto& [format, option, text, expected] : cases) {
    EXPECT_EQ(PQ2XmlOut_FormatValue(text, {.format = format, .option = option}), expected)
        << "format " << format << ", option " << option << ": " << text;
  }
}

TEST(ValueFormat, EscapesMarkupAndStoredLetters) {
  // Letters arrive in two code sets, so \x82 and \xE9 both become é. A character reference passes
  // unchanged only if it is complete and names a character that XML allows: 1 is a control code
  // and 55296 a surrogate, so their ampersands are escaped.
  Check({
      {0, 0, "<a b=\"c\">'&", "&#60;a b=&#34;c&#34;&#62;&#39;&#38;"},
      {0, 0, "\x82\xE9\x89\x80\xAE\xFF", "&#233;&#233;&#235;&#199;&#171;&#255;"},
      {0, 0, "\x01\x02\x03\x04\x05\x06\x07\x08\x0B",
       "&#194;&#192;&#202;&#200;&#203;&#206;&#212;&#219;&#217;"},
      {0, 0, "a\x0C\x1F\t\r\nb", "a  \t\r\nb"},
      {0, 0, "&#233;&#xE9;", "&#233;&#xE9;"},
      {0, 0, "R&#D &#12 &#1; &#55296; &#", "R&#38;#D &#38;#12 &#38;#1; &#38;#55296; &#38;#"},
      {0, 4, "046 454-286", "046454286"},
      {0, 21, "A.1 \x82/&#233;", "A1&#233;&#233;"},
      {0, 0, "{OAB}b{CAB}", "&#123;OAB&#125;b&#123;CAB&#125;"},
      {18, 0, "{a}", "&#123;a&#125;"},
  });
  // Only the map's own text may write the marks of a mapping list.
  const MapItem fixed = {.kind = MapItemKind::kFixedText};
  EXPECT_EQ(PQ2XmlOut_FormatValue("{OAB}br/{CAB}&", fixed), "{OAB}br/{CAB}&#38;");
}

TEST(ValueFormat, CutsByCharactersNotByBytes) {
  // A reference counts as one character, and the cut comes before the escaping. Option 9003 means
  // 3 characters, as these options count from 9000.
  Check({
      {18, 0, "\x82&#233;<d", "&#233;&#233;&#60;"},
      {19, 4, "1 2-3 4 5", "1234"},
      {68, 9003, "abcdef", "abc"},
  });
}

TEST(ValueFormat, RoundsAndPrintsNumbers) {
  // Halves round up, so 12.50 gives 13 but -2.5 gives -2. 9007199254740993 is 2^53 + 1, which a
  // double can't hold, so it must not pass through one. Values out of range stop at the limit:
  // -1e30 at the lowest 64-bit number, INT32_MAX at 100 decimals.
  Check({
      {10, 0, "12.50", "13"},
      {10, 0, "-2.5", "-2"},
      {10, 0, "-100", "-100"},
      {10, 0, "-100.00", "-100"},
      {10, 0, "-100.51", "-101"},
      {10, 0, "5000000000.49", "5000000000"},
      {10, 0, "9007199254740993", "9007199254740993"},
      {10, 0, "-1e30", "-9223372036854775808"},
      {73, 0, "TRUE", "1"},
      {10, 0, "none", "0"},
      {15, 0, "-0.5", "-0.5000"},
      {53, 0, "2.26", "2.3"},
      {69, 9002, "3.10", "3.1"},
      {69, 9002, "100.00", "100"},
      {69, 9000, "100", "100"},
      {70, 9003, "1", "1.000"},
      {70, INT32_MIN, "1", "1"},
      {70, INT32_MAX, "1", "1." + std::string(100, '0')},
      {74, 9042, "x", "42"},
  });
}

TEST(ValueFormat, RearrangesDatesPostalCodesAndPhoneNumbers) {
  // Dates are taken apart by position, day first, with no check for digits. A text too short for
  // that comes back as it is, escaped.
  Check({
      {9, 0, "05/03/2024", "20240305"},
      {38, 4, "05.03.2024 noon", "2024-03-05"},
      {60, 23, "05/03/2024", "2024 03 05"},
      {61, 0, "05/03/2024", "24-03-05"},
      {61, 4, "05/03/2024", "240305"},
      {61, 22, "05/03/2024", "24\\03\\05"},
      {62, 0, "05/03/2024", "2024"},
      {62, 0, "2024", "2024"},
      {38, 0, "5/3/<24", "5/3/&#60;24"},
      {9, 0, "<5/03/2024", "202403&#60;5"},
      {16, 0, "H0H 0H0", "H0H0H0"},
      {16, 0, "H0H 0<0", "H0H0&#60;0"},
      {16, 0, "H0H0H0", ""},
      {63, 0, "(514) 555-0100 &2", "5145550100&#38;2"},
  });
}

TEST(ValueFormat, GivesAnEmptyInputNoValueUnlessAsked) {
  // Option 1 asks for a value even from an empty text.
  Check({
      {0, 0, "", std::nullopt},
      {64, 0, " ", std::nullopt},
      {64, 0, "0", "yes"},
      {38, 1, "", "0"},
      {1, 1, "", "false"},
      {1, 0, "NON", "false"},
      {1, 0, " ", "true"},
  });
}

}  // namespace
}  // namespace quillforge
