/*
 * Checks the federal and template symbols of TaxBarcode by scanning the pictures that it makes.
 * Helpers build a buffer of fields, UseFields hands it over, Output makes one segment in memory,
 * and Scanned reads it back. Fields once loaded stay in force for the same client, so tests that
 * replace them after a successful output call ClearData first. Segments of a sequence must be
 * asked for in order, starting from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "efile/barcode/tax_barcode.h"
#include "foundation/diagnostics.h"
#include "tests/support/fake_barcode_return.h"
#include "tests/support/files.h"
#include "tests/support/scanner.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;
using enum eTaxBCCat_t;
using test::ScannedSymbol;

constexpr ClientKey kKey = {.client = 7};
constexpr Rect kArea = {0, 0, 921, 450};

// The blocks of categories 0, 3, 4 and 10, behind the header and their offsets; an empty block is
// absent.
Bytes FederalFields(const std::array<std::string, 4>& blocks, std::string_view trailer = "") {
  Bytes fields(100, ' ');
  // Offsets count from the start of the table, at byte 100, and the four entries of two bytes fill
  // its first 8. Blocks of 4 bytes each therefore start at 8, 12, 16 and 20.
  int offset = 8;
  for (const std::string& block : blocks) {
    // An empty block is written as 0 and takes no room, so the next block starts where it would
    // have.
    const int start = block.empty() ? 0 : offset;
    // The low byte comes first: 1708, the place behind a first block of 1700 bytes, is 0x06AC and
    // is stored as AC 06.
    fields.push_back(start & 0xFF);
    fields.push_back(start >> 8 & 0xFF);
    offset += static_cast<int>(block.size());
  }
  for (const std::string& block : blocks) fields.insert(fields.end(), block.begin(), block.end());
  fields.insert(fields.end(), trailer.begin(), trailer.end());
  return fields;
}

Bytes TemplateFields(std::string_view template_text) {
  // These four bytes mark the buffer as a template, which has no header or offset table.
  Bytes fields = {'T', 'M', 'P', 'L'};
  fields.insert(fields.end(), template_text.begin(), template_text.end());
  return fields;
}

std::string Digits(size_t size) {
  std::string digits;
  // Steps of 7 modulo 10 run through 0741852963 and repeat, so neighbouring digits differ and a
  // lost or swapped one shows up in a comparison.
  for (size_t i = 0; i < size; ++i) digits += static_cast<char>('0' + i * 7 % 10);
  return digits;
}

// The text of a file id that the scanner gives as three digits for each codeword.
std::string IdText(std::string_view digits) {
  std::string text;
  // Takes three digits at a time as one character's code: 079 082 086 065 078 055 reads "ORVAN7".
  // An incomplete group at the end is left out.
  for (size_t i = 0; i + 3 <= digits.size(); i += 3) {
    text += static_cast<char>(std::stoi(std::string(digits.substr(i, 3))));
  }
  return text;
}

class FederalSymbols : public testing::Test {
 protected:
  FederalSymbols() { barcode_.Reset(TaxType::kT2, 2023); }

  eTaxBCErr_t Output(eTaxBCCat_t category, int segment, const ClientKey& key = kKey) {
    // Clears the last picture first, so that a failed output cannot pass by scanning an older
    // symbol.
    picture_.reset();
    return barcode_.OutputBC({.picture = &picture_, .area = kArea}, key, category, segment);
  }

  ScannedSymbol Scanned() const {
    // Failures come back as text in the data, so a comparison reports what went wrong instead of
    // reading an absent picture.
    if (!picture_) return {.data = "no picture"};
    return test::GreyPicture::OfBitmapFile(MemoryImage::FindFile(picture_->name()))
        .Scan()
        .value_or(ScannedSymbol{.data = "unreadable"});
  }

  // Every segment of a category, while each answers that more follow.
  std::vector<ScannedSymbol> AllSegments(eTaxBCCat_t category) {
    std::vector<ScannedSymbol> segments;
    for (int segment = 0;; ++segment) {
      const eTaxBCErr_t result = Output(category, segment);
      if (result != TaxBC_OK && result != TaxBC_OK_Needs_Cont) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // added and the segments scanned so far are returned. This also ends the loop on an
        // unexpected answer.
        ADD_FAILURE() << "segment " << segment << " answers " << static_cast<int>(result);
        return segments;
      }
      segments.push_back(Scanned());
      if (result == TaxBC_OK) return segments;
    }
  }

  void UseFields(Bytes fields) {
    // Moved into the fixture before being handed over, so the buffer outlives this call.
    fields_ = std::move(fields);
    barcode_.SetFieldsBuffer(fields_);
  }

  // The order of the members matters: the settings need the folder's path, and the barcode needs
  // the return, so each is built after what it uses.
  test::TempFolder folder_;
  test::ScopedSettings settings_{{.year = 2023, .data_folder = folder_.path()}};
  test::FakeBarcodeReturn return_;
  TaxBarcode barcode_{return_};
  std::optional<MemoryImage> picture_;
  Bytes fields_;
};

TEST_F(FederalSymbols, EachBlockIsOnePlainSymbol) {
  const std::string block0 = Digits(1700);
  // Block 4 is empty. The line break behind "10D" stands for bytes that follow the data.
  UseFields(FederalFields({block0, "3333", "", "10D"}, "\r\n"));
  EXPECT_EQ(Output(kFederal0, 0), TaxBC_OK);
  const ScannedSymbol symbol = Scanned();
  EXPECT_EQ(symbol.data, block0);
  EXPECT_EQ(symbol.error_level, "4");
  // A segment index of -1 means that the symbol belongs to no sequence.
  EXPECT_EQ(symbol.segment_index, -1);
  EXPECT_EQ(Output(kFederal3, 0), TaxBC_OK);
  EXPECT_EQ(Scanned().data, "3333");
  // The data ends in "D", and what follows it is not data.
  EXPECT_EQ(Output(kFederal10, 0), TaxBC_OK);
  EXPECT_EQ(Scanned().data, "10D");
  EXPECT_EQ(barcode_.CountSegments(kFederal0, kKey), 1);

  // A block that fits one symbol has no second.
  EXPECT_EQ(Output(kFederal0, 1), TaxBC_Other_Error);
  EXPECT_EQ(Output(kFederal4, 0), TaxBC_No_Data);
  for (const int empty : {5, 6, 7, 8}) {
    EXPECT_EQ(Output(static_cast<eTaxBCCat_t>(empty), 0), TaxBC_No_Data);
  }
  for (const eTaxBCCat_t other : {kTP1, kCO17}) EXPECT_EQ(Output(other, 0), TaxBC_Not_Loaded);
  for (const int outside : {-1, 11}) {
    EXPECT_EQ(Output(static_cast<eTaxBCCat_t>(outside), 0), TaxBC_Other_Error);
  }
}

// Up to two bytes are taken off the end until a "D" is last. "4567" becomes "45", "4567x" becomes
// "456" and "4567xy" becomes "4567", while "4567Dx" loses one byte and stops at the "D".
TEST_F(FederalSymbols, TheEndOfTheDataLosesUpToTwoBytesThatAreNotD) {
  for (const auto& [trailer, data] :
       {std::pair{"", "45"}, {"x", "456"}, {"xy", "4567"}, {"Dx", "4567D"}}) {
    // The client stays the same, so without this the fields of the previous round would be used
    // again.
    barcode_.ClearData();
    UseFields(FederalFields({"", "", "", "4567"}, trailer));
    EXPECT_EQ(Output(kFederal10, 0), TaxBC_OK);
    EXPECT_EQ(Scanned().data, data) << trailer;
  }
}

TEST_F(FederalSymbols, LimitsOfTheCategories) {
  // The closing "D" keeps the end of the data from being shortened, which would bring block 4
  // below the 1708 digits under test.
  UseFields(FederalFields({Digits(1800), "", Digits(1708), ""}, "D"));
  EXPECT_EQ(Output(kFederal0, 0), TaxBC_Rec_Too_Long);
  EXPECT_EQ(Output(kFederal4, 0), TaxBC_Rec_Too_Long);

  // Letters take more room than digits: block 0 runs into a second segment, block 4 may not.
  barcode_.ClearData();
  const std::string letters(1700, 'A');
  UseFields(FederalFields({letters, "", letters, ""}));
  EXPECT_EQ(Output(kFederal4, 0), TaxBC_Other_Error);
  const std::vector<ScannedSymbol> segments = AllSegments(kFederal0);
  ASSERT_EQ(segments.size(), 2u);
  // Nothing is missing from the joined text, because block 0 is not the last block and so is not
  // cut at its end.
  EXPECT_EQ(segments[0].data + segments[1].data, letters);
  EXPECT_EQ(IdText(segments[1].file_id), "ORVAN7");
}

TEST_F(FederalSymbols, WithoutUsableFieldsThereIsNoSymbol) {
  EXPECT_EQ(Output(kFederal0, 0), TaxBC_Not_Loaded);
  EXPECT_EQ(Output(kTemplate, 0), TaxBC_No_Data);

  // One byte short of the 100 of the header and the 8 of the offset table.
  UseFields(Bytes(107, ' '));
  EXPECT_EQ(Output(kFederal0, 0), TaxBC_No_Data);

  // Offsets into the offset table, beyond the data, or out of their order.
  const auto with_offsets = [](std::array<int16_t, 4> offsets) {
    Bytes fields = FederalFields({"1111", "2222", "3333", "4444"});
    for (size_t i = 0; i < offsets.size(); ++i) {
      // Overwrites the table in place, low byte first. The four blocks end at 8 + 16 = 24 from its
      // start, so an offset of 25 already lies beyond the data.
      fields[100 + 2 * i] = offsets[i] & 0xFF;
      fields[101 + 2 * i] = offsets[i] >> 8 & 0xFF;
    }
    return fields;
  };
  for (const auto& offsets : {std::array<int16_t, 4>{2, 12, 16, 20},
                              {8, 12, 16, 500},
                              {8, 16, 12, 20},
                              {-8, 12, 16, 20},
                              {8, 12, 16, 25}}) {
    barcode_.ClearData();
    UseFields(with_offsets(offsets));
    // Block 3 is asked for although its own offset is a good 12 in four of the five cases: one bad
    // offset makes the whole buffer unusable.
    EXPECT_EQ(Output(kFederal3, 0), TaxBC_Not_Loaded);
  }
}

// Fields are read once for a client. The second output still gives "111D" for client 7 although
// the buffer has changed, and the new client 8 makes the new bytes load.
TEST_F(FederalSymbols, AnotherClientReloadsTheFields) {
  UseFields(FederalFields({"111D", "", "", ""}));
  EXPECT_EQ(Output(kFederal0, 0), TaxBC_OK);
  UseFields(FederalFields({"222D", "", "", ""}));
  EXPECT_EQ(Output(kFederal0, 0), TaxBC_OK);
  EXPECT_EQ(Scanned().data, "111D");
  EXPECT_EQ(Output(kFederal0, 0, {.client = 8}), TaxBC_OK);
  EXPECT_EQ(Scanned().data, "222D");
}

TEST_F(FederalSymbols, ALongTemplateIsASequenceWithOneFileIdAndItsCount) {
  const std::string data = Digits(4000);
  UseFields(TemplateFields(data + "D"));
  // With the "D" there are 4001 bytes, and segments of 1708 bytes divide them into 1708 + 1708 +
  // 585.
  EXPECT_EQ(barcode_.CountSegments(kTemplate, kKey), 3);

  const std::vector<ScannedSymbol> segments = AllSegments(kTemplate);
  ASSERT_EQ(segments.size(), 3u);
  std::string joined;
  for (size_t i = 0; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].segment_index, static_cast<int>(i));
    EXPECT_EQ(segments[i].segment_count, 3);
    EXPECT_EQ(segments[i].file_id, segments[0].file_id);
    EXPECT_EQ(segments[i].error_level, "5");
    joined += segments[i].data;
  }
  EXPECT_EQ(segments[0].data.size(), 1708u);
  EXPECT_EQ(joined, data + "D");
  // With no file id code in the return, the id is a 1 and four digits. The digits are matched by
  // pattern, as their value is not fixed here.
  EXPECT_TRUE(std::regex_match(IdText(segments[0].file_id), std::regex("1[0-9]{4}")));
}

TEST_F(FederalSymbols, SegmentsThatDoNotFitShrinkAndStillStateTheTrueCount) {
  std::string text;
  while (text.size() < 5000) text += "Line of a return, with 12 digits: 123456789012. ";
  UseFields(TemplateFields(text));
  const int count = barcode_.CountSegments(kTemplate, kKey);
  const std::vector<ScannedSymbol> segments = AllSegments(kTemplate);
  ASSERT_EQ(segments.size(), static_cast<size_t>(count));
  // The line of 48 bytes is repeated 105 times, which makes 5040, or 5038 after the cut at the
  // end. Three segments of 1708 could hold 5124, so a count above 3 shows that segments shrank.
  EXPECT_GT(count, 3);
  std::string joined;
  for (const ScannedSymbol& segment : segments) {
    EXPECT_EQ(segment.segment_count, count);
    EXPECT_LT(segment.data.size(), 1708u);
    joined += segment.data;
  }
  // The text ends in a full stop and a blank, neither of them a "D", so both are lost.
  EXPECT_EQ(joined, text.substr(0, text.size() - 2));
}

TEST_F(FederalSymbols, TheTemplateIsExpandedAndItsFileIdsAreTheirOwn) {
  // The tag in the template becomes one line for each of these, with the field number in front
  // and, behind 0x1D, the line's place from 1.
  return_.paragraphs[{12345, 1}] = {"one", "two"};
  return_.file_id_code = "AB";
  UseFields(TemplateFields("9006<~E12345,1,80\n0100D"));
  EXPECT_EQ(Output(kTemplate, 0), TaxBC_OK);
  // The literals are split after \x1D because a hex escape would take the digit that follows as
  // part of itself.
  EXPECT_EQ(Scanned().data,
            "9006one\x1D"
            "1\n9006two\x1D"
            "2\n0100D");

  barcode_.ClearData();
  UseFields(TemplateFields(Digits(2000) + "D"));
  const std::vector<ScannedSymbol> segments = AllSegments(kTemplate);
  ASSERT_EQ(segments.size(), 2u);
  // The code "AB" of the return now stands between the 1 and the four digits.
  EXPECT_TRUE(std::regex_match(IdText(segments[0].file_id), std::regex("1AB[0-9]{4}")));

  barcode_.ClearData();
  // Without a "D" at the end, 1751 of the 1753 digits remain, still too many for one symbol. The
  // id of category 10 starts with 301 and leaves out the return's "AB".
  UseFields(FederalFields({"", "", "", Digits(1753)}));
  EXPECT_EQ(Output(kFederal10, 0), TaxBC_OK_Needs_Cont);
  EXPECT_TRUE(std::regex_match(IdText(Scanned().file_id), std::regex("301[0-9]{4}")));
}

TEST_F(FederalSymbols, ATemplateThatDoesNotFitItsBufferMakesNoSymbol) {
  return_.paragraphs[{12345, 1}] = std::vector<std::string>(400, std::string(1000, 'a'));
  UseFields(TemplateFields("1234<~E12345,1,80\nD"));
  EXPECT_EQ(Output(kTemplate, 0), TaxBC_Rec_Too_Long);
  // The count has no error code of its own: a template that fails to expand counts as 0 segments.
  EXPECT_EQ(barcode_.CountSegments(kTemplate, kKey), 0);
}

TEST_F(FederalSymbols, ACutOrFailedSequenceBlocksNothing) {
  UseFields(TemplateFields(Digits(4000) + "D"));
  EXPECT_EQ(Output(kTemplate, 0), TaxBC_OK_Needs_Cont);
  // Segment 1 is due, so 5 is refused.
  EXPECT_EQ(Output(kTemplate, 5), TaxBC_Other_Error);
  // Left unfinished: a new start is taken, and so is a symbol of its own.
  EXPECT_EQ(Output(kTemplate, 0), TaxBC_OK_Needs_Cont);
  EXPECT_EQ(barcode_.OutputPDF417BC({.picture = &picture_, .area = kArea}, "own", kFederal0),
            TaxBC_OK);
  // The symbol made in between ended the sequence, so its second segment is no longer accepted.
  EXPECT_EQ(Output(kTemplate, 1), TaxBC_Other_Error);

  // A segment that cannot be saved ends its sequence.
  const std::string lost = folder_.PathOf("missing/segment.bmp");
  EXPECT_EQ(barcode_.OutputBC({.file = lost, .area = kArea}, kKey, kTemplate, 0),
            TaxBC_Other_Error);
  EXPECT_EQ(Output(kTemplate, 1), TaxBC_Other_Error);
  EXPECT_EQ(AllSegments(kTemplate).size(), 3u);
}

TEST_F(FederalSymbols, ACountLeavesNoSequenceUnderWay) {
  UseFields(TemplateFields(Digits(4000) + "D"));
  EXPECT_EQ(barcode_.CountSegments(kTemplate, kKey), 3);
  // Counting does not stand in for making segment 0, so a sequence cannot go on from it.
  EXPECT_EQ(Output(kTemplate, 1), TaxBC_Other_Error);
  // Without an output a segment is still made, and the sequence goes on.
  EXPECT_EQ(barcode_.OutputBC({}, kKey, kTemplate, 0), TaxBC_OK_Needs_Cont);
  EXPECT_EQ(Output(kTemplate, 1), TaxBC_OK_Needs_Cont);
  EXPECT_EQ(Scanned().segment_index, 1);
}

}  // namespace
}  // namespace quillforge
