/*
 * Drives Printer against a PrintServer whose queues differ in what they offer, and checks the
 * format it picks, the attributes it sends and the PDF it makes. A sheet goes through StartDoc,
 * StartPage, EndPage and EndDoc in that order; the job is looked up on the server after EndDoc.
 */
#include "platform/printing/printer.h"

#include <gmock/gmock.h>
#include <signal.h>

#include "tests/support/pdf_file.h"
#include "tests/support/print_server.h"
#include "tests/support/tools.h"

namespace quillforge {
namespace {

using test::PrintServer;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// False as soon as one step fails, whichever it is.
bool PrintBlankSheet(Printer& printer) {
  return printer.StartDoc("blank") && printer.StartPage() && printer.EndPage() && printer.EndDoc();
}

// Letter paper is 8.5 x 11 inches, so 5100 x 6600 dots at 600 dots per inch. The plain printer
// comes out with A4, 2479 x 3508 dots at 300.
TEST(Printer, UsesLetterPaperWhereItIsOffered) {
  const PrintServer server;
  const struct {
    const char* name;
    int dots_per_inch;
    Size paper;
    Rect printable;
  } cases[] = {
      {PrintServer::kPrinter, 600, {5100, 6600}, {150, 120, 4950, 6480}},
      {PrintServer::kPlainPrinter, 300, {2479, 3508}, {75, 75, 2404, 3433}},
      {PrintServer::kRawPrinter, 600, {5100, 6600}, {150, 150, 4950, 6450}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto printer = Printer::Open(c.name);
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->format().dots_per_inch, c.dots_per_inch);
    EXPECT_EQ(printer->format().paper, c.paper);
    EXPECT_EQ(printer->format().printable, c.printable);
    EXPECT_TRUE(PrintBlankSheet(*printer));
  }
}

TEST(Printer, AsksOnlyForSettingsThatThePrinterOffers) {
  const PrintServer server;
  const PrinterSettings wishes = {.duplex = true, .tray = PaperTray::kLower};
  ASSERT_TRUE(PrintBlankSheet(*Printer::Open(PrintServer::kPrinter)));
  ASSERT_TRUE(PrintBlankSheet(*Printer::Open(PrintServer::kPrinter, wishes)));
  ASSERT_TRUE(PrintBlankSheet(*Printer::Open(PrintServer::kPlainPrinter, wishes)));

  auto jobs = server.Jobs();
  ASSERT_EQ(jobs.size(), 3U);
  EXPECT_EQ(jobs[0].attributes["sides"], "one-sided");
  // The sizes are in hundredths of a millimetre: 8.5 inches are 215.9 mm, hence 21590.
  EXPECT_EQ(jobs[0].attributes["media-col"], "{media-size={x-dimension=21590 y-dimension=27940}}");
  EXPECT_EQ(jobs[1].attributes["sides"], "two-sided-long-edge");
  EXPECT_THAT(jobs[1].attributes["media-col"], HasSubstr("media-source=bottom"));
  // The wishes were the same as for the second job, but this printer offers neither setting, so
  // the request must not name them.
  EXPECT_FALSE(jobs[2].attributes.contains("sides") || jobs[2].attributes.contains("media-col"));
}

// The first sheet shows a bitmap and a copy of it, the second the bitmap twice where they were.
TEST(Printer, StoresABitmapOnceUntilItIsRepaintedAndNamesItOnceOnASheet) {
  const PrintServer server;
  const auto printer = Printer::Open(PrintServer::kPrinter);
  ASSERT_TRUE(printer->StartDoc("pictures"));
  CBitmap bitmap = CBitmap::Create({8, 8}).value();
  bitmap.SetPixel({1, 2}, kRgbWhite);
  // Equal pixels in a separate object: the copy is stored as a picture of its own.
  const CBitmap copy = CBitmap::FromPixels(bitmap.size(), bitmap.Pixels()).value();
  for (int sheet = 0; sheet < 3; ++sheet) {
    // Repainting changes the pixels of a bitmap that is already stored, so it has to be stored
    // anew.
    if (sheet == 2) bitmap.SetPixel({1, 1}, kRgbWhite);
    printer->StartPage();
    printer->device()->StretchBitmap({100, 100, 900, 900}, bitmap);
    printer->device()->StretchBitmap({1100, 100, 1900, 900}, sheet == 0 ? copy : bitmap);
    printer->EndPage();
  }
  ASSERT_TRUE(printer->EndDoc());
  const std::string path = server.Jobs().at(0).pdf_path;
  const std::string pdf = test::ReadFile(path);
  int pictures = 0;
  for (size_t at = 0; (at = pdf.find("/Subtype /Image", at + 1)) != pdf.npos;) ++pictures;
  // One each for the bitmap, its copy and the repainted bitmap; the second sheet adds none.
  EXPECT_EQ(pictures, 3);
  // qpdf warns, and exits with 3, on a key that a dictionary gives twice.
  EXPECT_EQ(test::RunTool({"qpdf", "--check", path}).status, 0);
  const test::PdfFile job(pdf);
  // The copy and the bitmap must look alike on paper, so the first two sheets match dot for dot.
  EXPECT_TRUE(job.Picture(1, 100) == job.Picture(2, 100));
}

TEST(Printer, ReportsEveryWayOfNotPrinting) {
  PrintServer server;
  // Besides unknown and empty names, those with a slash or a question mark must be refused, not
  // read as a path or a query.
  for (const char* name : {"nowhere", "", "office/../plain", "office?x"}) {
    EXPECT_EQ(Printer::Open(name), nullptr) << name;
  }
  // This printer can be opened; the refusal comes only when a document is started.
  EXPECT_FALSE(Printer::Open(PrintServer::kRejectingPrinter)->StartDoc("refused"));

  const auto printer = Printer::Open(PrintServer::kPrinter);
  ASSERT_TRUE(printer->StartDoc("abandoned") && printer->StartPage() && printer->EndPage());
  printer->AbortDoc();
  // AbortDoc drops the document with its finished page, so there is nothing left to end.
  EXPECT_FALSE(printer->EndDoc());
  EXPECT_THAT(server.Jobs(), IsEmpty());

  server.Stop();
  // The printer was opened while the server still ran; it must report the failure just as a new
  // Open does.
  EXPECT_FALSE(PrintBlankSheet(*printer));
  EXPECT_EQ(Printer::Open(PrintServer::kPrinter), nullptr);
}

TEST(Printer, LeavesTheHostsHandlingOfBrokenPipesAlone) {
  const auto before = signal(SIGPIPE, SIG_DFL);
  Printer::Open("nowhere");
  // `signal` returns the handler that was in force, so this one call reads what Open left behind
  // and puts back the earlier handler.
  EXPECT_EQ(signal(SIGPIPE, before), SIG_DFL);
}

}  // namespace
}  // namespace quillforge
