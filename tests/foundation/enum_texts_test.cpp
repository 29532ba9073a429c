/*
 * Checks how cPrtEnum finds the text of an item by set, item number and language, and how markup
 * inside a text is resolved for the tax year. Each language has its own file, .ZQE for English and
 * .ZQF for French, and one can fail to load while the other still answers. Some files are spelled
 * out byte by byte, which pins the stored layout; others come from the sample writer and cover the
 * versions that it can produce.
 */
#include "foundation/datafiles/enum_texts.h"

#include <gmock/gmock.h>

#include "foundation/datafiles/enum_markup.h"
#include "sample/enum_texts_writer.h"
#include "tests/foundation/data_folder.h"

namespace quillforge {
namespace {

using namespace std::string_literals;
using Status = EnumText::Status;
using OpenResult = cPrtEnum::OpenResult;

constexpr Language kEnglish = Language::kEnglish;
constexpr Language kFrench = Language::kFrench;

// The three offsets in each header must match the lengths of the strings. In version 8 they are
// 0x60 = 96 for the counts, 0x80 = 128 for the items and 0x96 = 150 for the texts. The "s"
// suffixes are needed because a plain literal would end at its first zero byte.
class EnumTextsTest : public test::DataFolderTest {
 protected:
  // Set 1 has one item (its count field is 10001); set 2 reaches past the item table.
  const std::string sets_ = Zeros(8) + "\0\0\x11\x27..\7\0"s + "\0\0\2\0..\0\0"s;

  // Version 8: item 70000 has two characters, one unit of 16 bytes into the texts.
  const std::string tables_ = "....\x08\0\0\0"s + Zeros(28) + "\x60\0\0\0\x80\0\0\0\x96\0\0\0"s +
                              Zeros(48) + "\3\0\1\0...."s + sets_ + "\x70\x11\1\0..\1\0\3"s +
                              Zeros(13);
  // The texts start at 150 and the item points one unit of 16 further, so "ON" lies at 166 and
  // ends the file.
  const std::string literal_ = tables_ + Zeros(16) + "ON";

  // Version 3: item 300 has two characters, one byte into the texts.
  const std::string old_literal_ = "....\3\0\0\0"s + Zeros(28) + "\x60\0\0\0\x7E\0\0\0\x8A\0\0\0"s +
                                   Zeros(48) + "\3\0\1\0.."s + sets_ + "\x2C\1..\1\0\3....."s +
                                   ".QC";
};

TEST_F(EnumTextsTest, ReadsLiteralBytesOfANewAndAnOldVersion) {
  folder_.Write("ZQ1W1_23.ZQE", literal_);
  folder_.Write("ZQ1W1_23.ZQF", old_literal_);
  const cPrtEnum texts(TaxType::kT1, 2023);
  EXPECT_EQ(texts.GetText(1, 70000, kEnglish).text, "ON");
  EXPECT_EQ(texts.GetText(1, 300, kFrench).text, "QC");
  EXPECT_EQ(cPrtEnumSet(texts, 1, kFrench).GetIndexWord(), 7);

  EXPECT_EQ(texts.GetText(1, 300, kEnglish).status, Status::kNoSuchItem);
  EXPECT_EQ(texts.GetText(1, 300, Language{'X'}).status, Status::kNoSuchSet);
  // Set 0 is an entry of zeros, set 2 claims two items where the table has one, and -1 and 3 lie
  // outside the three entries.
  for (const int set : {-1, 0, 2, 3}) {
    EXPECT_EQ(texts.GetText(set, 70000, kEnglish).status, Status::kNoSuchSet) << set;
  }
  EXPECT_EQ(texts.GetText(9995, 1, kEnglish).status, Status::kNoSuchItem);
  EXPECT_THAT(trace_.lines(), testing::ElementsAre("DIAG_INDEX not supported"));
}

TEST_F(EnumTextsTest, ReadsWhatTheWriterWroteInEveryVersion) {
  for (const int version : {3, 4, 5, 7, 8}) {
    SCOPED_TRACE(version);
    sample::EnumTextsWriter(version)
        .AddSet(1, {{1, "Ontario", "Ontario"}})
        .AddSet(4, {{9, "In \x98", "En \x98"}, {0, "none", "aucun"}, {5, "", ""}})
        .Install(folder_.path(), TaxType::kT3, 2031);
    const cPrtEnum texts(TaxType::kT3, 2031);
    EXPECT_EQ(texts.GetText(4, 9, kFrench).text, "En 2031");
    // The limit applies to the resolved text: "In 2031" is cut to five characters, not the stored
    // form with its year mark.
    EXPECT_EQ(texts.GetText(4, 9, kEnglish, 5).text, "In 20");
    EXPECT_EQ(texts.GetText(4, 5, kEnglish).status, Status::kOk);

    const cPrtEnumSet set(texts, 4, kFrench);
    // The starting value is deliberately wrong, to show that GetFirstItem sets the position
    // itself.
    size_t position = 9;
    EXPECT_EQ(set.GetCount(), 3);
    EXPECT_EQ(set.GetFirstItem(position), 9);
    EXPECT_EQ(set.GetNextItem(position), 5);
    EXPECT_EQ(set.GetNextItem(position), 0);
    // Here a limit of 4 yields three characters of "aucun", whereas the limit of 5 given to
    // cPrtEnum above yielded five.
    EXPECT_EQ(set.GetText(0, 4).text, "auc");
  }
  EXPECT_EQ(cPrtEnumSet().GetCount(), 0);
}

TEST_F(EnumTextsTest, ALanguageLoadsWholeOrNotAtAll) {
  // Only the last byte of the English text is gone, so its tables still load and the failure shows
  // up when the text is read.
  folder_.Write("ZQ1W1_23.ZQE", literal_.substr(0, literal_.size() - 1));
  cPrtEnum texts(TaxType::kT1, 2023);
  ForEachDamage("ZQ1W1_23.ZQF", tables_, [&] {
    EXPECT_NE(texts.Open(TaxType::kT1, 2023), OpenResult::kOk);
    EXPECT_EQ(texts.CountMissingFiles(), 1);
    EXPECT_EQ(texts.GetText(1, 70000, kFrench).status, Status::kNoSuchSet);
    EXPECT_EQ(texts.GetText(1, 70000, kEnglish).status, Status::kShortRead);
  });
  // The set entries end at 104 + 3 * 8 = 128. With 127 bytes the last entry is cut; with 128 the
  // entries are whole but no item follows, which gives a different error.
  folder_.Write("ZQ1W1_23.ZQF", tables_.substr(0, 127));
  EXPECT_EQ(texts.Open(TaxType::kT1, 2023), OpenResult::kBadSetIndex);
  folder_.Write("ZQ1W1_23.ZQF", tables_.substr(0, 128));
  EXPECT_EQ(texts.Open(TaxType::kT1, 2023), OpenResult::kBadItemTable);
}

TEST_F(EnumTextsTest, ReportsABadTypeABadYearAndAMissingFile) {
  // Both languages count as missing, but the trace names only the English file. The path also
  // shows that a name is still built after a bad type and year, here with 04 as its year.
  EXPECT_EQ(cPrtEnum(TaxType{5}, 1992).CountMissingFiles(), 2);
  EXPECT_THAT(trace_.lines(),
              testing::ElementsAre("cPrtEnum: Bad Tx [5]\n", "cPrtEnum: Bad year [1992]\n",
                                   "cPrtEnum: Could not open TxENUM file [" +
                                       folder_.PathOf("ZQ1W1_04.ZQE") + "] errno[2][No exist]\n"));
}

TEST(EnumMarkup, ResolvesYearsAndPassages) {
  // A year mark takes an offset, so -1 gives 2022, and a sign without digits vanishes. Text
  // between ~p marks stays and text between ~e marks goes, up to the end if no closing mark
  // follows. A closing mark ahead of its opening one changes nothing. In the last case the cut
  // runs from the second ~e to the last ~/E, which leaves "~ex!".
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"\x98-1 to \x98+10", "2022 to 2033"},
      {"\x98/5", "20235"},
      {"\x98-1/\x98", "2022/2023"},
      {"\x98+x", "2023x"},
      {"x~Pshown~/py ~z~", "xshowny ~z~"},
      {"x~pshown~/p~Ehidden~/ey", "xshowny"},
      {"x~ehidden", "x"},
      {"x~/ey~ez", "x~/ey~ez"},
      {"x~ey~pz", "x~eyz"},
      {"~ex~ey~/ez~/E!", "~ex!"},
  };
  for (const auto& [stored, printed] : kCases) EXPECT_EQ(ResolveEnumMarkup(stored, 2023), printed);
}

}  // namespace
}  // namespace quillforge
