/*
 * Runs letter scripts over a fixed set of values and compares the text of the first page, or the
 * trace when a script fails. Most tests are tables of script and text that go through ExpectTexts,
 * which prints each script into a new return. The last tests run the stack machine on its own,
 * with programs built by hand.
 */
#include <random>

#include "engine/letters/stack_machine.h"
#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "tests/letters/letter_fixture.h"

namespace quillforge::test {
namespace {

class Script : public LetterTest {
 protected:
  // The amounts in cents are grouped at the cents, so 25'50 is 25.50. Number 99 is left out on
  // purpose for the scripts that ask for a missing value.
  Script() {
    values.Cents(1001, 100'00)
        .Cents(1002, 25'50)
        .Cents(1003, -50'000'000'00)
        .Dollars(1, 1500)
        .Number(RecordCode::kDollars64, 2, 500)
        .Integer(3, 2024)
        .Integer(4, 100'000)
        .Text(5, "12.5 %NP")
        .Paragraph(6, 7, 1)
        .CheckMark(7);
  }

  void ExpectTexts(const std::vector<std::pair<std::string_view, std::string_view>>& cases) {
    for (const auto& [script, text] : cases) {
      Print(script);
      EXPECT_EQ(Text(), text) << script;
    }
  }
};

// Outside an expression a value keeps its own form, so 2024 has no separator; an expression always
// gives two decimals. The text 5 counts as 12.5 in a sum, and the %NP inside it is printed, not
// obeyed. A missing value or an unknown word leaves no double blank.
TEST_F(Script, InsertsEachKindOfValueInItsOwnUnit) {
  ExpectTexts({
      {"%1001 %1003", "100.00 -50,000,000.00"},
      {"%1 %2 %( %1 + %2 )", "1,500 500 2,000.00"},
      {"%3 %4 %( %3 + 1 )", "2024 100000 2,025.00"},
      {"%5 %( %5 * 2 )", "12.5 %NP 25.00"},
      {"[%6] [%7]", "[] [X]"},
      {"a %99   b %IFX c", "a b c"},
  });
}

// Comparisons give 1 or 0. Amounts half a cent apart count as equal, so 1 != 1.005 is 0. %AND
// binds tighter than %OR: read from left to right, 1 %OR 1 %AND 0 would be 0. A product too large
// to show is held at a fixed limit, and a tiny negative result loses its sign.
TEST_F(Script, Computes) {
  ExpectTexts({
      {"Total: %( %1001 + %1002 ).", "Total: 125.50."},
      {"%(1+2*3) %((1+2)*3) %(10-4-3) %(8/4/2)", "7.00 9.00 3.00 1.00"},
      {"%(-2+5) %(+.5) %(%99)", "3.00 0.50 0.00"},
      {"%(2/3) %(-2/3) %(0.125) %(-0.004)", "0.67 -0.67 0.13 0.00"},
      {"%(1<2)%(2<2) %(2<=2)%(3<=2)", "1.000.00 1.000.00"},
      {"%(3>2)%(2>2) %(2>=2)%(1>=2)", "1.000.00 1.000.00"},
      {"%(1<>2)%(1!=1.005) %(1 %or 0)%(1 %and 0)", "1.000.00 1.000.00"},
      {"%(1 %OR 1 %AND 0)", "1.00"},
      {"%(99999999999999*99999999999999)", "90,000,000,000,000,000.00"},
  });
}

// Unlike the faults below, this does not stop the letter: the trace reports it and a conspicuous
// amount is printed.
TEST_F(Script, DivisionByZeroIsPlainToSee) {
  const TraceCapture trace;
  Print("%( 1 / 0 )");
  EXPECT_THAT(trace.lines(), Contains("\n************ Divide by zero error********\n\n"));
  EXPECT_EQ(Text(), "99,999,999,999.00");
}

// A passage that is not chosen is only searched for its end. Inner conditions are skipped with
// their own %ELSE, and page breaks, overlong names or broken expressions in it do nothing.
TEST_F(Script, ChoosesPassages) {
  ExpectTexts({
      {"%IF( %1001 = 100.005 )yes%ELSE no%ENDIF", "yes"},
      {"%if( %1001 = 100.02 )yes%else no%endif!", "no!"},
      {"a %IF(0)b %IF(1)c %ELSE d %ENDIF e %ELSE f %ENDIF g", "a  f  g"},
      {"a %IF(1)b%IF(0)c%ELSE d%ENDIF%ELSE e%IF(1)f%ELSE g%ENDIF%ENDIF.", "a b d."},
      {"a\n%IF(1)\n%IF(0)\nb\n%ELSE\nc\n%ENDIF\n%ENDIF\nd\n", "a c d"},
      {"a\n%IF(1)%IF(1) b%ENDIF%ENDIF", "a b"},
      {"%IF(0) %NP %overlong %( %ENDIF a b", "a b"},
      {"a %IF(0) never closed", "a "},
  });
}

// A single line end becomes a blank, while an empty line or an indented one starts a new line.
// Tags that aren't known stay in the text.
TEST_F(Script, JoinsLinesIntoParagraphs) {
  ExpectTexts({
      {"a\r\nb\nc\rd", "a b c d"},
      {"a\n  %* remark\nb", "a b"},
      {"a\n\nb\n\n\nc", "a|b||c"},
      {"\na", "a"},
      {"\n\na", "|a"},
      {"a\n b\n c", "a|b|c"},
      {"a,%NL b %NL%NL%NL c", "a,|b||c"},
      {"a\n%FR\nb and %FR c", "a|b and  c"},
      {"a\n%PL 11\nb%JC%JL%BS.", "a|b."},
      {"a\n\n%RM\nb\n%LM\nc", "a||b|c"},
      {"1 < 2 <b>and</B> <x> <", "1 < 2 and <x> <"},
  });
}

// Text before the %*ansi line is converted from the OEM character map, and text after it is taken
// as it is.
TEST_F(Script, IsInTheStoredMapUpToItsMark) {
  Print(ConvertANSI2OEM("é\n"_cp1252) + std::string("%*ansi\néÿ."_cp1252));
  EXPECT_EQ(Text(), "é éÿ."_cp1252);
}

TEST_F(Script, IsChosenByLanguageAndYear) {
  Load();
  EXPECT_EQ(PageCount(), 1);
  EXPECT_EQ(Text(), "");

  Install("English");
  language = Language::kFrench;
  Install("2023 %( %1 )");
  Install("2025", 2025);
  // There is no script for 2024, so the one of 2023 is used, and the English one is passed over.
  Load(2024);
  EXPECT_EQ(Text(), "2023 1 500,00");
  Load(2025);
  EXPECT_EQ(Text(), "2025");
}

// A fault ends the letter where it stands: the rest of its line, the page break and the next
// paragraph are all missing. The 100,000 parentheses must end in the same error as a sum that is
// merely too long, without exhausting the program's own stack.
TEST_F(Script, StopsAtAnErrorAndKeepsTheTextBeforeIt) {
  const struct {
    std::string fault;
    std::string_view message;
  } kCases[] = {
      {"%IF 1)yes%ENDIF", "Left parenthesis missing"},
      {"%(1<2<3)", "factor cannot be followed"},
      {"%((1<2<3)", "Right parenthesis missing"},
      {"%IF(1+)yes%ENDIF", "cannot begin with this symbol"},
      {"%(1\n+2)", "factor cannot be followed"},
      {"%(123456789012345)", "number is too large"},
      {"%(%1234567)", "name is too long"},
      {"%(1.2.3)", "Error number 31"},
      {"%(1!2)", "Error number 33"},
      {"%(-)", "Error number 69"},
      {"%(1" + Repeat("+1", 15) + ")", "Error number 99"},
      {"%" + Repeat("(", 100'000), "Error number 99"},
  };
  for (const auto& [fault, message] : kCases) {
    const TraceCapture trace;
    Print("First.\n\nIt is $" + fault + " today.%NP\nNever.\n");
    EXPECT_EQ(Text(), "First.|It is $") << message;
    EXPECT_EQ(PageCount(), 1);
    EXPECT_THAT(trace.lines(), Contains(HasSubstr(std::string(message))));
  }
}

TEST_F(Script, ReportsWhereAnErrorIsInTheLanguageOfTheCall) {
  const TraceCapture trace;
  g_cLanguage = Language::kFrench;
  Print("%* remark\na %(1 +\nb");
  EXPECT_THAT(trace.lines(), Contains(HasSubstr("ZQ1WLET.23E, ligne 2, colonne 8")));
  EXPECT_THAT(trace.lines(), Contains("a %(1 +"));
  EXPECT_THAT(trace.lines(), Contains("\xA4Une expression ne peut commencer par ce symbole"));
}

TEST_F(Script, NoJumbleOfSymbolsHarmsTheNextForm) {
  const auto pieces = Split(
      "%IF(|%(|(|)|%ELSE|%ENDIF|%1|%|!|<|<B>|=|-|*|%AND|.|1|99999999999|%TM |%BM |%LM |%RM |%CP |"
      "%NL|%NP| |\n|word|~Z",
      "|");
  // The seed is fixed, and the standard defines this generator's numbers, so every run tries the
  // same scripts. The real check is in Load, which requires F01 to be the last page.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    std::string script;
    for (int i = 0; i < 40; ++i) script += pieces[random() % pieces.size()];
    ASSERT_NO_FATAL_FAILURE(Print(script)) << script;
  }
}

// The result is the value on top of the stack. A missing operand or an empty program gives no
// result, and so does a 29th value, since the stack holds 28.
TEST(StackMachine, NeverLeavesItsProgramOrItsStack) {
  using enum Operation;
  using Program = std::vector<Instruction>;
  EXPECT_EQ(Interpret(Program{{kLiteral, -3}, {kIsNotZero}}), 1);
  EXPECT_EQ(Interpret(Program{{kLiteral, 2}, {kReturn}, {kNegate}}), 2);
  EXPECT_EQ(Interpret(Program{}), std::nullopt);
  EXPECT_EQ(Interpret(Program{{kLiteral, 2}, {kAdd}}), std::nullopt);
  EXPECT_EQ(Interpret(Program(28, {kLiteral, 2})), 2);
  EXPECT_EQ(Interpret(Program(29, {kLiteral, 2})), std::nullopt);
}

// The trace names the position, 1, and the operation, 7; the 2 stays on the stack and is negated.
TEST(StackMachine, ReportsAnUnknownOperationAndSkipsIt) {
  const TraceCapture trace;
  const Instruction program[] = {{Operation::kLiteral, 2}, {Operation{7}}, {Operation::kNegate}};
  EXPECT_EQ(Interpret(program), -2);
  EXPECT_THAT(trace.lines(), ElementsAre("Bad value of is =1 i.a = 7 in interpret\n"));
}

}  // namespace
}  // namespace quillforge::test
