/*
 * Tests the reading of print queues, from stored bytes to elements to a tree of pages, tables,
 * rows and fields. Most tests write a queue with QueueWriter, store it in a member record and let
 * PQReader turn it into elements. Trees are then built over those elements and compared as
 * one-line outlines.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "efile/queue/element_tree.h"
#include "efile/queue/member_queue.h"
#include "foundation/returndata/section_map.h"
#include "sample/enum_texts_writer.h"
#include "sample/forms_file_writer.h"
#include "sample/print_queue.h"
#include "tests/support/data_host.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using sample::QueueWriter;
using testing::ElementsAre;

class EfileQueue : public testing::Test {
 protected:
  // Replaces the reader of an earlier call, so a reference kept from that call now names the new
  // reader.
  const PQReader& Read(const QueueWriter& queue, PQReader::Options options = {}) {
    member_.GetRecord(section_kind::kPrint, 0).Store(queue.bytes());
    return reader_.emplace(member_, options);
  }

  static std::vector<std::string> Texts(const PQReader& reader) {
    std::vector<std::string> texts;
    for (const PQElem& element : reader.elements()) texts.push_back(element.text);
    return texts;
  }

  // Fields as their numbers; tables, rows and pages as T, R and P with their children.
  static std::string Outline(PrintQ_Base& node) {
    std::vector<std::string> parts;
    for (PrintQ_Base* child : node.FindAll(QueueNodeKind::kAny)) {
      const QueueNodeKind kind = child->GetKind();
      const char letter = kind == QueueNodeKind::kTable ? 'T'
                          : kind == QueueNodeKind::kRow ? 'R'
                                                        : 'P';
      parts.push_back(IsFieldRecord(child->GetOpcode())
                          ? fmt::to_string(child->GetCode())
                          : fmt::format("{}({})", letter, Outline(*child)));
    }
    return fmt::to_string(fmt::join(parts, " "));
  }

  // The member is built on the host's descriptor and the reader on the member, so they are
  // declared in this order.
  test::DataHost host_;
  CFamMemAllData member_{host_.Descriptor(), 1};
  std::optional<PQReader> reader_;
};

TEST_F(EfileQueue, GivesEveryValueAsText) {
  QueueWriter queue;
  queue.StartForm("A01", 2, 1).Cents(1, -5).Cents(2, INT64_MIN).Dollars(3, -5'000'000'000);
  queue.Integer(4, -7).CheckMark(5).Text(6, "  " + std::string(300, 'x')).Enumeration(7, 12, 345);
  // The operands of these two look like records.
  queue.RowNumber(0xE4E4).EnumerationWithoutCode(8, 1, 0x01010101).Integer(9, 70000);
  // An enumeration prints its set in four digits and its value in at least five: 12 and 345 give
  // 0012 and 00345, while 0x01010101 gives all eight digits of 16843009. The long text loses its
  // leading blanks and keeps 267 letters.
  EXPECT_THAT(Texts(Read(queue)),
              ElementsAre("A01 Inst: 002 Rsn 1", "-0.05", "-92233720368547758.08", "-5000000000",
                          "-7", "1", std::string(267, 'x'), "001200345", "000116843009", "70000"));
}

TEST_F(EfileQueue, LooksUpTokensAndEnumerationsInTheClientsLanguage) {
  const test::TempFolder folder;
  const test::ScopedSettings settings({.data_folder = folder.path()});
  sample::FormsFileWriter().AddBehindKey("WYSF", "Oui").Install(folder.path(), TaxType::kT1, 2023);
  sample::EnumTextsWriter()
      .AddSet(1, {{2, "Married", "Mari\x82"}})
      .Install(folder.path(), TaxType::kT1, 2023);
  const cPrtEnum enumerations(TaxType::kT1, 2023);

  QueueWriter queue({.language = Language::kFrench});
  // The files have no text for the token NO or the value 9, so both come out empty and not as
  // their codes.
  queue.StartForm("A01").Token(1, "YS").Token(2, "NO").Enumeration(3, 1, 2).Enumeration(4, 1, 9);
  EXPECT_THAT(
      Texts(Read(queue, {.enumerations = &enumerations, .type = TaxType::kT1, .tax_year = 2023})),
      ElementsAre(testing::_, "Oui", "", "Mari\x82", ""));

  // This reader looks nothing up and shows the token's key and the enumeration's numbers. The form
  // code must match in case here, unlike in FindInPage.
  const PQElemReader flat(queue.bytes());
  EXPECT_EQ(flat.FindFieldText("A01", 1), "~WYSF");
  EXPECT_EQ(flat.FindFieldText("A01", 3), "000100002");
  EXPECT_EQ(flat.FindFieldText("a01", 3), std::nullopt);
}

TEST_F(EfileQueue, ContinuesARecordInAChainedBuffer) {
  // 12345 is 0x3039, stored low byte first: 39 closes this buffer, and 30 00 00 opens the next.
  const Bytes first = {uint8_t{1}, 5, 0, 0x39};  // field 5 and the first byte of 12345
  const Bytes second = {0x30, 0, 0};
  const auto store = [&](int buffer, const QueueWriter& queue) {
    member_.GetRecord(section_kind::kQuebecSnapshot + buffer, 0).Store(queue.bytes());
  };
  store(0, QueueWriter({.chain_buffer = true}).Raw(first));
  store(1, QueueWriter().Raw(second).Integer(6, 1));
  // Buffer 1 isn't marked as chained, so reading stops there and field 7 never appears.
  store(2, QueueWriter().Integer(7, 2));
  EXPECT_THAT(Texts(PQReader(member_, {.plan_selector = 50})), ElementsAre("12345", "1"));
}

TEST_F(EfileQueue, FindsAFieldOnTheFirstPageOfAFoldedCode) {
  QueueWriter queue;
  queue.StartForm("FB1").Title("First").Text(1, "a").StartForm("F31").Text(1, "b").Text(2, "c");
  queue.StartForm("S83").Text(1, "d");

  // For an individual F01, FB1 and F31 fold to one code, and only the first such page is searched.
  // That is FB1, which has no field 2, so asking for F31 finds nothing although the page of that
  // name has one.
  const PQReader& individual = Read(queue, {.type = TaxType::kT1});
  EXPECT_EQ(individual.FindInPage("F01", 1)->text, "a");
  EXPECT_EQ(individual.FindInPage("F31", 2), nullptr);
  EXPECT_EQ(individual.FindInPage("SI2", 1)->text, "d");
  EXPECT_EQ(individual.GetFormTitle("*"), "First");
  // This search also goes by the field's value, so it passes over FB1 and reaches the second page.
  EXPECT_EQ(Outline(*individual.FindPageWithField("F91", 1, "b")), "1 2");

  const PQReader& corporation = Read(queue, {.type = TaxType::kT2});
  EXPECT_EQ(corporation.FindInPage("f31", 1)->text, "b");
  EXPECT_EQ(corporation.FindInPage("F01", 1), nullptr);
}

TEST_F(EfileQueue, ClosesTablesAndPagesThatWereLeftOpen) {
  QueueWriter queue;
  queue.StartForm("A01").Integer(1, 0).OpenTable(7).Integer(2, 0).OpenTable(8).CheckMark(3);
  queue.StartForm("B01").Integer(4, 0).EndForm().Integer(5, 0);
  queue.StartForm("A01").OpenTable(7).Integer(6, 0).CloseTable().Integer(7, 0);
  const ElementSpan elements = Read(queue).elements();

  // A new table closes the one before it, and a new form closes both table and page. Field 5
  // follows the end of its form and belongs to no page. A listed code that the queue lacks, like
  // Z99, is passed over.
  PrintQ_PageSet pages(elements, "Z99, A01", /*flatten_tables=*/false);
  EXPECT_EQ(Outline(pages), "P(1 T(2) T(3)) P(T(6) 7)");
  PrintQ_PageSet flat(elements, "A01 B01", /*flatten_tables=*/true);
  EXPECT_EQ(Outline(flat), "P(1 2 3) P(4) P(6 7)");
}

TEST_F(EfileQueue, RegroupsATableIntoRows) {
  QueueWriter queue;
  queue.OpenTable(1);
  for (const int field : {5, 10, 20, 30, 10, 20, 40, 20, 10}) queue.Cents(field, 125);
  ElementSpan elements = Read(queue).elements();
  PrintQ_Table table(elements);
  EXPECT_EQ(table.SumFields(20), "3.75");

  // A field opens a new row unless it stands later in the list than the one before it, so 20 after
  // 20 and 10 after 20 do. The unlisted 5 and 40 stay loose, and 40 ends up behind the rows.
  table.RegroupRows(std::vector{10, 20, 30});
  EXPECT_EQ(Outline(table), "5 R(10 20 30) R(10 20) R(20) R(10) 40");
  // Only loose fields are grouped now; the 10s already in rows stay there.
  table.RegroupRows(std::vector{40, 10});
  EXPECT_EQ(Outline(table), "5 R(10 20 30) R(10 20) R(20) R(10) R(40)");
}

TEST(EfileQueueLists, FindTokensAndIds) {
  EXPECT_EQ(TokenIndex("A01, B01  C01", "C01"), 2);
  EXPECT_EQ(TokenIndex(",A01,,B01,", "B01"), 1);
  EXPECT_EQ(TokenIndex("A01 B01", "a01"), -1);
  EXPECT_EQ(TokenIndex("A01\tB01", "B01"), -1);  // only blanks and commas separate
  EXPECT_EQ(TokenCount(" A01,, B01 "), 2);
  EXPECT_EQ(TokenCount(""), 0);

  EXPECT_EQ(IndexOfId(30, std::vector{10, 20, 30}), 2);
  EXPECT_EQ(IndexOfId(40, std::vector{10, 20, 30}), -1);
  EXPECT_EQ(IndexOfId(10, {}), -1);
  // A list of 10,000 ids finds nothing, not even its first entry, while one id fewer works.
  std::vector<int32_t> many(10'000, 7);
  EXPECT_EQ(IndexOfId(7, many), -1);
  many.pop_back();
  EXPECT_EQ(IndexOfId(7, many), 0);
}

TEST_F(EfileQueue, JoinsTheLinesOfEachParagraph) {
  host_.paragraphs = {{1, "one\ntwo"}};
  ElementSpan elements =
      Read(QueueWriter().StartForm("A01").Paragraph(7, 100, 1).Paragraph(8, 100, 2)).elements();
  const PrintQ_Page page(elements, /*flatten_tables=*/false);
  EXPECT_EQ(page.GetCount(), 2);
  // Each line ends in CR LF, the last one too. The host has no paragraph 2, which counts as one
  // empty line.
  EXPECT_EQ(page.FindFirst(QueueNodeKind::kField, 7)->GetText(), "one\r\ntwo\r\n");
  EXPECT_EQ(page.FindFirst(QueueNodeKind::kField, 8)->GetText(), "\r\n");
}

}  // namespace
}  // namespace quillforge
