// GetSVGPages and GetBlankForm, judged by xmllint.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/ascii.h"
#include "sample/drill_catalogue_writer.h"
#include "sample/form_items.h"
#include "sample/form_map_writer.h"
#include "sample/viewer_pages.h"
#include "sample/xml_form.h"
#include "tests/exports/returns.h"
#include "tests/support/tools.h"

namespace quillforge {
namespace {

using sample::CallGetBlankForm;
using sample::CallGetSVGPages;
using sample::QueueWriter;
using sample::SplitViewerPages;
using sample::ViewerAnswer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What an XPath expression makes of a document; a malformed one fails the test. XAML and the index
// declare no encoding, so the reader is told.
std::string Query(const std::string& document, const std::string& expression) {
  const test::TempFolder folder;
  // A document with a declaration of its own must not get a second one, which would make it
  // malformed.
  const std::string declaration =
      document.starts_with("<?") ? "" : "<?xml version='1.0' encoding='windows-1252'?>";
  const test::ToolResult result = test::RunTool({"xmllint", "--huge", "--xpath", expression,
                                                 folder.Write("doc.xml", declaration + document)});
  EXPECT_EQ(result.status, 0) << expression << ": " << result.output;
  return std::string(TrimRight(result.output, "\n"));
}

std::string Text(const std::string& document, const std::string& path) {
  return Query(document, "string(" + path + ")");
}

// Gives -1 when the query yields no number. No real count equals that, so comparisons fail and
// loops up to the count do not run.
int Count(const std::string& document, const std::string& path) {
  return LeadingInt(Query(document, "count(" + path + ")")).value_or(-1);
}

std::vector<std::string> ListedForms(const std::string& index) {
  std::vector<std::string> codes;
  for (int i = 1, count = Count(index, "//Form"); i <= count; ++i) {
    // XPath counts from 1. //Form[2] means the second Form of its parent, which is the second of
    // the index because the Form elements are siblings under Forms.
    codes.push_back(Text(index, fmt::format("//Form[{}]/@pid", i)));
  }
  return codes;
}

// A return whose one form, which stands for F02, has a head field and a table of three rows a page.
struct TableCall : sample::HostCall {
  static constexpr int kTable = 4;
  static constexpr int kRowField = 101;

  explicit TableCall(const QueueWriter& queue, const QueueWriter& blank = BlankRecords(1)) {
    // The ampersand and angle brackets in the title let the index tests prove that names are
    // escaped.
    sample::XmlForm form("S70", "Gifts & <more>");
    form.head.Height(1000).Field({.number = 7, .y = 500, .type = FORMSSTRINGLCODE, .length = 9});
    // The continued head has no field, so field 7 occurs once however many pages follow.
    form.continued_head.Height(1000);
    // The row height bears on the page breaks that the tests count on: four rows make two pages
    // and ninety make thirty.
    form.AddTable(kTable).line.Height(3000).Field(
        {.number = kRowField, .x = 500, .y = 200, .type = FORMSSTRINGLCODE, .length = 40});
    sample::FormsFileWriter forms;
    form.AddTo(forms);
    sample::AddBlankForm(forms, "S70", blank);
    forms.Install(folder.path(), type, year);
    sample::FormMapWriter()
        .Add({.code = "S70", .statuses = "100001"})
        .Install(folder.path(), type, year);
    sample::DrillCatalogueWriter()
        .AddCodeTable({{"S70", "F02"}})
        .Install(folder.path(), type, year);
    buffers.queue = queue.Finish();
    data_folder = folder.path();
  }

  // The queue comes in by value and goes back with the table closed and the form still open, so
  // calls can be chained to give one form several occurrences of the table.
  static QueueWriter WithTable(QueueWriter queue, const std::vector<std::string>& rows) {
    queue.OpenTable(kTable);
    for (const std::string& row : rows) queue.Text(kRowField, row);
    return queue.CloseTable();
  }

  static QueueWriter BlankRecords(size_t rows) {
    const std::vector<std::string> texts(rows, std::string(40, '.'));
    return WithTable(QueueWriter::WithoutClient().StartForm("S70"), texts).EndForm();
  }

  test::TempFolder folder;
};

TEST(GetSVGPages, TheSampleIsWellFormedInBothDialects) {
  const test::SampleCall call(Language::kFrench);
  for (const bool xaml : {false, true}) {
    const ViewerAnswer answer = CallGetSVGPages(call, {.xaml = xaml, .embed_images = true});
    ASSERT_EQ(answer.status, QUILLFORGE_OK);
    const std::vector<std::string> pages = SplitViewerPages(answer.pages);
    EXPECT_EQ(Count(answer.index, "//Form"), static_cast<int>(pages.size()));
    int rectangles = 0;
    // An overlay carries zq-taxfield. SVG pages must have one for each F element of the index, and
    // XAML pages none.
    for (const std::string& page : pages) rectangles += Count(page, "//*[@zq-taxfield]");
    EXPECT_EQ(rectangles, xaml ? 0 : Count(answer.index, "//F"));
    EXPECT_THAT(Text(pages.at(0), "/"), HasSubstr("Côté-Marsh"));
  }
}

TEST(GetSVGPages, NoValueBreaksAPageOrTheIndex) {
  // A closing tag, an ampersand, both quotes, two control codes and the end mark of a CDATA
  // section: each of these could end or break some piece of markup if copied as it stands.
  const TableCall call(
      TableCall::WithTable(QueueWriter().StartForm("S70"), {"</svg>&\"'\x01\x1B]]>"}).EndForm());
  for (const bool xaml : {false, true}) {
    const ViewerAnswer answer = CallGetSVGPages(call, {.xaml = xaml});
    // The stored code 1 is a capital letter; the other control code shows as a blank.
    EXPECT_THAT(Text(answer.pages, "/"), HasSubstr("</svg>&\"'Â ]]>"));
    EXPECT_EQ(Text(answer.index, "//F[@fn=101]/D"), "</svg>&\"'Â ]]>");
  }
  // Nor does a form code that reads like the start of a later attribute.
  const std::string index = CallGetSVGPages(test::PlainCall({" o="})).index;
  // The code reads like the page attribute o. That attribute must still be P, for an upright page,
  // rather than something found inside pid.
  EXPECT_EQ(Query(index, "concat(//Form/@pid, '|', //Form/@pn, '|', //Form/@o)"), " o=|0|P");
}

TEST(GetSVGPages, IndexesATableOverTwoPagesAndItsSecondOccurrence) {
  // Three rows fit on a page, so page 0 holds a, b and c, and page 1 holds d with x and y of the
  // second table. Row numbers go on over the page break, 4 for d, and start again at 1 with the
  // new occurrence.
  const QueueWriter first =
      TableCall::WithTable(QueueWriter().StartForm("S70", 2).Text(7, "head"), {"a", "b", "c", "d"});
  const TableCall call(TableCall::WithTable(first, {"x", "y"}).EndForm());
  const std::string index = CallGetSVGPages(call).index;

  EXPECT_THAT(
      ReplaceAll(index, "\r\n", ""),
      testing::StartsWith(
          R"(<Forms><Form pid="S70" pn="0" pi="2" o="P" tp="F" te="O" tv="F" ft="1">)"
          R"(<PD><D>0</D><D>5</D></PD><N>Gifts &amp; &lt;more&gt; p1</N><FS>)"
          R"(<F fn="7" ft="227" tn="0" ti="0" ln="0" st="1" si="1" t="0" b="0" l="0" r="0">)"
          R"(<L>/kb/hf_7.htm</L><D>head</D></F>)"));
  std::vector<std::string> rows;
  for (int i = 1; i <= Count(index, "//F[@tn=4]"); ++i) {
    // The parentheses number the matches through the whole index; without them the number would
    // count within one page, where there is no fourth row. Two steps up from a field is its Form,
    // which has the page number.
    rows.push_back(Query(index, fmt::format("concat({0}/../../@pn, ' ', {0}/@ti, ' ', {0}/@ln, ' ',"
                                            "{0}/@si, ' ', {0}/D, ' ', {0}/L)",
                                            fmt::format("(//F[@tn=4])[{}]", i))));
  }
  EXPECT_THAT(rows, ElementsAre("0 1 1 1 a /kb/hf_10100.htm", "0 1 2 2 b /kb/hf_10100.htm",
                                "0 1 3 3 c /kb/hf_10100.htm", "1 1 4 4 d /kb/hf_10100.htm",
                                "1 2 1 1 x /kb/hf_10100.htm", "1 2 2 2 y /kb/hf_10100.htm"));
}

TEST(GetSVGPages, ASelectedPageGetsItsOwnOverlays) {
  TableCall call(
      TableCall::WithTable(QueueWriter().StartForm("S70"), {"a", "b", "c", "d"}).EndForm());
  // Page 1 holds only row d. Index 99 lies past the last page and is passed over without failing
  // the call.
  call.page_indexes = {1, 99};
  const ViewerAnswer answer = CallGetSVGPages(call);
  ASSERT_EQ(answer.status, QUILLFORGE_OK);
  // The index still lists both pages; the selection narrows the drawn pages alone.
  EXPECT_THAT(ListedForms(answer.index), ElementsAre("S70", "S70"));
  EXPECT_EQ(Count(answer.pages, "//*[@zq-taxfield]"), 1);
  EXPECT_EQ(Text(answer.pages, "//*[@zq-taxfield]/@instance"), "4");
}

TEST(GetSVGPages, WithoutPagesTheIndexStillComes) {
  test::PlainCall call({"C01", "C0L"}, 2018);
  const ViewerAnswer sorted = CallGetSVGPages(call, {.index_only_sorted = true});
  const ViewerAnswer unsorted = CallGetSVGPages(call, {.index_only = true});
  // Pages count from 0, so index 2 is just past the two that exist and leaves nothing to draw.
  call.page_indexes = {2};
  for (const ViewerAnswer& answer : {sorted, unsorted, CallGetSVGPages(call)}) {
    EXPECT_EQ(answer.status, QUILLFORGE_NO_PAGES);
    EXPECT_EQ(answer.pages, "");
    EXPECT_EQ(Count(answer.index, "//FS | //PD"), 0);
    EXPECT_EQ(Text(answer.index, "//Form[@o='L'][@tp='F']/@pid"), "C0L");
  }
}

TEST(GetSVGPages, OlderYearsHideTheBarcodePagesInPagesAndIndexAlike) {
  // For 2018 both K10 and K98 drop out, for 2020 K98 alone; K99 stays in both.
  const std::vector<std::string> codes = {"C01", "K99", "K98", "K10", "C02"};
  const ViewerAnswer older = CallGetSVGPages(test::PlainCall(codes, 2018));
  EXPECT_THAT(ListedForms(older.index), ElementsAre("C01", "K99", "C02"));
  const std::vector<std::string> pages = SplitViewerPages(older.pages);
  ASSERT_EQ(pages.size(), 3U);
  EXPECT_THAT(pages[2], HasSubstr("C02E"));
  // A return whose Quebec chunks fit on one page has no K98.
  EXPECT_THAT(ListedForms(CallGetSVGPages(test::PlainCall(codes, 2020)).index),
              ElementsAre("C01", "K99", "K10", "C02"));
}

TEST(GetSVGPages, ABadArgumentDeliversNothing) {
  test::PlainCall call({"C01"});
  // Changed after the files were installed, so the year is the one thing wrong with the call.
  call.year = -1;
  const ViewerAnswer answer = CallGetSVGPages(call);
  EXPECT_EQ(answer.status, QUILLFORGE_FAILED);
  EXPECT_EQ(answer.index + answer.pages, "");
}

TEST(GetBlankForm, LaysOutAllOfALongQueue) {
  // The return's queue is empty, so everything laid out comes from the blank form's own queue: 90
  // rows at three a page are 30 pages, and the head field brings the fields to 91.
  const TableCall call(QueueWriter(), TableCall::BlankRecords(90));
  const ViewerAnswer answer = CallGetBlankForm(call, "S70");
  ASSERT_EQ(answer.status, QUILLFORGE_OK);
  const std::vector<std::string> pages = SplitViewerPages(answer.pages);
  ASSERT_EQ(pages.size(), 30U);
  EXPECT_EQ(Count(answer.index, "//F"), 91);
  EXPECT_EQ(Text(pages.back(), "/*/@zq-form"), "S70");
  EXPECT_EQ(Text(pages.back(), "/*/*[last()]/@zq-field-id"), "#K*4;#K*101:I90;");
}

TEST(GetBlankForm, SpeaksTheLanguageOfTheCallAndHoldsNoReturn) {
  const ViewerAnswer answer = CallGetBlankForm(test::SampleCall(Language::kFrench), "S09");
  EXPECT_EQ(Text(answer.pages, "/*/@zq-form-displayname"), "Annexe 9 - Dons");
  EXPECT_THAT(answer.pages, Not(HasSubstr("Marsh")));
}

// The viewer hides these forms in a return of those years, but a blank one was asked for by name.
TEST(GetBlankForm, GivesTheBarcodeFormsOfTheOlderYears) {
  const struct {
    TaxType type;
    int year;
    std::vector<std::string> codes;
  } cases[] = {{TaxType::kT1, 2018, {"K10", "K99", "K98", "K97"}},
               {TaxType::kT2, 2020, {"Y10", "Y90", "Y91"}}};
  for (const auto& [type, year, codes] : cases) {
    const test::PlainCall call(codes, year, type);
    for (const std::string& code : codes) {
      const ViewerAnswer answer = CallGetBlankForm(call, code.c_str());
      EXPECT_EQ(answer.status, QUILLFORGE_OK);
      EXPECT_THAT(ListedForms(answer.index), ElementsAre(code)) << year;
      EXPECT_EQ(SplitViewerPages(answer.pages).size(), 1U) << code << " " << year;
      EXPECT_EQ(Text(answer.pages, "/*/@zq-form"), code);
    }
  }
}

TEST(GetBlankForm, AMissingFormSucceedsWithNothing) {
  const test::SampleCall call;
  // S0 is just the beginning of S09, which the sample has, so a partial code must not match. The
  // cast gives null the type of the other entries, without which the list's type could not be
  // deduced.
  for (const char* code : {"Z99", "S0", "", static_cast<const char*>(nullptr)}) {
    const ViewerAnswer answer = CallGetBlankForm(call, code);
    EXPECT_EQ(answer.status, QUILLFORGE_OK);
    EXPECT_EQ(answer.index + answer.pages, "");
  }
}

}  // namespace
}  // namespace quillforge
