/*
 * Tests the PDF writer from page geometry and fonts to passwords, bookmarks and files. Most tests
 * draw through the fixture's document or its target, call Finish, and then compare what outside
 * tools report about the written file. Others check return values directly, such as those of calls
 * made before a document or page is open. A document must be started before its pages, and a page
 * before anything is drawn. Several tests start and end more than one document on the same object,
 * so ending one must leave it ready for the next.
 */
#include "output/pdf/tax_pdf.h"

#include <filesystem>

#include "platform/ascii.h"
#include "platform/windows1252.h"
#include "tests/output/tax_pdf_fixture.h"

namespace quillforge {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class TaxPdf : public test::TaxPdfFixture {
 protected:
  void StartPage() {
    ASSERT_TRUE(pdf_.StartDocument(""));
    ASSERT_TRUE(pdf_.StartPage(false, "Page"));
  }

  struct Box {
    double left, top, right, bottom;
  };

  // In points from the top left corner.
  Box BoxOf(const std::string& word) const {
    // The tool prints each word as an element with its box in attributes. The search finds the end
    // of the element by its text and goes back to its start, so it works for single words without
    // blanks.
    const std::string words = Read({"pdftotext", "-bbox", "FILE", "-"});
    const std::string_view line =
        std::string_view(words).substr(words.rfind("<word", words.find(">" + word + "</word>")));
    const auto value = [&](std::string_view name) {
      // Skips the attribute's name, the equals sign and the opening quote.
      return LeadingDouble(line.substr(line.find(name) + name.size() + 2)).value();
    };
    return {value("xMin"), value("yMin"), value("xMax"), value("yMax")};
  }
};

TEST(PdfPageGeometry, FollowsThePaperOfTheReturn) {
  // Year and type choose the paper together: a T1 of 2024 has 612 by 792 points, while a T1 of
  // 2023 and a T2 of 2024 keep the smaller page.
  const struct {
    int year;
    TaxType type;
    bool landscape;
    float width, height, scale;
  } kCases[] = {
      {2023, TaxType::kT1, false, 576, 756, 0.996F},
      {2024, TaxType::kT2, true, 756, 576, 0.996F},
      {2024, TaxType::kT1, false, 612, 792, 1},
  };
  for (const auto& [year, type, landscape, width, height, scale] : kCases) {
    const test::ScopedSettings settings({.year = year, .type = type});
    PdfPageGeometry page;
    page.SetOrientation(landscape);
    // Device units span the same range on either paper, and the two sides swap for landscape.
    const Size device = landscape ? Size{64000, 49453} : Size{49453, 64000};
    EXPECT_EQ(page.page_width(), width);
    EXPECT_EQ(page.page_height(), height);
    // The drawing area is shifted by 1 point across and 2 up, and y is turned over, since PDF
    // counts from the bottom. On the first page, device y 0 lies at 756 * 0.996 + 2 = 754.976 and
    // the lowest at 2.
    EXPECT_FLOAT_EQ(page.ToPdfX(0), 1);
    EXPECT_FLOAT_EQ(page.ToPdfY(0), height * scale + 2);
    EXPECT_FLOAT_EQ(page.ToPdfX(device.width), width * scale + 1);
    EXPECT_FLOAT_EQ(page.ToPdfY(device.height), 2);
    // A length is converted without the shift: 573.696 points give the full width of 49453.
    EXPECT_NEAR(page.PointsToDeviceX(width * scale), device.width, 1);
  }
}

TEST_F(TaxPdf, WritesPagesOutlineAndInformation) {
  ASSERT_TRUE(pdf_.StartDocument(""));
  EXPECT_TRUE(
      pdf_.SetDocInfo({.subject = "T1 2023", .title = "Zoé {"_cp1252, .creator = "Tovexia"}));
  // A bookmark needs a page to point to, so it is refused until one has started. The one without a
  // title, below, is refused too.
  EXPECT_EQ(pdf_.AddBookmark("Too early", 0, kRgbBlack, true), CTaxPDF::kNoBookmark);
  ASSERT_TRUE(pdf_.StartPage(true, "Wide"));
  const int group = pdf_.AddBookmark("Federal", 0, Rgb(255, 0, 0), true);
  EXPECT_EQ(pdf_.AddBookmark("", group, kRgbBlack, true), CTaxPDF::kNoBookmark);
  ASSERT_TRUE(pdf_.StartPage(false, "Upright"));
  // The group made on the first page is the parent here, so the entry nests below it although it
  // points to page 2.
  EXPECT_GE(pdf_.AddBookmark("Schedule", group, kRgbBlack, true), 0);
  Finish();

  const std::string info = Read({"pdfinfo", "-l", "2", "FILE"});
  // These are regular expressions: the plus takes in the blanks that pad the tool's columns, and
  // the brace has to be escaped.
  for (const char* line : {"Subject: +T1 2023", "Title: +Zoé \\{", "Creator: +Tovexia by Mirabeck",
                           "1 size: +756 x 576", "2 size: +576 x 756", "Tagged: +no",
                           "Optimized: +yes", "version: +1.4"}) {
    EXPECT_THAT(info, ContainsRegex(line));
  }
  EXPECT_THAT(info, Not(HasSubstr("Author")));
  EXPECT_THAT(Read({"pdftohtml", "-xml", "-stdout", "FILE"}),
              HasSubstr("Federal</item>\n<outline>\n<item page=\"2\">Schedule"));
  EXPECT_THAT(trace_.lines(), IsEmpty());
}

TEST_F(TaxPdf, KeepsTheMasterPasswordApartFromTheUsers) {
  pdf_.SetPasswords("", "a}b {\\");
  StartPage();
  Finish();
  // Run directly, because Read expects success and the file must not open without a password.
  EXPECT_NE(test::RunTool({"pdfinfo", path()}).status, 0);
  // The user's password opens the file without the owner's rights. The owner's password is the
  // same text with an underscore added.
  EXPECT_THAT(Read({"qpdf", "--show-encryption", "--password=a}b {\\", "FILE"}),
              AllOf(HasSubstr("is user password"), Not(HasSubstr("is owner password"))));
  EXPECT_THAT(Read({"qpdf", "--show-encryption", "--password=a}b {\\_", "FILE"}),
              HasSubstr("is owner password"));
}

TEST_F(TaxPdf, AFileAppearsOnlyWhenItIsComplete) {
  folder_.Write("out.pdf", "earlier");
  {
    // Destroyed without EndDoc, so its page must never reach the path, where the earlier file has
    // to survive.
    CTaxPDF abandoned;
    ASSERT_TRUE(abandoned.StartDocument(path()));
    ASSERT_TRUE(abandoned.StartPage(false, ""));
  }
  ASSERT_TRUE(pdf_.StartDocument(path()));
  EXPECT_FALSE(pdf_.EndDoc()) << "it has no page";
  EXPECT_THAT(trace_.lines(), ElementsAre(StartsWith("CTaxPDF EndDoc [")));
  EXPECT_EQ(test::ReadFile(path()), "earlier");
  // One entry in the folder means that neither the abandoned nor the failed document has left a
  // temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);

  EXPECT_FALSE(pdf_.StartDocument(folder_.PathOf("missing/out.pdf")));
  // Starts again on the object whose last two attempts failed, to show that a failure does not
  // block the next document.
  ASSERT_TRUE(pdf_.StartDocument(path()));
  ASSERT_TRUE(pdf_.StartPage(false, ""));
  EXPECT_TRUE(pdf_.EndDoc());
  Read({"qpdf", "--check", "FILE"});
}

TEST_F(TaxPdf, OperationsOutOfOrderFailQuietly) {
  pdf_.SetTagged(true);
  for (const bool document_open : {false, true}) {
    // The first round has no document, so StartPage must fail. The second has a document but no
    // page. Everything below must give the same result in both.
    EXPECT_EQ(document_open ? pdf_.StartDocument("") : pdf_.StartPage(false, ""), document_open);
    target_.tagger().TagField(1);
    target_.tagger().BeginTableRow();
    EXPECT_FALSE(pdf_.TextOut({}, "text"));
    target_.tagger().EndField();
    EXPECT_EQ(pdf_.GetTextExtent("text"), Size());
    EXPECT_FALSE(pdf_.MoveTo({}));
    EXPECT_FALSE(pdf_.FillRect({}, kRgbBlack));
    EXPECT_FALSE(pdf_.DrawImage({}, 1, 0, 1, ""));
    EXPECT_LT(pdf_.LoadRawImage({.size = {4, 4}}), 0);
    // Ending a page that was never started counts as success, unlike the drawing calls above.
    EXPECT_TRUE(pdf_.EndPage());
    EXPECT_THAT(pdf_.EndDocGetBuffer(), IsEmpty());
  }
}

TEST_F(TaxPdf, FontCodesSelectFaces) {
  // The blank after a name makes the match exact, since the tool pads its column: "Helvetica-Bold
  // " does not match Helvetica-BoldOblique.
  const std::pair<const char*, const char*> kCases[] = {
      {"", "Courier "},
      {"HB10", "Helvetica-Bold "},
      {"VI9", "Helvetica-Oblique "},
      {"HRBI", "Times-BoldItalic "},
      {"GB8", "Roboto-Light "},
      {"LB8", "RobotoCondensed-Medium "},
      {"LI8", "RobotoCondensed-LightItalic "},
      {"O12", "OCRA"},
  };
  for (const auto& [code, face] : kCases) {
    StartPage();
    ASSERT_TRUE(pdf_.SelectFont(code));
    pdf_.TextOut({1000, 1000}, "A");
    Finish();
    EXPECT_THAT(Read({"pdffonts", "FILE"}), HasSubstr(face)) << code;
  }
}

TEST_F(TaxPdf, MeasuresGridAndNarrowSpacing) {
  StartPage();
  const auto advance = [this](const char* code) {
    pdf_.SelectFont(code);
    // The width of 101 letters less that of one leaves 100 steps, so whatever is special about the
    // ends of a text cancels out.
    return (pdf_.GetTextExtent(std::string(101, 'A')).width - pdf_.GetTextExtentSz("A").width) /
           100.0;
  };
  constexpr double kUnitsPerPoint = 49453 / 576.0;
  constexpr double kArialA = 0.667;
  // The grid spacing comes from the page width, at 95 characters to a line or about 520.6 units
  // each, and not from the font size. The next code, without the g, has the usual 0.6 of its size.
  EXPECT_NEAR(advance("Cg10"), 49453 / 95.0, 0.1);
  EXPECT_NEAR(advance("C9"), 9 * 0.6 * kUnitsPerPoint, 0.1);
  EXPECT_NEAR(advance("H19"), 19 * kArialA * kUnitsPerPoint, 0.5);
  // The same face and size as the one before, but tighter.
  EXPECT_NEAR(advance("N20"), 19 * kArialA * 11 / 12 * kUnitsPerPoint, 0.5);
  // Heights use the vertical scale, 64000 units on 756 points, which differs slightly from the
  // horizontal one. The font still selected is the narrow one, whose size is 19 and not 20.
  EXPECT_NEAR(pdf_.GetTextExtent("A").height, 19 * 64000 / 756.0, 1);
}

TEST_F(TaxPdf, AnchorsText) {
  StartPage();
  target_.SelectFont({.code = "HU10"});
  target_.DrawText({{20000, 5000}, "start"});
  target_.DrawText({{20000, 7000}, "middle", TextAnchor::kMiddle});
  target_.DrawText({{20000, 9000}, "end", TextAnchor::kEnd});
  target_.DrawTurnedText({{20000, 30000}, "turned", "H20", 90, TextAnchor::kMiddle});
  target_.DrawText({{20000, 11000}, "after"});
  target_.SelectFont({.code = "H10", .angle_tenths = 900});
  target_.DrawText({{30000, 30000}, "upright", TextAnchor::kEnd});
  Finish();

  const double x = pdf_.geometry().ToPdfX(20000);
  // The tool measures from the top and the geometry from the bottom, so y is taken from the page
  // height of 756.
  const double y = 756 - pdf_.geometry().ToPdfY(30000);
  EXPECT_NEAR(BoxOf("start").left, x, 0.2);
  EXPECT_NEAR((BoxOf("middle").left + BoxOf("middle").right) / 2, x, 0.2);
  EXPECT_NEAR(BoxOf("end").right, x, 0.2);
  EXPECT_NEAR((BoxOf("turned").top + BoxOf("turned").bottom) / 2, y, 0.2);
  // At 90 degrees the text runs upward, so its end anchor is the top of its box.
  EXPECT_NEAR(BoxOf("upright").top, y, 0.6);
  // The turned text has left neither its font nor its coordinates behind.
  EXPECT_NEAR(BoxOf("after").left, x, 0.2);
  EXPECT_NEAR(BoxOf("after").bottom - BoxOf("after").top, BoxOf("end").bottom - BoxOf("end").top,
              0.1);
}

// A page starts with the document's defaults, so what the page before was told is told again.
TEST_F(TaxPdf, SendsTheFontOncePerPage) {
  ASSERT_TRUE(pdf_.StartDocument(""));
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(pdf_.StartPage(false, ""));
    // The same font is selected twice on each page. Two pages make four selections, but the font
    // and its spacing may each be written just twice.
    for (const int y : {1000, 3000}) {
      ASSERT_TRUE(pdf_.SelectFont("Cg10"));
      pdf_.TextOut({1000, y}, "word");
    }
  }
  Finish();
  const std::string content = Content();
  EXPECT_EQ(test::CountOf(content, " Tf"), 2);
  EXPECT_EQ(test::CountOf(content, " Tc"), 2);
}

TEST_F(TaxPdf, SendsThePenOncePerPageAndAPictureOncePerDocument) {
  ASSERT_TRUE(pdf_.StartDocument(""));
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(pdf_.StartPage(false, ""));
    const Stroke pen = {.width = 100, .colour = Rgb(255, 0, 0)};
    target_.DrawLine({0, 0}, {900, 0}, pen);
    target_.DrawLine({0, 0}, {0, 900}, pen);
    // A line of width 0 draws nothing, so it adds neither a width nor a line to the counts below.
    target_.DrawLine({0, 0}, {900, 900}, {.width = 0});
    // Loads the same pixels again on the second page, yet the file may hold the image just once.
    DrawPicture({5000, 5000}, "");
  }
  pdf_.FillRect({0, 0, 900, 900}, kRgbBlack, 128);
  Finish();

  const std::string content = Content();
  EXPECT_EQ(test::CountOf(content, "1 0 0 RG"), 2);
  EXPECT_EQ(test::CountOf(content, " w\n"), 2);
  // Two lines on each of two pages, without the ones of width 0.
  EXPECT_EQ(test::CountOf(content, " l "), 4);
  EXPECT_EQ(test::CountOf(content, "/Subtype /Image"), 1);
  // An opacity of 128 out of 255 is written as 0.50.
  EXPECT_THAT(content, HasSubstr("/ca 0.50"));
}

}  // namespace
}  // namespace quillforge
