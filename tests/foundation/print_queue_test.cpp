/*
 * Follows a stored print queue from raw bytes to printable values. The header block is read first;
 * client names and numbers are derived from it, and its header size and version tell the record
 * reader where to start and how wide an item operand is. The last tests cover the text helpers,
 * which split text into lines and find counted paragraph records by key. Some queues are spelled
 * out byte by byte to pin the layout, others come from a sample writer that varies a few values.
 */
#include "sample/print_queue.h"

#include <gmock/gmock.h>

#include "foundation/queue/client_block.h"
#include "foundation/queue/client_info.h"
#include "foundation/queue/paragraph_map.h"
#include "foundation/queue/queue_reader.h"

namespace quillforge {
namespace {

using sample::QueueWriter;
using testing::ElementsAre;
using testing::IsEmpty;

// Collects records until Next gives nothing, so an end-of-queue record is part of the result.
std::vector<QueueRecord> ReadAll(ByteView queue, size_t start = 0, int version = 0) {
  std::vector<QueueRecord> records;
  QueueReader reader(queue, start, version);
  while (const auto record = reader.Next()) records.push_back(*record);
  return records;
}

// Overwrites bytes in place, so the queue must already reach past the text. The literals passed
// here end before their first zero byte; zeros come from the queue's initial fill.
void Put(Bytes& queue, size_t offset, std::string_view text) {
  std::ranges::copy(text, queue.begin() + offset);
}

TEST(ClientBlock, ReadsEachFieldFromItsPlace) {
  Bytes queue(100);
  Put(queue, 0, "\x07");
  Put(queue, 8, "TREMBLAY                      MARIE");
  Put(queue, 66, "\x21");
  // Numbers are stored low byte first: 0x40 0x08 is 0x0840, the version 2112 expected below.
  Put(queue, 76, "\x40\x08");
  // The dashed number fills 11 bytes, so F lands at offset 89 as the language and the date starts
  // at 90.
  Put(queue, 78, "046-454-286F\x01\x02");
  Put(queue, 95, "X\x10\x01\x01\x02");

  const PrintRec block = ReadPrintRec(queue);
  EXPECT_EQ(block.client_number, 7);
  EXPECT_EQ(block.destination, 0x21);
  // Nothing was put at offset 72, where the header size is stored, so a stored size of zero must
  // be read as 100.
  EXPECT_EQ(block.header_size, 100U);
  EXPECT_EQ(block.date, 0x0201);
  EXPECT_TRUE(block.overflow && block.chain_buffer && !block.approval);
  EXPECT_EQ(block.buffer_size, 0x0110);
  EXPECT_EQ(block.page_mark, PageMark::kF);

  const ClientInfo individual = ClientInfoOf(block, 1, TaxType::kT1);
  EXPECT_EQ(individual.key, (ClientKey{0, 1, 0}));
  EXPECT_EQ(individual.name, "MARIE TREMBLAY");
  EXPECT_EQ(individual.name_last_first, "TREMBLAY, MARIE");
  EXPECT_EQ(individual.sin, "046454286");
  EXPECT_EQ(individual.queue_version, 2112);
  EXPECT_EQ(individual.language, Language::kFrench);
  // A T3 client has one undivided name, so the blanks in its middle are kept and no comma is
  // added.
  EXPECT_EQ(ClientInfoOf(block, 1, TaxType::kT3).name_last_first,
            "TREMBLAY                      MARIE");
  EXPECT_EQ(ClientInfoOf(block, 1, TaxType::kT3).stored_name,
            "TREMBLAY                      MARIE");
}

// The names are stored return text: what the documents show is Windows text without padding,
// and what goes to the Quebec authority's libraries is the client block's own.
TEST(ClientBlock, ShowsTheNamesInWindowsTextAndKeepsTheStoredOne) {
  // The stored bytes use DOS codes: 0x82 is é, 0x8A is è and 0x93 is ô, which become 0xE9, 0xE8
  // and 0xF4 in Windows text.
  const ClientInfo individual = ClientInfoOf(
      ReadPrintRec(QueueWriter({.last_name = "C\x93t\x82", .first_name = "H\x82l\x8Ane"}).bytes()),
      1, TaxType::kT1);
  EXPECT_EQ(individual.name, "H\xE9l\xE8ne C\xF4t\xE9");
  EXPECT_EQ(individual.name_last_first, "C\xF4t\xE9, H\xE9l\xE8ne");
  EXPECT_EQ(individual.id_line_name, individual.name_last_first);
  EXPECT_EQ(individual.stored_name, "H\x82l\x8Ane C\x93t\x82");

  // The T3 name has 58 characters. The shown name takes the first 57, and the blank left at the
  // end is trimmed, which leaves 56 letters. The id line takes all 58 and so still ends in y.
  const struct {
    TaxType type;
    std::string stored, shown, id_line;
  } cases[] = {
      {TaxType::kT2, "Soci\x82t\x82 ABC" + std::string(44, ' '), "Soci\xE9t\xE9 ABC",
       "Soci\xE9t\xE9 ABC"},
      {TaxType::kT3, std::string(56, 'x') + " y", std::string(56, 'x'),
       std::string(56, 'x') + " y"},
      // 0xD8 is shown as a blank, and goes with the padding.
      {TaxType::kT5013, "ROY\xD8" + std::string(54, ' '), "ROY", "ROY"},
  };
  for (const auto& c : cases) {
    const ClientInfo client = ClientInfoOf(
        ReadPrintRec(QueueWriter({.type = c.type, .name = c.stored}).bytes()), 1, c.type);
    EXPECT_EQ(client.name, c.shown);
    EXPECT_EQ(client.name_last_first, c.shown);
    EXPECT_EQ(client.id_line_name, c.id_line);
    // The stored name is cut at 57 characters too, but its padding and its DOS codes stay.
    EXPECT_EQ(client.stored_name, c.stored.substr(0, 57));
  }
}

TEST(ClientBlock, ReducesADateThatIsCountedFrom1900) {
  // The cast keeps the comparison unsigned, since 2,209,100,000 is too large for a signed 32-bit
  // number.
  const auto date_of = [](uint32_t date) {
    return static_cast<uint32_t>(ReadPrintRec(QueueWriter({.date = date}).bytes()).date);
  };
  // Only a date above 2,209,100,000 has that amount taken off, so the first value gives 1 and the
  // limit itself is left as it is.
  EXPECT_EQ(date_of(2'209'100'001), 1U);
  EXPECT_EQ(date_of(2'209'100'000), 2'209'100'000U);
}

TEST(ClientBlock, TakesAnExtensionOnlyWhenTheHeaderSizeCoversIt) {
  // Each header size is the smallest that admits the extension for its type. Offsets count from
  // the end of the 100-byte block.
  const struct {
    TaxType type;
    size_t header_size;
    size_t offset;
    std::string ClientExtension::*text;
  } cases[] = {
      {TaxType::kT1, 164, 0, &ClientExtension::client_text},
      {TaxType::kT2, 265, 27, &ClientExtension::quebec_account},
      {TaxType::kT2, 265, 110, &ClientExtension::manitoba_account},
      {TaxType::kT2, 265, 154, &ClientExtension::neq},
      {TaxType::kT3, 142, 23, &ClientExtension::quebec_account},
      {TaxType::kT5013, 157, 46, &ClientExtension::neq},
  };
  for (const auto& [type, header_size, offset, text] : cases) {
    // The queue stops right after the four digits, short of the declared header size, so it is the
    // declared size that admits the extension, and a field with its tail cut off still gives its
    // text.
    Bytes queue =
        ByteWriter().PadTo(72).U16(header_size).PadTo(100 + offset).Text("1234").Release();
    EXPECT_EQ(ReadClientExtension(queue, type).*text, "1234") << header_size;
    // Lowers the declared size by one through its low byte. That byte is nowhere zero in these
    // cases (265 is 0x0109), so there is no borrow from the high byte.
    --queue[72];
    EXPECT_EQ(ReadClientExtension(queue, type).*text, "") << header_size;
  }
}

TEST(QueueReader, DecodesTheOperandsOfEveryRecord) {
  // Each group is a code byte followed by operands whose widths depend on the code. A wrong width
  // would shift every later record, so the 13 records vouch for each other.
  const Bytes queue = {228, 'F',  '1',  '0', 2,    3,                     //
                       1,   1,    1,    251, 255,  255, 255,              //
                       3,   2,    0,    0,   0,    0,   0,   1, 0, 0, 0,  //
                       8,   3,    0,    254, 255,                         //
                       4,   0xE9, 0xFD, 'H', 'i',  0,                     //
                       7,   5,    0,    'A', 'B',                         //
                       11,  6,    0,    9,   0,    255, 255,              //
                       18,  7,    0,    1,   0x2C, 1,   4,   0,           //
                       14,  3,    0,    8,   0,    19,  228, 0, 6, 9, 0, 5, 226};
  const std::vector<QueueRecord> records = ReadAll(queue);
  ASSERT_EQ(records.size(), 13U);
  EXPECT_EQ(std::tie(records[0].form.code, records[0].form.instance, records[0].form.reason),
            std::tuple("F10", 2, 3));
  // The form start takes six bytes, so the next record is at offset 6. Its field 1, 1 is 0x0101,
  // or 257.
  EXPECT_EQ(std::tie(records[1].offset, records[1].field, records[1].value),
            std::tuple(6U, 257, -5));
  EXPECT_EQ(records[2].value, int64_t{1} << 32);
  EXPECT_EQ(records[3].value, -2);
  EXPECT_EQ(std::tie(records[4].field, records[4].text), std::tuple(kTitleField, "Hi"));
  EXPECT_EQ(records[5].text, "AB");
  EXPECT_EQ(std::tie(records[6].enumeration.set, records[6].enumeration.item),
            std::tuple(9, 65535U));
  EXPECT_EQ(std::tie(records[7].paragraph.keyword, records[7].paragraph.instance),
            std::tuple(300, 4));
  EXPECT_EQ(std::tie(records[8].table, records[8].table_second_number), std::tuple(3, 8));
  EXPECT_EQ(records[9].value, 228) << "a row number is no form start";
  EXPECT_EQ(records[10].field, 9);
  EXPECT_EQ(records[11].code, RecordCode{5}) << "an unknown code is one byte long";
  EXPECT_EQ(records[12].code, RecordCode::kEndOfQueue);
}

TEST(QueueReader, TheVersionDecidesHowWideAnItemIs) {
  // Up to version 2111 the item is the two bytes 3, 0, and the trailing 17 and 0 are read as one
  // record each. From 2112 it takes four bytes, 3, 0, 17, 0, giving 0x00110003.
  const Bytes queue = {20, 1, 0, 2, 0, 3, 0, 17, 0};
  EXPECT_EQ(ReadAll(queue, 0, 2111).size(), 3U);
  EXPECT_EQ(ReadAll(queue, 0, 2111).front().enumeration.item, 3U);
  EXPECT_EQ(ReadAll(queue, 0, 2112).size(), 1U);
  EXPECT_EQ(ReadAll(queue, 0, 2112).front().enumeration.item, 0x110003U);
}

TEST(QueueReader, AQueueCutAnywhereGivesOnlyWholeValues) {
  const Bytes whole = QueueWriter({.type = TaxType::kT2})
                          .StartForm("F10")
                          .Dollars(1, INT64_MIN)
                          .Cents(2, -1)
                          .Integer(3, 70000)
                          .EnumerationWithoutCode(4, 1, 70000)
                          .Paragraph(5, 1, 1)
                          .EndForm()
                          .Finish();
  // A T2 header is 265 bytes long, and the version must be at least 2112 because item 70000 does
  // not fit in 16 bits.
  const std::vector<QueueRecord> records = ReadAll(whole, 265, 2400);
  ASSERT_EQ(records.size(), 8U);

  for (size_t length = 0; length < whole.size(); ++length) {
    // A copy of exactly this length, so the bytes after the cut are not in the buffer at all.
    const Bytes queue(whole.begin(), whole.begin() + length);
    const PrintRec block = ReadPrintRec(queue);
    // The result is not looked at; the call only has to cope with every length.
    ReadClientExtension(queue, TaxType::kT2);
    QueueReader reader(queue, block.header_size, block.version);
    size_t count = 0;
    while (const auto record = reader.Next()) EXPECT_EQ(record->value, records.at(count++).value);
    // Here count is the index of the first record that was not read. A cut past its start split
    // it, while a cut exactly at its start did not. The index stays in range because the
    // end-of-queue record is never reached.
    EXPECT_EQ(reader.cut(), length > records.at(count).offset) << length;
  }
}

TEST(QueueReader, ATextEndsWithTheBuffer) {
  const Bytes queue = {4, 1, 0, 'a', 'b'};
  EXPECT_EQ(ReadAll(queue).at(0).text, "ab");
  // Three bytes hold the code and the whole field number, so there is a record with empty text.
  // With two bytes the field number is split and there is no record.
  EXPECT_EQ(ReadAll(ByteView(queue).first(3)).at(0).text, "");
  EXPECT_THAT(ReadAll(ByteView(queue).first(2)), IsEmpty());
}

TEST(SplitLines, KeepsEmptyLinesButTheLastAndStaysWithinItsCapacity) {
  EXPECT_THAT(SplitLines("A\n\nB", 20), ElementsAre("A", "", "B"));
  // A line break at the very end opens no further line, while one at the start leaves an empty
  // first line.
  EXPECT_THAT(SplitLines("\nA\n", 20), ElementsAre("", "A"));
  EXPECT_THAT(SplitLines("A\nB\nC", 2), ElementsAre("A", "B"));
  EXPECT_THAT(SplitLines("", 20), IsEmpty());
}

TEST(ParagraphMap, FindsTheLinesOfTheLastRecordWithTheKey) {
  // The number before the bar is the text's length: AB, a line break and CD make 5. The appended
  // record repeats key 7, 1 and must win over x.
  const ParagraphMap map("~5,1,5|AB\nCD~6,2,0|~7,1,1|x~07,2,1|y" +
                         sample::ParagraphRecord(7, 1, "~8,1,0|\n"));
  EXPECT_THAT(map.Lines(5, 1), ElementsAre("AB", "CD"));
  EXPECT_THAT(map.Lines(6, 2), ElementsAre(""));
  // The text is skipped by its length, so a record written inside it is not found under its own
  // key. Unlike SplitLines, a final line break here gives an empty last line.
  EXPECT_THAT(map.Lines(7, 1), ElementsAre("~8,1,0|", ""));
  // The record was written with 07, which does not match key 7.
  EXPECT_THAT(map.Lines(7, 2), IsEmpty());
  EXPECT_THAT(map.Lines(8, 1), IsEmpty());
}

TEST(ParagraphMap, StopsAtAMalformedRecord) {
  for (const std::string malformed :
       {" ", "~x,1,0|", "~2,,0|", "~2,1,|", "~2,1,-8|", "~2,1,9|", "~2,1,99999999999999999999|"}) {
    // Reading does not resume at the next tilde, so record 3 is lost as well. A length of 9 fails
    // by one, since only the 8 characters of the last record follow.
    const ParagraphMap map("~1,1,1|a" + malformed + "~3,1,1|c");
    EXPECT_THAT(map.Lines(1, 1), ElementsAre("a")) << malformed;
    EXPECT_THAT(map.Lines(2, 1), IsEmpty()) << malformed;
    EXPECT_THAT(map.Lines(3, 1), IsEmpty()) << malformed;
  }
}

}  // namespace
}  // namespace quillforge
