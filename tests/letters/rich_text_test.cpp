/*
 * Checks the rich text written alongside a printed letter, then drives the generator directly to
 * test its font sizes and its size limit. A document goes through Begin, appended text and End; it
 * can be saved only after End and takes text again only after Clear.
 */
#include "engine/letters/rtf_generator.h"
#include "tests/letters/letter_fixture.h"

namespace quillforge::test {
namespace {

using ::testing::EndsWith;

using RichText = LetterTest;

TEST_F(RichText, FollowsTheLetter) {
  // The margin is in twips, 1.25 * 1440 = 1800. Repeated bold writes nothing, braces and
  // backslashes are escaped, and the run of blanks becomes a tab. The broken expression at the end
  // stops the script, yet the document is still closed.
  Print("%LM 1.25\n1 <B>a<B><BI>{b}</I>\\      c\n\nd%NP <U>e %(");
  EXPECT_EQ(tax_return->letter_rich_text().document(),
            R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
            R"({\f1\froman\fcharset0 Roman;}{\f2\fmodern\fcharset0 Courier;}})"
            R"({\*\generator Zarmo;}\viewkind4\uc1\pard\f0\fs22 )"
            "{\\margl1800}1 \\b a\\i \\{b\\}\\i0 \\\\\\tab c\\b0 \\par\r\n\\par\r\n"
            "d\\par\r\n\\b0 \\i0 \\ul0 \\page\r\n\\ul e \\ul0 \\par\r\n}");
}

TEST_F(RichText, IsClosedWithoutAScript) {
  Load();
  EXPECT_THAT(tax_return->letter_rich_text().document(), EndsWith(R"(\fs22 })"));
}

// Sizes are written in half points, so 10.5 becomes 21. The later calls change the font but not
// the size.
TEST(RtfGenerator, KeepsItsSizeWhenGivenOneOutOfRange) {
  cgenrtf rtf;
  rtf.SetFont('r', 10.5);
  rtf.Begin();
  rtf.SetFont('C', 21);
  rtf.SetFont('H', 5);
  EXPECT_THAT(rtf.document(), HasSubstr(R"(\deff1)"));
  EXPECT_THAT(rtf.document(), EndsWith(R"(\f1\fs21 \f2\fs21 \f0\fs21 )"));
}

TEST(RtfGenerator, AFullDocumentCanStillBeClosedAndSaved) {
  const TraceCapture trace;
  const TempFolder folder;
  const std::string path = folder.PathOf("letter.rtf");
  cgenrtf rtf;
  rtf.Begin();
  // Brings the document to 63,990 characters. Ten more are refused whole and nine are accepted,
  // which leaves one place for the closing brace.
  ASSERT_TRUE(rtf.Append(std::string(63'990 - rtf.document().size(), 'x')));
  EXPECT_FALSE(rtf.Append("0123456789"));
  EXPECT_TRUE(rtf.Append("012345678"));
  // An open document is not written, which accounts for the second line of the trace.
  EXPECT_FALSE(rtf.SaveToFile(path));

  EXPECT_TRUE(rtf.End());
  EXPECT_FALSE(rtf.End());
  EXPECT_TRUE(rtf.SaveToFile(path));
  EXPECT_THAT(ReadFile(path), EndsWith("x012345678}"));
  EXPECT_THAT(trace.lines(), ElementsAre("cgenrtf overflow", "cgenrtf disk write"));

  rtf.Clear();
  EXPECT_TRUE(rtf.Bold(true));
  rtf.End();
  EXPECT_FALSE(rtf.Paragraph());
}

}  // namespace
}  // namespace quillforge::test
