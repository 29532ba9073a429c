/*
 * Checks how the data of a return is exchanged with a host program and kept in memory. The Host
 * functions send requests and report refusals as negative numbers, while CFamMemAllData holds
 * records and loads them from the host when needed. CMemRecParaMgr builds on it to fetch
 * paragraphs and split them into lines. The fake host lists the requests it gets, which shows what
 * was really sent and what was answered from memory.
 */
#include "foundation/returndata/member_data.h"

#include <gmock/gmock.h>

#include <string>

#include "foundation/returndata/paragraph_records.h"
#include "foundation/returndata/section_map.h"
#include "tests/support/data_host.h"

namespace quillforge {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Fit = CMemRec::Fit;

constexpr int kVariables = 1032;

TEST(HostRequests, NameTheClientAndTheOperation) {
  test::DataHost host;
  HostIoDescriptor descriptor = host.Descriptor();
  // The value contains a closing tag, which would end the element early if it were not escaped.
  descriptor.data_guid = "A</DataGuid>&";
  HostReadSection(descriptor, section_kind::kVariables, 0, 10);
  // This call and the next two are refused before anything is sent, so the host sees only the
  // first request.
  EXPECT_EQ(HostIoRequest(descriptor, HostOperation{7}, 1, {}, 0).status, -2);
  EXPECT_EQ(HostReadParagraph(descriptor, 0, 10).status, -1);
  EXPECT_EQ(HostWriteSection(descriptor, 25, 0, {}), -1);
  EXPECT_THAT(host.requests,
              ElementsAre("<KldIoRequest><Product>KLD</Product><Year>2024</Year>"
                          "<Version>3</Version><DataGuid>A&lt;/DataGuid&gt;&amp;</DataGuid>"
                          "<Operation><ReadSection>1032</ReadSection></Operation></KldIoRequest>"));
}

TEST(HostRequests, DoNotTrustTheHostsCount) {
  // The claimed 1000 exceeds both the six characters present and the limit of 4. The result must
  // follow the limit, and a negative count must give nothing.
  test::DataHost host = {.paragraphs = {{1, "abcdef"}}, .claimed_count = 1000};
  EXPECT_EQ(HostReadParagraph(host.Descriptor(), 1, 4).data, "abcd");
  host.claimed_count = -5;
  EXPECT_EQ(HostReadParagraph(host.Descriptor(), 1, 4).data, "");
}

TEST(HostVariables, AreSetReplacedAndRemoved) {
  test::DataHost host;
  const HostIoDescriptor descriptor = host.Descriptor();
  for (const auto& [name, value] :
       {std::pair("a", "1"), {"b\"/>", "two"}, {"c", "3"}, {"a", "4"}, {"c", ""}}) {
    ASSERT_EQ(HostSetVar(descriptor, name, value), 0);
  }
  // Setting "a" again moved it behind the others, because the old entry is removed and the new one
  // appended. An empty value deleted "c". The section ends in a single zero byte.
  EXPECT_EQ(host.sections[kVariables],
            R"(<VAR name="b&quot;/&gt;" value="two"/> <VAR name="a" value="4"/> )" + "\0"s);
  EXPECT_EQ(HostGetVar(descriptor, "a", 1).data, "4");
  // A value longer than the limit returns its first part together with an error status, so callers
  // must look at both.
  EXPECT_THAT(HostGetVar(descriptor, "b\"/>", 2), testing::FieldsAre(-4, "tw"));
  EXPECT_EQ(HostGetVar(descriptor, "c", 9).status, -2);
}

TEST(HostVariables, RefuseWhatWouldNotFitOrWouldBreakAnEntry) {
  test::DataHost host = {.sections = {{kVariables, std::string(524270, ' ')}}};
  const HostIoDescriptor descriptor = host.Descriptor();
  EXPECT_EQ(HostSetVar(descriptor, std::string(33, 'n'), "1"), -5);
  EXPECT_EQ(HostSetVar(descriptor, "n", std::string(2049, 'v')), -4);
  EXPECT_EQ(HostSetVar(descriptor, "", "1"), -8);
  // These characters are refused in a value, whereas the test above stores them in a name.
  EXPECT_EQ(HostSetVar(descriptor, "n", "a/>"), -6);
  EXPECT_EQ(HostSetVar(descriptor, "n", "a\""), -6);
  EXPECT_THAT(host.requests, testing::IsEmpty());
  // The new entry takes 26 bytes and would bring the section to 524296. The refusal comes after
  // reading the section and leaves it unchanged.
  EXPECT_EQ(HostSetVar(descriptor, "n", "1"), -7);
  EXPECT_EQ(host.sections[kVariables].size(), 524270);
}

TEST(MemberData, KeepsOneRecordForEachKey) {
  CFamMemAllData member(nullptr, 0);
  member.GetRecord(30, 0).Store(Bytes(100, 7));
  // An empty record gives empty bytes with kExact, but no value at all with kCut, as the last
  // check shows.
  EXPECT_EQ(member.GetRecord(30, 1).CopyOut(10, Fit::kExact), Bytes());

  CMemRec& record = member.GetRecord(30, 0);
  EXPECT_EQ(record.CopyOut(200, Fit::kExact), Bytes(100, 7));
  // With kExact too small a limit is a failure, while kCut returns the first 50 bytes.
  EXPECT_EQ(record.CopyOut(50, Fit::kExact), std::nullopt);
  EXPECT_EQ(record.CopyOut(50, Fit::kCut), Bytes(50, 7));
  record.Clear();
  EXPECT_EQ(record.CopyOut(50, Fit::kCut), std::nullopt);
}

TEST(MemberData, LoadsFromTheHostOnceAndWritesBackWhenAsked) {
  test::DataHost host = {.sections = {{1017, "q"}}};
  CFamMemAllData member(host.Descriptor(), 2);
  CMemRec& record = member.GetRecord(section_kind::kPrint, 0);
  record.CopyOut(9, Fit::kCut);
  EXPECT_EQ(record.CopyOut(9, Fit::kCut), Bytes{'q'});
  record.Store(AsBytes("kept here"));
  // Two reads cost one request, and a plain Store stays in memory; the host keeps "q" until
  // kToHost is given.
  EXPECT_EQ(host.requests.size(), 1);
  record.Store(AsBytes("sent"), CMemRec::WriteBack::kToHost);
  EXPECT_EQ(host.sections[1017], "sent");
}

TEST(MemberData, ReadsParagraphsLineByLine) {
  test::DataHost host = {.paragraphs = {{5, "Line one\r\nLine two is long"}}};
  CFamMemAllData member(host.Descriptor(), 1);
  CMemRecParaMgr paragraphs(&member, section_kind::kYearParagraphs, 0);
  paragraphs.GetParagraph(1, 5);
  const CMemRecPara& paragraph = paragraphs.GetParagraph(1, 5);
  // The second GetParagraph is answered from memory.
  EXPECT_EQ(host.requests.size(), 1);
  EXPECT_EQ(paragraph.GetTitle(), "Line one");

  std::vector<std::string_view> lines;
  size_t position = 99;
  for (auto line = paragraph.GetFirstLine(10, position); line;
       line = paragraph.GetNextLine(10, position)) {
    lines.push_back(*line);
  }
  // The carriage return and the line feed each end a line, hence the empty one between them. "Line
  // two is long" is cut after 10 characters, even inside a word.
  EXPECT_THAT(lines, ElementsAre("Line one", "", "Line two i", "s long"));
  EXPECT_FALSE(paragraphs.GetParagraph(1, 6).GetFirstLine(10, position));
}

}  // namespace
}  // namespace quillforge
