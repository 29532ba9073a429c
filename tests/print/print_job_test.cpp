/*
 * Runs whole print jobs through CPrtJob against a PrintServer and reads the words back from the
 * PDF that arrives. FakeReturn stands for the tax return: it draws a form code on each page and
 * records the geometry and origins it is given. The fixture's Print calls BeginJob,
 * PrintSelectedPages and ClosePrinters in that order, and SheetsOf turns a job into one string per
 * sheet, so that order and grouping can be compared.
 */
#include "output/print/print_job.h"

#include <gmock/gmock.h>

#include "platform/ascii.h"
#include "platform/windows1252.h"
#include "tests/support/print_server.h"
#include "tests/support/scoped.h"
#include "tests/support/tools.h"

namespace quillforge {
namespace {

using test::PrintServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each page shows its form code.
class FakeReturn : public PrintableReturn {
 public:
  explicit FakeReturn(std::initializer_list<const char*> form_codes) {
    for (const char* code : form_codes) table.push_back({.form_code = code});
  }

  // Assigns and returns in one step, so `loaded` also tells whether a job came as far as loading
  // the return.
  bool Load(int, bool) override { return loaded = loadable; }
  std::span<PageEntry> pages() override { return table; }
  CTaxFont& fonts() override { return fonts_; }

  void SetOutputGeometry(const OutputGeometry& given) override {
    geometry = given;
    fonts_.SetScale(given.cell.width, given.device.height);
  }

  bool RenderPage(int page, DrawTarget& target, std::string_view, bool) override {
    // Recorded before the page can fail, so the number of origins is the number of pages tried,
    // including an unreadable one.
    origins.push_back(target.device()->state().viewport_origin);
    target.SelectFont({.code = "H12"});
    target.DrawText({.at = {100, 300}, .text = table[page].form_code});
    return page != unreadable_page;
  }

  PageTable table;
  bool loadable = true;
  bool loaded = false;
  // No page has the index -1, so by default every page can be read.
  int unreadable_page = -1;
  OutputGeometry geometry;
  std::vector<Point> origins;

 private:
  CTaxFont fonts_;
};

// The words of each sheet, in the order in which they were drawn.
std::vector<std::string> SheetsOf(const test::PrintedJob& job) {
  std::string text = test::RunTool({"pdftotext", "-raw", job.pdf_path, "-"}).output;
  std::ranges::replace(text, '\n', ' ');
  std::vector<std::string> sheets;
  for (const std::string_view sheet : Split(text, "\f")) sheets.emplace_back(Trim(sheet));
  // pdftotext ends every page with a form feed, which leaves an empty piece behind the last one.
  sheets.pop_back();
  return sheets;
}

class PrintJob : public ::testing::Test {
 protected:
  // Stops at the first step that fails. The job is local, so it is destroyed before the caller
  // looks at the server.
  bool Print(const std::set<int>& pages, const PrintOptions& options = {}) {
    CPrtJob job(options);
    return job.BeginJob(PrintServer::kPrinter, return_) && job.PrintSelectedPages(pages) &&
           job.ClosePrinters();
  }

  std::vector<std::string> LastSheets() {
    const auto jobs = server_.Jobs();
    return jobs.empty() ? std::vector<std::string>() : SheetsOf(jobs.back());
  }

  test::ScopedSettings settings_;
  PrintServer server_;
  FakeReturn return_{"C91", "K81", "T11", "C92", "K82", "C93"};
};

TEST(PageMetrics, FitTheGridIntoThePrintableArea) {
  // In the rows for one page a sheet, the page is the extent less 2 dots each way: 4800 x 6360
  // gives 4798 x 6358. The four-up row has the same extent as the first but a smaller cell and
  // page.
  const struct {
    Size extent;
    bool four_up;
    Size cell, page;
    Point margin;
  } cases[] = {
      {{4800, 6360}, false, {50, 101}, {4798, 6358}, {0, 29}},
      {{4960, 6400}, false, {51, 102}, {4958, 6398}, {60, 7}},
      {{4800, 6360}, true, {23, 49}, {2163, 3088}, {305, 159}},
  };
  for (const auto& c : cases) {
    const PageMetrics metrics = ComputePageMetrics({c.extent, 600}, c.four_up);
    EXPECT_EQ(metrics.cell, c.cell);
    EXPECT_EQ(metrics.page, c.page);
    EXPECT_EQ(metrics.margin, c.margin);
  }
}

TEST_F(PrintJob, SpoolsTheSelectedPagesAsOneDocument) {
  return_.table[1].desc.protocol = Protocol::kXml;
  return_.table[2].form_code = "Impôt-1 234,56 €"_cp1252;
  // Page 99 lies beyond the table and is passed over. Reverse order and four-up are asked for
  // without setting `caller_job`, and the sheets still come out forward with one page each; the
  // tests where those options take effect set it to false.
  ASSERT_TRUE(Print({0, 1, 2, 4, 5, 99}, {.reverse = true, .four_up = true}));

  auto jobs = server_.Jobs();
  ASSERT_EQ(jobs.size(), 1U);
  EXPECT_EQ(jobs[0].attributes["job-name"], "Tovex tax return");
  EXPECT_THAT(SheetsOf(jobs[0]), ElementsAre("C91", "K81", "Impôt-1 234,56 €", "K82", "C93"));
  EXPECT_EQ(test::RunTool({"qpdf", "--check", jobs[0].pdf_path}).status, 0);
  EXPECT_THAT(test::RunTool({"pdfinfo", jobs[0].pdf_path}).output, HasSubstr("612 x 792 pts"));

  EXPECT_EQ(return_.geometry.device, (Size{4750, 6262}));
  EXPECT_EQ(return_.geometry.printable, (Size{4798, 6358}));
  EXPECT_EQ(return_.geometry.destination, -1);
  // The first page starts at the margin that the metrics give for this paper, the second, whose
  // protocol is kXml, at the corner of the printable area.
  EXPECT_EQ(return_.origins[0], (Point{0, 29}));
  EXPECT_EQ(return_.origins[1], Point{});
}

TEST_F(PrintJob, DestructionCompletesTheDocumentUnderItsFrenchName) {
  g_cLanguage = Language::kFrench;
  {
    // Leaving this scope without ClosePrinters must still send the document.
    CPrtJob job;
    ASSERT_TRUE(job.BeginJob(PrintServer::kPrinter, return_) && job.PrintSelectedPages({0}));
  }
  EXPECT_EQ(server_.Jobs().at(0).attributes["job-name"], "Déclaration de revenu par Sorvelin");
}

TEST_F(PrintJob, SpoolsNothingWithoutPagesOrAfterAFailure) {
  CPrtJob unknown;
  // Both calls must fail: `||` goes on to print although BeginJob has already refused the printer.
  EXPECT_FALSE(unknown.BeginJob("nowhere", return_) || unknown.PrintSelectedPages({0}));
  EXPECT_FALSE(return_.loaded || unknown.GetTaxRet());

  // An empty selection counts as success but sends no job.
  EXPECT_TRUE(Print({}));

  return_.unreadable_page = 1;
  EXPECT_FALSE(Print({0, 1, 2}));
  // Pages 0 and 1 were tried and page 2 was not. Page 0 had been drawn without error, yet nothing
  // of the job may reach the server.
  EXPECT_EQ(return_.origins.size(), 2U);

  return_.loadable = false;
  EXPECT_FALSE(Print({0}));
  EXPECT_THAT(server_.Jobs(), IsEmpty());
}

TEST_F(PrintJob, FailsWhenTheServerIsGoneByTheEnd) {
  CPrtJob job;
  ASSERT_TRUE(job.BeginJob(PrintServer::kPrinter, return_) && job.PrintSelectedPages({0}));
  // The pages are already drawn at this point, so the loss of the server can only show when the
  // job is closed.
  server_.Stop();
  EXPECT_FALSE(job.ClosePrinters());
}

TEST_F(PrintJob, ReversesSheetsAndPutsFourPagesOnOne) {
  ASSERT_TRUE(Print({0, 1, 2, 3, 4}, {.caller_job = false, .reverse = true}));
  EXPECT_THAT(LastSheets(), ElementsAre("K82", "C92", "T11", "K81", "C91"));

  // Drops the origins of the five pages printed above, so that the list below holds the four-up
  // run alone.
  return_.origins.clear();
  // The flag makes page 5 start a new sheet, although the sheet of "K82" has three places left.
  return_.table[5].desc.page_flag = 1;
  ASSERT_TRUE(Print({}, {.caller_job = false, .all_pages = true, .four_up = true}));
  // Places fill from left to right, then down: x is 326 or 2589, y is 180 or 3296. A new sheet
  // starts again at the first place.
  EXPECT_THAT(LastSheets(), ElementsAre("C91 K81 T11 C92", "K82", "C93"));
  EXPECT_THAT(return_.origins, ElementsAre(Point{326, 180}, Point{2589, 180}, Point{326, 3296},
                                           Point{2589, 3296}, Point{326, 180}, Point{326, 180}));
}

TEST_F(PrintJob, SelectsByPageKind) {
  return_.table[1].desc.page_kind = 8;
  return_.table[2].desc.page_kind = 7;
  return_.table[3].desc.page_kind = 2;
  // Page 5 comes in through `marked` and page 1 through its kind 8; kinds 7 and 2 are not asked
  // for and stay out.
  ASSERT_TRUE(Print({5}, {.selection = PageSelection::kPageKinds,
                          .kinds = {.marked = true, .kinds_6_8_10 = true}}));
  EXPECT_THAT(LastSheets(), ElementsAre("K81", "C93"));
}

TEST_F(PrintJob, CopiesSendEachAgencyItsOwnForms) {
  return_.table[3].reason = 1;
  return_.table[4].form_code = "A77";
  PrintOptions options = {.caller_job = false,
                          .selection = PageSelection::kEveryPage,
                          .by_agency = true,
                          .enabled = 0b111};
  CPrtJob job(options);
  ASSERT_TRUE(job.BeginJob(PrintServer::kPrinter, return_) && job.PrintCopies(2));
  // Each copy is a full set, with the "C" forms before the "K" form whatever their place in the
  // table. Page 3 is left out for its reason, and "T11" and "A77" do not appear.
  EXPECT_THAT(LastSheets(), ElementsAre("C91", "C93", "K81", "C91", "C93", "K81"));

  options.counted_only = 0b1;
  CPrtJob counting(options);
  ASSERT_TRUE(counting.BeginJob(PrintServer::kPrinter, return_) && counting.PrintCopies(1));
  EXPECT_THAT(LastSheets(), ElementsAre("K81"));
  // The two "C" pages are counted though not printed; with "K81" that makes three.
  EXPECT_EQ(counting.pages_printed(), 3);
}

}  // namespace
}  // namespace quillforge
