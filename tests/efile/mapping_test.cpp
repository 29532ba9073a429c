/*
 * Turns a print queue into XML by way of a map file and compares the text and the error code. Run
 * writes the map file and passes it on with the finished queue; Elements puts items on a single
 * page for form A01 and strips line breaks and indentation, so most tests compare one line. The
 * remaining tests cover the error codes, the attachment name and MakeEndTag.
 */
#include <gmock/gmock.h>

#include "efile/mapping/queue_to_xml.h"
#include "efile/mapping/xml_output.h"
#include "platform/ascii.h"
#include "sample/map_file_writer.h"
#include "sample/print_queue.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using namespace sample::map;
using sample::MapFileWriter, sample::MapNode, sample::QueueWriter;
using testing::FieldsAre;

class Mapping : public testing::Test {
 protected:
  XmlText Run(const MapFileWriter& file, const QueueWriter& queue, std::string_view name = "M") {
    return PQ2Xml_RunFromMemory(queue.Finish(), folder_.Write("map", file.Build()), name);
  }

  // What the items give for form A01, without the layout.
  std::string Elements(std::vector<MapNode> items, const QueueWriter& queue) {
    // Items are wrapped in a page without a tag, so nothing but their own elements appears.
    XmlText xml = Run(MapFileWriter().AddPage("M", {"A01", "", {Page("A01", "", items)}}), queue);
    EXPECT_EQ(xml.error, MapError::kNone);
    std::string text;
    for (const std::string_view line : Split(xml.text, "\n")) text += TrimLeft(line);
    return text;
  }

  static QueueWriter Form() { return QueueWriter().StartForm("A01"); }

  test::TempFolder folder_;
  test::ScopedSettings settings_{{.data_folder = folder_.path()}};
};

TEST_F(Mapping, LaysOutEachPageOfTheMapThatTheQueueHasFormsFor) {
  const std::string long_text(51, 'x');
  MapFileWriter file;
  // The attributes are part of the start tag only; the end tag is cut back to </Return>.
  file.SetOutermostTag("M", "Return year='2023'");
  // The queue has no form C01, so even this fixed text is left out.
  file.AddPage("M", {"C01", "Absent", {FixedText("x", "Fixed")}});
  file.AddPage("M", {"A01 B01",
                     "Set",
                     {Page("A01", "<A n='1'>", {Field(1, "Line"), Field(2, "Note", 2)}),
                      FixedText("x", "Open").WithOption(map_option::kNoEndTag)}});
  // Two A01 forms give two <A> elements, each with only the field it holds. B01 selects the same
  // page, but no item asks for its amount. The 51 characters go on a line of their own without
  // indentation.
  const QueueWriter queue =
      Form().Cents(1, 1200).StartForm("B01").Cents(1, 5).StartForm("A01").Text(2, long_text);
  EXPECT_THAT(Run(file, queue), FieldsAre("<Return year='2023'>\n"
                                          " <Set>\n"
                                          "  <A n='1'>\n"
                                          "   <Line>12.00</Line>\n"
                                          "  </A>\n"
                                          "  <A n='1'>\n"
                                          "   <Note>\n" +
                                              long_text +
                                              "\n   </Note>\n"
                                              "  </A>\n"
                                              "  <Open>x </Set>\n"
                                              "</Return>\n",
                                          MapError::kNone));
}

TEST_F(Mapping, LeavesOutEmptyElementsUnlessTheyAreRequired) {
  // The blank in field 1 counts as empty, so Gone disappears as a whole, while the required c
  // keeps its group. Client value 12503 and system value 8 give false rather than nothing, and
  // system value 16 has no value, so h is dropped.
  EXPECT_EQ(Elements({Group("Gone", {Field(1, "a"), Field(9, "b")}),
                      Group("Kept", {Field(9, "c").Occurring(1)}).Occurring(2),
                      Field(9, "d").Occurring(1).WithOption(map_option::kZeroWhenEmpty),
                      ClientValue(77, "e").Occurring(3, 2), ClientValue(12503, "f").Occurring(1),
                      SystemValue(8, "g"), SystemValue(16, "h"), Field(2, "i")},
                     Form().Text(1, " ").CheckMark(2)),
            "<Kept><c></c></Kept><d>0</d><e></e><e></e><f>false</f><g>false</g><i>true</i>");
}

TEST_F(Mapping, WritesATableRowByRow) {
  // The second value for field 1 starts a new row, and that row has no field 3.
  QueueWriter queue = Form().OpenTable(4).Text(3, "R\"D").Integer(1, 10).Integer(1, 20);
  queue.Integer(8, 30).CloseTable();
  // Field 3 has no tag and writes nothing itself, but $3 puts its value into the tag of the cell,
  // with the quote escaped. In the second row it is empty, hence "Cell id=".
  const MapNode row = Row("Row", {Field(3, ""), Group("", {Field(1, "'Cell id=' + $3")})});
  // Table 0 goes over the same rows again and repeats its own tag for each of them. The row item
  // behind the table writes nothing.
  EXPECT_EQ(
      Elements({Table(4, "T", {row, Field(8, "Sum"), Table(0, "Again", {Field(1, "n")})}), row},
               queue),
      "<T><Row><Cell id=R&#34;D>10</Cell></Row><Row><Cell id=>20</Cell></Row><Sum>30</Sum>"
      "<Again><n>10</n></Again><Again><n>20</n></Again></T>");
}

TEST_F(Mapping, NamesElementsAfterTheFieldsThatAWildcardMatches) {
  // The field's id is appended to the tag, and an empty tag is replaced by xxxx_.
  EXPECT_EQ(
      Elements({Field(kAnyMapId, "L"), Field(kAnyMapId, "")}, Form().Integer(10, 1).Integer(20, 2)),
      "<L10>1</L10><L20>2</L20><xxxx_10>1</xxxx_10><xxxx_20>2</xxxx_20>");
}

TEST_F(Mapping, TakesSomeValuesFromOtherPages) {
  // The cents of field 435 are on page Y01 under 6435, which makes 12.05. Field 436 stays 12
  // although 6436 is there as well.
  QueueWriter queue = Form().Dollars(435, 12).Dollars(436, 12).Text(5, "own");
  queue.StartForm("Y01").Integer(6435, 5).Integer(6436, 5);
  queue.StartForm("TZZ").Text(5, "shared").Text(19899, "x").Text(19900, "y").Text(19975, "z");
  // Field 5 exists on both pages, and the option picks TZZ over the form's own value. Without the
  // option 19899 is not found on TZZ, but 19900 is. 19975 gives 0 and not the stored z.
  EXPECT_EQ(Elements({Field(435, "a").WithOption(map_option::kSeparateCents),
                      Field(436, "b").WithOption(map_option::kSeparateCents),
                      Field(5, "c").WithOption(map_option::kFromSummaryPage), Field(19899, "d"),
                      Field(19900, "e"), Field(19975, "Member")},
                     queue),
            "<a>12.05</a><b>12</b><c>shared</c><e>y</e><Member>0</Member>");
}

TEST_F(Mapping, ReportsWhyItWroteNothing) {
  const MapFileWriter file = MapFileWriter().SetOutermostTag("M", "Root");
  // This call also writes the map file that the calls below open by path, so it has to come first.
  EXPECT_THAT(Run(file, Form(), "OTHER"), FieldsAre("", MapError::kNoSuchMap));
  EXPECT_EQ(PQ2Xml_RunFromFile({}, folder_.PathOf("map"), "M").error, MapError::kEmptyFamily);
  EXPECT_EQ(PQ2Xml_RunFromFileCurYear(1, 2, folder_.PathOf("map"), "M").error,
            MapError::kEmptyFamily);
  EXPECT_EQ(PQ2Xml_RunFromFileDefault(1, folder_.PathOf("map"), "M").error, MapError::kEmptyFamily);
  // The queue is empty too, but the absent map file is what gets reported.
  EXPECT_EQ(PQ2Xml_RunFromMemory({}, folder_.PathOf("absent"), "M").error, MapError::kFileMissing);
  EXPECT_EQ(PQ2Xml().WriteXml("M").error, MapError::kNoQueue);
}

TEST_F(Mapping, GivesUpOnRepetitionsThatMultiplyWithoutBound) {
  // Two nested levels of 32767 repetitions would make over a billion elements with tags of 1000
  // characters, so the run has to stop early with an error.
  MapNode item = ClientValue(1, std::string(1000, 'a')).Occurring(INT16_MAX);
  // The list copies item before the assignment, which gives one nested level and no cycle.
  item.children = {item};
  EXPECT_EQ(Run(MapFileWriter().AddPage("M", {"A01", "", {item}}), Form()).error,
            MapError::kFileDamaged);
}

TEST_F(Mapping, NamesTheAttachment) {
  const test::ScopedSettings corporation({.type = TaxType::kT2});
  // A text may hold the byte that starts a form, followed by a form's code.
  const Bytes queue = QueueWriter({.type = TaxType::kT2, .name = "ACME INC."})
                          .StartForm("Y01")
                          .Text(1, "\xE4TZZ x")
                          .StartForm("TZZ")
                          .Text(19925, "Acme")
                          .Finish();
  // The name comes from field 19925 of the real TZZ form, not from the lookalike inside the text
  // of Y01.
  EXPECT_EQ(PQ2Xml_AttachmentName(queue, 60), "Acme");
  // With a limit of 6 the queue's own name is used, cut to six characters, even though "Acme" is
  // shorter.
  EXPECT_EQ(PQ2Xml_AttachmentName(queue, 6), "ACME I");
}

TEST(EndTag, DropsAttributes) {
  EXPECT_EQ(MakeEndTag("Amount\tcurrency='CAD'"), "</Amount>");
  // A bracket inside quotes does not open a tag, and several tags keep their order.
  EXPECT_EQ(MakeEndTag("<A x='1'\n y='<'> <B>"), "</A> </B>");
}

}  // namespace
}  // namespace quillforge
