/*
 * Expands short templates with ExpandTemplate and compares the written text, including the control
 * byte 0x1D and the line number behind it. The fixture installs enumeration texts in a temporary
 * data folder and fills a fake return with paragraphs and tokens. Expand makes the calls and
 * leaves the result in last_, so a check of last_.complete speaks of the latest call. The last
 * test passes a null return and works without the fixture.
 */
#include "efile/barcode/template_expansion.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/windows1252.h"
#include "sample/enum_texts_writer.h"
#include "tests/support/fake_barcode_return.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

class TemplateExpansion : public testing::Test {
 protected:
  TemplateExpansion() {
    // Type and year match those that Expand forces into the options.
    sample::EnumTextsWriter()
        .AddSet(6, {{.value = 2, .english = "Province of Quebec", .french = "Province de Quebec"}})
        .AddSet(7, {{.value = 1, .english = "Ontario", .french = "Ontario"},
                    {.value = 3, .english = "Nunavut ", .french = "Nunavut "}})
        .Install(folder_.path(), TaxType::kT2, 2023);
    source_.paragraphs[{12345, 1}] = {"first line", "second line", "third line"};
    source_.paragraphs[{12345, 2}] = {"fourth", "fifth", "sixth", "seventh"};
    // The last letter is the language: the marker DAB reads ABE by default and ABF when the call's
    // language is F.
    source_.tokens["ABE"] = "A token text longer than twenty";
    source_.tokens["ABF"] = "Un texte de jeton plus long que vingt";
  }

  std::string Expand(std::string_view text, ExpansionOptions options = {}, size_t capacity = 4000) {
    // Year and type set by a test are overwritten here. The buffer holds exactly capacity bytes,
    // so a small capacity plays a full output, and the final resize cuts off the unused zeros.
    options.tax_year = 2023;
    options.tax_type = TaxType::kT2;
    std::string output(capacity, '\0');
    last_ = ExpandTemplate(&source_, options, text, output);
    output.resize(last_.written);
    return output;
  }

  test::TempFolder folder_;
  // Reads folder_.path() while it is being initialized, so folder_ has to stay declared above it.
  test::ScopedSettings settings_{{.data_folder = folder_.path()}};
  test::FakeBarcodeReturn source_;
  Expansion last_;
};

TEST_F(TemplateExpansion, ParagraphLinesAreNumberedAcrossRecordsOfOneCode) {
  EXPECT_EQ(Expand("9006<~E12345,1,80\n9006<~E12345,2,80\n0100"),
            "9006first line\x1D"
            "1\n9006second line\x1D"
            "2\n9006third line\x1D"
            "3\n"
            "9006fourth\x1D"
            "4\n9006fifth\x1D"
            "5\n9006sixth\x1D"
            "6\n0100");
  EXPECT_TRUE(last_.complete);

  // Another code starts again at 1, and 9250 has room for ten lines.
  source_.paragraphs[{20000, 1}] = std::vector<std::string>(12, "x");
  const std::string lines = Expand("9006<~E12345,1,80\n9250<~E20000,1,80\n");
  EXPECT_NE(lines.find("9250x\x1D"
                       "1\n"),
            lines.npos);
  EXPECT_NE(lines.find("9250x\x1D"
                       "10\n"),
            lines.npos);
  EXPECT_EQ(lines.find("\x1D"
                       "11"),
            lines.npos);
}

TEST_F(TemplateExpansion, ParagraphLinesHoldOnlyWhatTheScannerTakes) {
  // Tab, 0x80 and 0x01 each turn into a blank and 0xB7 into a hyphen, while accented letters stay.
  // The empty second line still yields a numbered line holding one blank.
  source_.paragraphs[{12345, 1}] = {"tab\there \xB7 dot", "",
                                    std::string("Ça «coûte» 5$ {x}~"_cp1252), "\x80\x01"};
  EXPECT_EQ(Expand("1234<~E12345,1,80\n"),
            "1234tab here - dot\x1D"
            "1\n1234 \x1D"
            "2\n1234" +
                std::string("Ça «coûte» 5$ {x}~"_cp1252) +
                "\x1D"
                "3\n1234  \x1D"
                "4\n");

  source_.paragraphs[{12345, 1}] = {std::string(1100, 'a')};
  // The limit of 1023 characters counts the text alone, not the code in front of it.
  EXPECT_EQ(Expand("1234<~E12345,1,80\n"), "1234" + std::string(1023, 'a') +
                                               "\x1D"
                                               "1\n");
}

TEST_F(TemplateExpansion, RecordsWithoutLinesLeaveNothingOfTheirLine) {
  source_.paragraphs[{12000, 1}] = {"kept only on request"};
  // The whole line goes, with its code, the trailing " rest" and one line feed, so A and B end up
  // on neighbouring lines.
  EXPECT_EQ(Expand("A\n0001<~E12000,1,50 rest\nB"), "A\nB");
  EXPECT_EQ(Expand("A\n0001<~E12000,1,50\nB", {.keep_0001 = true}),
            "A\n0001kept only on request\x1D"
            "1\nB");
  EXPECT_EQ(Expand("A\n9006<~E12999,1,50\nB"), "A\nB");
  // A short code after a line feed, and a marker with no code in front of it.
  EXPECT_EQ(Expand("A\n123<~E12999,1,50\nB"), "A\nB");
  EXPECT_EQ(Expand("<~E12345,1,80\nB"),
            "first line\x1D"
            "1\nsecond line\x1D"
            "2\nthird line\x1D"
            "3\nB");
}

TEST_F(TemplateExpansion, EnumerationTexts) {
  EXPECT_EQ(Expand("[<~E7,1,20>]"), "[Ontario]");
  EXPECT_EQ(Expand("[<~E7,1,3>]"), "[Ont]");
  // Code 1030 gives the text of set 6 from two characters past its first blank: in "Province of
  // Quebec" the blank is at index 8, so the result starts at index 10.
  EXPECT_EQ(Expand("[<~E1030,2,20>]"), "[f Quebec]");
  EXPECT_EQ(Expand("[<~e1030,2,20>]", {.language = 'F'}), "[e Quebec]");
  // The first blank is the last character.
  EXPECT_EQ(Expand("[<~E1031,3,20>]"), "[]");
  EXPECT_EQ(Expand("[<~E7,0,20>] rest"), "[] rest");
  EXPECT_EQ(Expand("[<~E7,9,20>]"), "[]");
  // Once a digit follows <~E the unfinished marker is swallowed; without one it is copied as plain
  // text.
  EXPECT_EQ(Expand("[<~E7"), "[");
  EXPECT_EQ(Expand("[<~E"), "[<~E");
}

TEST_F(TemplateExpansion, TokenTextsInTheCallsLanguage) {
  // Twenty characters include the blank after "longer".
  EXPECT_EQ(Expand("<~DAB/20>!"), "A token text longer !");
  EXPECT_EQ(Expand("<~dAB/20>!", {.language = 'F'}), "Un texte de jeton pl!");
  EXPECT_EQ(Expand("<~DAB/0>!"), "!");
  EXPECT_EQ(Expand("<~DZZ/20>!"), "!");
  EXPECT_EQ(Expand("<~DAB-20>!"), "<~DAB-20>!");
  EXPECT_EQ(Expand("<~DAB/"), "<~DAB/");
  // A token between two records of one code makes the second start again at 1.
  const std::string records = Expand("9006<~E12345,1,80\n<~DAB/1>9006<~E12345,2,80\n");
  EXPECT_NE(records.find("3\nA9006fourth\x1D"
                         "1\n"),
            records.npos)
      << records;
}

TEST_F(TemplateExpansion, StopsWhenTheOutputIsFull) {
  // Plain characters stop three bytes before the end, 7 of 10 here, whereas an enumeration text
  // may fill the buffer to its last byte.
  EXPECT_EQ(Expand("0123456789ABCDEF", {}, 10), "0123456");
  EXPECT_FALSE(last_.complete);
  EXPECT_EQ(Expand("012345<~E7,1,20>", {}, 10), "012345Onta");
  EXPECT_FALSE(last_.complete);
  EXPECT_EQ(Expand("0123", {}, 2), "");
  EXPECT_EQ(Expand("0123", {}, 7), "0123");
  EXPECT_TRUE(last_.complete);

  // A record code that did not fit whole is taken back only as far as it was written.
  const std::string cut = Expand("9006<~E12345,1,80\n", {}, 20);
  EXPECT_EQ(cut,
            "9006first line\x1D"
            "1\n");
}

TEST(TemplateExpansionWithoutReturn, CopiesAndDropsTheMarkers) {
  std::string output(100, '\0');
  const Expansion expanded =
      ExpandTemplate(nullptr, {.tax_year = 2023}, "9006<~E12345,1,80\nT<~DAB/5>.", output);
  EXPECT_EQ(output.substr(0, expanded.written), "T.");
}

}  // namespace
}  // namespace quillforge
