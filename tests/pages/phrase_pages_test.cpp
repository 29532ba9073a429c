/*
 * Runs streams of phrases through CPrtPage::Develop_XML and checks what reaches the recording
 * target, the return and the field registry. A phrase starts with a tilde and a code: ~P names the
 * form, language and page, ~p and ~T draw page and table sections, and ~D sets up and draws data.
 * InstallForm puts a small form into the return, Develop starts a fresh page and runs the phrases
 * on it, and the target's log or words then show the result. The return and the registry carry
 * over from one Develop to the next, the log does not.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "foundation/forms/phrase.h"
#include "platform/windows1252.h"
#include "sample/xml_form.h"
#include "tests/support/test_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// In `phrases` a line break stands for the zero byte that ends a phrase.
void Develop(TestPage& test, std::string phrases, size_t page = 0) {
  // A real zero byte in a literal would cut the string short when it is converted, so the callers
  // write line breaks and they are exchanged here.
  std::ranges::replace(phrases, '\n', '\0');
  // The new page must come first, because the phrases go into its content and page() then develops
  // that same page.
  test.NewPage(page).content().data = std::move(phrases);
  test.page().Develop_XML();
  std::erase(test.target.log, "fill 0,0-8000,10500 #ffffff");  // the paper
}

// Each section of the form says its name.
void InstallForm(TestPage& test) {
  // The layout goes in under T11E and the field list under T11H. Table 3 is a decoy: its text
  // would show up if ~TI7 picked the wrong table. Text in braces is filled in when a section is
  // drawn.
  sample::XmlForm form("T11", "Return");
  form.head.Text({.text = "head"}).Field({.number = 1, .x = 10, .y = 20});
  form.continued_head.Text({.text = "head again"});
  form.foot.Text({.text = "foot"});
  form.continued_foot.Text({.text = "foot for now"});
  form.AddTable(3).line.Text({.text = "other table"});
  sample::XmlTable& table = form.AddTable(7);
  table.head.Text({.text = "table {tablenum}", .tag_id = 4});
  table.continued_head.Text({.text = "table again"});
  table.line.Text({.text = "row {loopnum}"}).Field({.number = 2, .x = 30, .y = 40});
  table.foot.Text({.text = "total"});
  table.continued_foot.Text({.text = "subtotal"});
  test.tax_return.form_items = {{"T11E", form.LayoutItem()}, {"T11H", form.FieldInfoItem()}};
}

TEST(PhrasePages, DrawTheSectionsThatTheyName) {
  TestPage test;
  InstallForm(test);
  // A capital letter draws a section proper and a small one its continued form. ~TL without a
  // number stays on the current row, so "row 1" appears twice.
  Develop(test, "~PT11E1\n~pH\n~ph\n~TI7~Tn1~TH\n~TL1\n~TL\n~Tf\n~Th\n~TL2\n~TF\n~pf\n~pF\n~Z\n");
  EXPECT_THAT(test.target.words(),
              ElementsAre("head", "head again", "table 7", "row 1", "row 1", "subtotal",
                          "table again", "row 2", "total", "foot for now", "foot"));
}

TEST(PhrasePages, DrawEveryKindOfElementAtTheOriginAndScale) {
  TestPage test;
  sample::XmlForm form("T11", "Return");
  form.head.Box({.x = 0, .y = 100, .width = 200, .height = 100, .fill_colour = kPaleGrey})
      .HLine({.x = 0, .y = 100, .length = 200, .pen = -20, .colour = kRed})
      .VLine({.x = 0, .y = 100, .length = 40, .pen = 1})
      .Text({.x = 20,
             .y = 80,
             .text = "Page {pagenum}",
             .font = sample::Font('R', 9.5, "B"),
             .justification = Justification::kRight})
      .Graphic({.x = 40, .y = 60, .height = 30, .name = "/FD"});
  test.tax_return.form_items["T11E"] = form.LayoutItem();
  // Across, the scale is 500 thousandths; down, -5 is no usable scale and full size is used. With
  // the origin at 100,1000 the box's left edge is (0 + 100) * 0.5 + 10 = 60 and its bottom 100 +
  // 1000 + 20 = 1120.
  Develop(test, "~S10,20,500,-5\n~O0,0~PT11E12\n~O100,1000~pH\n");
  EXPECT_THAT(test.target.log,
              ElementsAre("fill 60,1020-160,1120 #eeeeee", "line 60,1120-160,1120 w10 #0000ff",
                          "line 60,1080-60,1120 w1", "text 70,1100 RB  9.5 end 'Page 12'"));
  // The font takes the mean of both scales: (0.5 + 1.0) / 2.
  EXPECT_EQ(test.target.texts[0].font_scale, 0.75);
  // Graphics are collected in the return instead of being drawn, so they are missing from the log
  // above.
  ASSERT_THAT(test.tax_return.graphics, SizeIs(1));
  EXPECT_EQ(test.tax_return.graphics[0].name, "/FD");
  EXPECT_EQ(test.tax_return.graphics[0].placement.at, (Point{80, 1080}));
}

// A font given by ~DD serves one ~DT: after C9 the next text is back to H10, though its position
// carries on. Unknown braces such as {x} are drawn as they stand, while known ones change the
// style midway. The P style prints capitals, accented letters included. Incomplete or unknown
// phrases draw nothing, and what follows a double tilde is skipped.
TEST(PhrasePages, SetDataFields) {
  const struct {
    std::string phrases;
    std::vector<std::string> log;
  } cases[] = {
      {"~DD100,200,3,0,7,2,0,R9~DTabc", {"text 100,200 R9 end 'ab' #0000ff"}},
      {"~DD100,200,,2,30~DTabc", {"text 100,200 H10 middle 'a'"}},
      {"~DD1,2,1,0,0,0,0,C9~DT20~DJ3~DX50~DT23", {"text 1,2 C9 '20'", "text 51,2 H10 end '23'"}},
      {"~DD0,9,1,0,1,0,0,HB9~DT{u}a{/B}b{x}{I}", {"text 0,9 HB9U 'a'", "text 50,9 H9U 'b{x}'"}},
      {std::string("~DD0,9,1,0,1,0,0,H9P~DTHélène"_cp1252),
       {std::string("text 0,9 H9P 'HÉLÈNE'"_cp1252)}},
      {"~DT" + EscapePhraseText("~DTa~~=") + "~DTb\nc",
       {"text 0,0 H10 '~DTa~~='", "text 0,0 H10 'b'"}},
      {"~D~Dz~DT~T~p~?~DTa~~DTb", {"text 0,0 H10 'a'"}},
  };
  TestPage test;
  for (const auto& [phrases, log] : cases) {
    Develop(test, phrases);
    EXPECT_EQ(test.target.log, log) << phrases;
  }
}

TEST(PhrasePages, RestOfAnOverlongRecordIsNotRun) {
  TestPage test;
  // The code DT takes two characters, so this text fills the record exactly. "DTrest" then looks
  // like a phrase of its own, but reading resumes at the next tilde.
  const std::string longest(kMaxPhraseRecord - 2, 'a');
  Develop(test, "~DT" + longest + "DTrest~DTnext");
  EXPECT_THAT(test.target.words(), ElementsAre(longest, "next"));
}

TEST(PhrasePages, RotatedPageKeepsClearOfThePapersEdges) {
  TestPage test(kDeviceTraits);
  test.entry().desc.landscape = true;
  // Zero scales normally mean full size, but a turned page on a device falls back to 986.
  Develop(test, "~S0,0,0,0");
  EXPECT_EQ(test.page().geometry().scale, (Point{986, 986}));
  test.options.quarter_page = true;
  Develop(test, "~S0,0,1,2000");
  // The quarter page brings 2000 down to 1900, and the smallest scale stays 1 instead of dropping
  // to 0.
  EXPECT_EQ(test.page().geometry().scale, (Point{1, 1900}));
}

TEST(PhrasePages, MissingLayoutEndsThePageButALetterNeedsNone) {
  const std::string phrases = "~PL01E1\n~pH~DTDear client\n~pF~DTRegards";
  TestPage test;
  const TraceCapture trace;
  Develop(test, phrases);
  // Even the plain ~DT text is dropped, since the page ends at ~P.
  EXPECT_THAT(test.target.log, IsEmpty());
  EXPECT_THAT(trace.lines(), ElementsAre(StartsWith("CPrtPage::Develop_XML cannot form[L01E] ")));

  test.entry().desc.page_kind = FormDesc::kLetterPage;
  Develop(test, phrases);
  // "Regards" is not drawn because ~pF ends the page.
  EXPECT_THAT(test.target.words(), ElementsAre("Dear client"));
}

TEST(PhrasePages, FormIsReadOnceForAllItsPagesAndInItsOnlyLanguage) {
  TestPage test;
  InstallForm(test);
  // The form's own language wins over the F in the phrases, so T11E is read.
  test.entry().desc.language = Language::kEnglish;
  Develop(test, "~PT11F1~pH");
  Develop(test, "~PT11F2~pH");
  EXPECT_THAT(test.target.words(), ElementsAre("head"));
  // Two pages were developed, yet each item was read once.
  EXPECT_THAT(test.tax_return.items_read, ElementsAre("T11H", "T11E"));
}

TEST(PhrasePages, RegisterTheFieldsOfEachSection) {
  TestPage test;
  InstallForm(test);
  test.tax_return.page_table.push_back({.form_code = "T11", .page_in_form = 1});
  test.tax_return.page_table.push_back({.form_code = "S01", .instance = 2});
  // The head gives field 1 and the table row field 2, which makes the two fields counted for this
  // page.
  Develop(test, "~PT11E1~pH~TI7~Tn1~O0,500~TL1");
  Develop(test, "~PT11E2~TI7~Tn1~O0,100~TL2~O0,300~TL3", 1);
  // The rectangle belongs to the section drawn last, row 3 with its origin at 300, so page_rect()
  // moves 30 and 50 down to 330 and 350.
  test.page().SetFieldRect(2, {20, 30, 90, 50});

  const CFormFieldMgr& registry = *CFormFieldMgr::GetInstance();
  // S01 is found although it was never developed: pages are registered from the page table.
  EXPECT_EQ(registry.GetPageNum("S01 0 2"), 2);
  EXPECT_EQ(registry.GetFieldCount("T11 0 0"), 2);
  const PageFieldRec* field = registry.FindField("T11 1 0", 2, {SectionType::kTableLine, 7, 1, 3});
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->sequence, 3);
  EXPECT_EQ(field->page_rect(), (Rect{20, 330, 90, 350}));
}

// Writes what it is told between the target's own lines.
class LoggingTagger : public PageTagger {
 public:
  // Registers itself with the target and shares its log, so both kinds of line keep their true
  // order. The target has to outlive the tagger.
  explicit LoggingTagger(RecordingTarget& target) : log_(target.log) { target.set_tagger(*this); }

  int MapFieldIndex(std::string_view form_key, int index) override {
    // Adding 100 makes the mapping visible: field 5 of a data phrase is logged as 105, while the
    // layout's tag_id 4 stays 4.
    return form_key == "T11E" ? index + 100 : index;
  }
  void TagField(uint16_t index) override {
    // Index 0 stands for no field and is left out of the log.
    if (index != 0) log_.push_back(fmt::format("field {}", index));
  }
  void SelectTable() override { log_.push_back("select"); }
  void EndTableHead() override { log_.push_back("end head"); }
  void BeginTableRow() override { log_.push_back("row"); }
  void EndTable() override { log_.push_back("end table"); }
  void BeginDataPhrase() override { log_.push_back("("); }
  void EndDataPhrase() override { log_.push_back(")"); }

 private:
  std::vector<std::string>& log_;
};

TEST(PhrasePages, ReportTheirStructureAroundWhatTheyDraw) {
  TestPage test;
  InstallForm(test);
  const LoggingTagger tagger(test.target);
  // The table is reported as ended before its subtotal is drawn and again before the page foot, so
  // a tagger must accept EndTable with no table open. The field number covers the first ~DT, not
  // the second.
  Develop(test, "~PT11E1~TI7~TH~TL1~DD0,0,1,0,1,0,5~DTa~DTb~Tf~pf");
  EXPECT_THAT(test.target.log,
              ElementsAre("select", "field 4", "text 0,0 H10 'table 7'", "end head", "row",
                          "text 0,0 H10 'row 1'", "(", "field 105", "text 0,0 H10 'a'", ")", "(",
                          "text 0,0 H10 'b'", ")", "end table", "text 0,0 H10 'subtotal'",
                          "end table", "text 0,0 H10 'foot for now'"));
}

}  // namespace
}  // namespace quillforge::test
