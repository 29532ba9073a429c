/*
 * Writes pages to the temporary forms file, in memory or on disk, and checks what is stored,
 * refused or left out. The form and the draft belong to the fixture and carry state from one write
 * to the next: the form holds the current row and page number, the draft the entry that tells
 * where the page was stored. Tests read a page back by seeking to that entry's offset. Row macros
 * are checked apart, on plain strings.
 */
#include "engine/layout/temp_forms_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/page_compression.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"
#include "tests/support/small_disk.h"

namespace quillforge::test {
namespace {

using Result = CTaxRetTemp::Result;

class TempFormsFileTest : public ::testing::Test {
 protected:
  // Writes full rows of 'x', so a stored page can be compared with a run of one character. Without
  // a flush the rows only collect on the open page.
  Result WriteRows(CTaxRetTemp& file, Flush flush, int rows) {
    const CharacterGrid grid(rows, std::string(static_cast<size_t>(rows) * kGridColumns, 'x'));
    return file.WriteRowsToDisk(flush, grid, SectionType::kFullPage, form, draft);
  }

  FormState form = {.desc = {.grid_columns = kGridColumns}};
  PageDraft draft;
};

TEST_F(TempFormsFileTest, OnDiskAPageIsCompressedAndTheFileHasNoName) {
  const TempFolder folder;
  // Has to be set before the file is made, so that the folder examined next is the one the file
  // would appear in.
  const ScopedVariable temporary_folder("TMPDIR", folder.path());
  CTaxRetTemp file(TaxType::kT1, 2023, /*on_disk=*/true);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  // The rows fill the page without storing it; the flush in the next call does that.
  EXPECT_EQ(WriteRows(file, Flush::kNo, 70), Result::kNothingStored);
  EXPECT_EQ(form.row, kGridRows);
  ASSERT_EQ(WriteRows(file, Flush::kYes, 1), Result::kPageStored);
  ASSERT_TRUE(file.IsCompressed() && file.Seek(draft.entry.data.offset));
  // A whole page of one character shrinks to fewer than 100 bytes, which shows that the stored
  // form really is the compressed one.
  EXPECT_LT(draft.entry.data.length, 100U);
  EXPECT_EQ(RleDecompress(file.Read(draft.entry.data.length).value(), kGridPageSize),
            Bytes(kGridPageSize, 'x'));
  // The read above ended at the end of the file, so nothing was stored behind the page.
  EXPECT_FALSE(file.Read(1));
}

TEST_F(TempFormsFileTest, OnAFullDiskAPageIsRefused) {
  if (const auto& why = WhyNoSmallDisk()) GTEST_SKIP() << *why;
  const auto stored = OnSmallDisk<Result>(size_t{64} << 10, [&](const std::string& disk) {
    const ScopedVariable temporary_folder("TMPDIR", disk);
    // The file is made while the disk still has room, so that the full disk is met when the page
    // is written.
    CTaxRetTemp file(TaxType::kT1, 2023, /*on_disk=*/true);
    // This result differs from the expected one, so a disk that could not be filled fails the test
    // instead of passing it.
    if (!FillDisk(disk)) return Result::kNothingStored;
    return WriteRows(file, Flush::kYes, 1);
  });
  EXPECT_EQ(stored, Result::kFailed);
}

TEST_F(TempFormsFileTest, RefusesWhatItCannotStore) {
  const TraceCapture trace;
  CTaxRetTemp file(TaxType::kT1, 2023, /*on_disk=*/false);
  // The form keeps its default protocol here, which is not XML, so phrases are refused with a
  // trace.
  EXPECT_EQ(file.WriteXMLWiglPhraseToDisk(Flush::kYes, "~Z", form, draft), Result::kFailed);
  EXPECT_THAT(trace.lines(), ::testing::ElementsAre("WriteXMLWiglPhraseToDisk - but not XML"));
  file.Close();
  EXPECT_EQ(WriteRows(file, Flush::kYes, 1), Result::kFailed);
  // A refused page must not advance the page number.
  EXPECT_EQ(form.page_in_form, 0);
}

// With 93 columns and 3 strips each strip is 31 wide, so a table line in strip 2 starts at column
// 62. A page head ignores the strip and is cut at 93. For the T2 return of 1999 the row keeps its
// full width whatever the form says.
TEST_F(TempFormsFileTest, RowsFillTheirColumnOfTheForm) {
  const struct {
    TaxType tax_type;
    int tax_year;
    SectionType section;
    std::string row;
  } cases[] = {
      {TaxType::kT1, 2023, SectionType::kTableLine, std::string(62, ' ') + std::string(31, 'x')},
      {TaxType::kT1, 2023, SectionType::kPageHead, std::string(93, 'x')},
      {TaxType::kT2, 1999, SectionType::kPageHead, std::string(kGridColumns, 'x')},
  };
  for (const auto& c : cases) {
    // Each case starts from a new form, because writing changes it.
    form = {.desc = {.grid_columns = 93, .table_columns = 3}, .table = {.strip = 2}};
    CTaxRetTemp file(c.tax_type, c.tax_year, /*on_disk=*/false);
    const CharacterGrid rows(1, std::string(kGridColumns, 'x'));
    ASSERT_EQ(file.WriteRowsToDisk(Flush::kYes, rows, c.section, form, draft), Result::kPageStored);
    ASSERT_TRUE(file.Seek(draft.entry.data.offset));
    const Bytes page = file.Read(kGridPageSize).value();
    EXPECT_EQ(std::string(page.begin(), page.begin() + kGridColumns),
              c.row + std::string(kGridColumns - c.row.size(), ' '))
        << c.tax_year << " " << static_cast<int>(c.section);
  }
}

// Even a flush stores nothing when the page has no phrases, and the page number stays.
TEST_F(TempFormsFileTest, AnEmptyPhrasePageIsNotStored) {
  form.desc.protocol = Protocol::kXml;
  CTaxRetTemp file(TaxType::kT1, 2023, /*on_disk=*/false);
  EXPECT_EQ(file.WriteXMLWiglPhraseToDisk(Flush::kYes, "", form, draft), Result::kNothingStored);
  EXPECT_EQ(form.page_in_form, 0);
}

// A macro is a mark and one character, and its text overwrites what follows, so the row keeps its
// length: page 99, counted from 0, gives "100" and takes one dot with it. Macro 2 shows the
// table's number on the first line only. For 9, which has no meaning, the mark turns into a blank
// and the digit stays.
TEST(RowMacrosTest, AreReplacedInPlace) {
  const FormState first = {.page_in_form = 2, .table = {.number = 7, .active = 1}};
  const FormState later = {.page_in_form = 99,
                           .table = {.number = 7, .active = 1, .line = 11, .closing = true}};
  const struct {
    const FormState& form;
    char macro;
    std::string expanded;
  } cases[] = {
      {first, '0', "3 ........"},    {later, '0', "100......."},    {later, '1', "12........"},
      {first, '2', "[ 007 ]..."},    {later, '2', "  ........"},    {first, '3', "  ........"},
      {later, '3', "\xE7 ........"}, {first, '4', "3\xE0........"}, {first, '5', "[ 007 ]\xAD@."},
      {first, '6', "3\xE1........"}, {first, '9', " 9........"},
  };
  for (const auto& c : cases) {
    std::string row = std::string{'\x15', c.macro} + "........";
    CTaxRetTemp::ExpandRowMacros(row, c.form);
    EXPECT_EQ(row, c.expanded) << c.macro;
  }

  // At the end of a row the text is cut off: three characters stay three.
  std::string end = {'\x15', '2', '.'};
  CTaxRetTemp::ExpandRowMacros(end, first);
  EXPECT_EQ(end, "[ 0");
}

}  // namespace
}  // namespace quillforge::test
