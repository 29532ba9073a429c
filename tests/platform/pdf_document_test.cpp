/*
 * Writes documents through PdfDocument and judges them with outside programs, from qpdf and the
 * poppler tools to the PDF/UA check. PdfOutputTest draws one rich two-page document, plain and
 * tagged, and reads it for structure, for painted pixels and for encryption. The PdfDocumentTest
 * cases cover measuring, fonts, images, errors and the moment at which the file appears. Begin
 * must come first, since it opens the document and a page, and end_document must come before a
 * reader is run.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/windows1252.h"
#include "tests/platform/pdf_fixture.h"

namespace quillforge::test {
namespace {

using enum PdfErrorCode;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using PdfDocumentTest = PdfFixture;

// Gives the code of the PdfError thrown, or nothing when the operation succeeds. Other exceptions
// pass through and fail the test.
std::optional<PdfErrorCode> ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const PdfError& error) {
    return error.code();
  }
  return std::nullopt;
}

// The parameter says whether the document is tagged.
class PdfOutputTest : public PdfFixture, public testing::WithParamInterface<bool> {
 protected:
  // Lets the same drawing calls serve both kinds of document: a plain one gets no tag option.
  std::string Tagged(const std::string& option) const { return GetParam() ? option : ""; }

  void DrawText() {
    pdf_.fit_textline("Déclaration (1\\2) 5 € œuvre"_cp1252, 20, 180, Tagged("tag={tagname=P}"));
    // Together with the restore at the end, this keeps the moved and turned coordinates away from
    // DrawShapes, whose pixels are checked at fixed places.
    pdf_.save();
    pdf_.set_text_option("underline=true charspacing=0.500000");
    pdf_.setfont(pdf_.load_font("RobotoCondensed-Bold", "winansi", "embedding"), 20);
    pdf_.fit_textline("Underlined", 20, 150);
    pdf_.set_text_option("underline=false textrendering=1");
    pdf_.translate(280, 20);
    pdf_.rotate(90);
    pdf_.fit_textline("Turned", 0, 0, Tagged("tag={tagname=Artifact}"));
    pdf_.restore();
  }

  void DrawShapes() {
    // Starts a path that is never painted; PaintsWhatWasDrawn checks that it leaves no mark near
    // the corner.
    pdf_.moveto(1, 1);
    pdf_.save();
    pdf_.setcolor("fill", "rgb", 0, 0, 1, 0);
    pdf_.set_gstate(pdf_.create_gstate("opacityfill=0.50000"));
    pdf_.rect(20, 100, 20, 20);
    pdf_.fill();
    pdf_.restore();
    // Drawn after the restore, so it must come out black and opaque again.
    pdf_.rect(50, 100, 20, 20);
    pdf_.fill();

    pdf_.setcolor("stroke", "rgb", 1, 0, 0, 0);
    pdf_.setlinewidth(4);
    // The line at 90 is dashed, 10 on and 10 off from x = 20, so x = 25 is painted and x = 35 is a
    // gap. The one at 80 must be solid again.
    for (const auto& [y, dashes] : {std::pair{90, "dasharray={10 10}"}, {80, "dasharray=none"}}) {
      pdf_.set_graphics_option(dashes);
      pdf_.moveto(20, y);
      pdf_.lineto(100, y);
      pdf_.stroke();
    }
  }

  // Green above red, 20 points wide and 40 high.
  void DrawImage() {
    // One pixel wide and two high, with three bytes a pixel, the upper row first. Scaled by 20
    // from y = 20, red covers 20 to 40 and green 40 to 60.
    pdf_.create_pvf("/pvf/1", Bytes{0, 255, 0, 255, 0, 0}, "copy=true");
    const int image = pdf_.load_image("raw", "/pvf/1", "width=1 height=2 components=3 bpc=8");
    pdf_.fit_image(image, 20, 20,
                   "scale {20 20} orientate north" + Tagged(" tag={tagname=Figure Alt={Flag}}"));
  }

  void WriteEverything(const std::string& options = "") {
    Begin(GetParam(), "viewerpreferences {fitwindow=true displaydoctitle=true} " + options);
    pdf_.set_info("Title", "Impôt <&> 2024"_cp1252);
    // Kept as the parent of the bookmark on the second page.
    const int group = pdf_.create_bookmark(
        "Québec"_cp1252, "fontstyle=bold textcolor { rgb 0 0 0.784314 } open=true parent=0 ");
    DrawText();
    DrawShapes();
    DrawImage();
    pdf_.end_page_ext();

    BeginPage();
    pdf_.create_bookmark("Second page", "open=true parent=" + std::to_string(group));
    const int action =
        pdf_.create_action("URI", "url=" + QuoteOptionValue("http://a.test/é b"_cp1252));
    pdf_.create_annotation(20, 20, 90, 30, "Link",
                           "action={activate " + std::to_string(action) + "} linewidth=0");
    // Makes and loads the same image again, so its name and its pixels occur twice in one
    // document.
    DrawImage();
    pdf_.end_document();
  }
};

INSTANTIATE_TEST_SUITE_P(PlainAndTagged, PdfOutputTest, testing::Bool());

TEST_P(PdfOutputTest, OutsideReadersAgreeOnEveryOperation) {
  WriteEverything();

  EXPECT_THAT(ReadFile(path_), StartsWith(GetParam() ? "%PDF-1.7" : "%PDF-1.4"));
  // Read itself fails the test when the tool reports an error, so its output need not be looked
  // at.
  Read({"qpdf", "--check"});
  EXPECT_THAT(Read({"qpdf", "--check-linearization"}), HasSubstr("no linearization errors"));
  EXPECT_THAT(Text(), AllOf(HasSubstr("Déclaration (1\\2) 5 € œuvre"), HasSubstr("Turned")));
  EXPECT_THAT(Read({"pdfinfo", "-enc", "UTF-8"}), HasSubstr("Impôt <&> 2024"));
  // The address was given in Windows-1252 with a space; it must be stored as UTF-8 with escapes,
  // so é becomes %C3%A9.
  EXPECT_THAT(Read({"pdfinfo", "-url"}), ContainsRegex("2 +Annotation +http://a.test/%C3%A9%20b"));
  // qpdf lists the kids of an outline entry before its title, so the child has to come first in
  // the pattern. This also shows that the child lies below its parent and leads to page 2.
  EXPECT_THAT(Read({"qpdf", "--json", "--json-key=outlines"}),
              ContainsRegex("\"destpageposfrom1\": 2.*\"Second page\".*\"Québec\""));
  EXPECT_THAT(
      Read({"pdffonts"}),
      AllOf(ContainsRegex("[A-Z]{6}\\+RobotoCondensed-Bold +TrueType +WinAnsi +yes yes yes"),
            ContainsRegex(GetParam() ? "TrueType.*TrueType" : "Helvetica +Type 1 +WinAnsi +no")));
  if (GetParam()) ExpectPdfUa();
}

TEST_P(PdfOutputTest, PaintsWhatWasDrawn) {
  WriteEverything();
  // At 72 dots per inch a point is one pixel, so the coordinates used for drawing serve for the
  // picture too.
  Read({"pdftoppm", "-r", "72", "-singlefile"}, {folder_.PathOf("page")});
  const std::string picture = ReadFile(folder_.PathOf("page.ppm"));
  ASSERT_GT(picture.size(), 3U * kWidth * kHeight);
  // The header of a PPM file varies in length, so the pixels are counted from the end.
  const ByteView pixels = AsBytes(picture).last(3 * kWidth * kHeight);

  const struct {
    const char* what;
    int x, y;
    int colour[3];
  } spots[] = {
      {"translucent fill", 30, 110, {127, 127, 255}},
      {"fill after restore", 60, 110, {0, 0, 0}},
      {"dash", 25, 90, {255, 0, 0}},
      {"gap between dashes", 35, 90, {255, 255, 255}},
      {"solid line", 35, 80, {255, 0, 0}},
      {"stray moveto", 5, 5, {255, 255, 255}},
      {"first image row", 30, 55, {0, 255, 0}},
      {"last image row", 30, 25, {255, 0, 0}},
  };
  for (const auto& [what, x, y, colour] : spots) {
    for (int n = 0; n < 3; ++n) {
      // Picture rows run from the top but page coordinates from the bottom: y = 110 is row 200 - 1
      // - 110 = 89. The tolerance of 2 allows for rounding, as where half-opaque blue on white
      // gives 127 or 128.
      EXPECT_NEAR(pixels[3 * ((kHeight - 1 - y) * kWidth + x) + n], colour[n], 2) << what;
    }
  }
  // Three points below the baseline at 150; only a dark shade is asked for, since a thin line may
  // cover part of a pixel.
  EXPECT_LT(pixels[3 * ((kHeight - 1 - 147) * kWidth + 60)], 160) << "underline";
}

TEST_P(PdfOutputTest, OpensOnlyWithItsPasswords) {
  // The braces and the backslash belong to the password and would upset the option list without
  // quoting.
  WriteEverything("masterpassword {owner} userpassword " + QuoteOptionValue("é} \\{"_cp1252));

  // RunTool is called directly because the tool is meant to fail, which Read would count as an
  // error.
  EXPECT_THAT(RunTool({"qpdf", "--check", path_}).output, HasSubstr("invalid password"));
  // Neither the bookmark nor the title may be readable in the raw bytes. The < after 2024 would be
  // the start of the closing tag in the metadata.
  EXPECT_THAT(ReadFile(path_), AllOf(Not(HasSubstr("Second page")), Not(HasSubstr("2024<"))));
  EXPECT_THAT(Read({"pdftotext", "-opw", "owner"}, {"-"}), HasSubstr("Turned"));
  // qpdf gets in UTF-8 the password that the writer got in Windows-1252, so both must arrive at
  // the same key.
  EXPECT_THAT(Read({"qpdf", "--check", "--password=é} \\{"}),
              AllOf(HasSubstr(GetParam() ? "R = 6" : "R = 3"),
                    HasSubstr(GetParam() ? "Version: 1.7" : "Version: 1.4"),
                    HasSubstr("is user password"), HasSubstr("accessibility: allowed")));
  if (GetParam()) ExpectPdfUa("owner");
}

TEST_F(PdfDocumentTest, AUserPasswordAloneLocksTheFile) {
  Begin(false, "userpassword {secret}");
  pdf_.end_document();
  EXPECT_THAT(RunTool({"qpdf", "--check", path_}).output, HasSubstr("invalid password"));
}

TEST_F(PdfDocumentTest, EveryByteHasAGlyphInEveryKindOfFace) {
  Begin(true);
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  int y = 0;
  for (const char* face : {"Courier New Bold Italic", "Times-Roman", "Roboto-Light", "GnuMICR"}) {
    // The embedding option is left out on purpose here: the check at the end still demands that
    // the fonts of a tagged file be embedded.
    pdf_.setfont(pdf_.load_font(face, "winansi"), 1);
    pdf_.fit_textline(every_byte, 0, y += 20, "tag={tagname=P}");
  }
  pdf_.setfont(pdf_.load_font("OCRA", "winansi"), 10);
  // The tab has no glyph of its own and must read back as a space.
  pdf_.fit_textline("Été\t’"_cp1252, 10, 150, "tag={tagname=P}");
  pdf_.end_document();

  EXPECT_THAT(Text(), HasSubstr("Été ’"));
  ExpectPdfUa();
}

TEST_F(PdfDocumentTest, MeasuresTextWithTheCoreWidthsAndTheSpacingBetweenCharacters) {
  Begin(false);
  // At size 1000 the widths, given in thousandths of the size, can be compared directly.
  EXPECT_DOUBLE_EQ(pdf_.stringwidth("Aé1"_cp1252, font_, 1000), 667 + 556 + 556);
  const int courier = pdf_.load_font("Courier", "winansi");
  pdf_.set_text_option("charspacing=-0.5");
  EXPECT_DOUBLE_EQ(pdf_.stringwidth("A", courier, 10), 6);
  // Spacing counts only between characters: three of 6 make 18, less two gaps of 0.5, which is 17.
  // A single character keeps its full 6.
  EXPECT_DOUBLE_EQ(pdf_.stringwidth("ABC", courier, 10), 17);
  EXPECT_DOUBLE_EQ(pdf_.stringwidth("", courier, 10), 0);
}

TEST_F(PdfDocumentTest, ReadsAFaceOnlyWhenItIsUsed) {
  // Has the name of a font but not the contents, so the moment of reading shows in the moment of
  // failure.
  folder_.Write("GnuMICR.ttf", "not a font");
  Begin(false);
  pdf_.set_option("SearchPath={{ " + folder_.path() + " }}");
  EXPECT_EQ(pdf_.load_font("No Such Face", "winansi"), -1);
  // Finding the file is enough for a handle; the damage comes out only when text is drawn with it.
  const int damaged = pdf_.load_font("GnuMICR", "winansi", "embedding");
  pdf_.setfont(damaged, 10);
  EXPECT_EQ(ErrorOf([&] { pdf_.fit_textline("1", 0, 0); }), kBadFont);

  pdf_.end_document();
  // Begin set Helvetica but no text was drawn in it, so it must not appear in the file.
  EXPECT_THAT(Read({"pdffonts"}), Not(HasSubstr("Type 1")));
}

TEST_F(PdfDocumentTest, KeepsARepeatedImageOnce) {
  Begin(false);
  // Nine pixels of one bit need two bytes a row, which is why the single byte further down is too
  // short.
  const auto load = [this](const char* name, const Bytes& pixels) {
    pdf_.create_pvf(name, pixels, "copy=true");
    return pdf_.load_image("raw", name, "width=9 height=1 components=1 bpc=1");
  };
  const int first = load("a", {1, 0});
  // Sameness is judged by the pixels, not by the name.
  EXPECT_EQ(load("b", {1, 0}), first);
  EXPECT_NE(load("c", {2, 0}), first);
  EXPECT_EQ(ErrorOf([&] { load("short", {1}); }), kBadArgument);
}

TEST_F(PdfDocumentTest, MisuseIsAnErrorThatLeavesTheDocumentSound) {
  EXPECT_EQ(ErrorOf([&] { pdf_.begin_page_ext(1, 1); }), kWrongState);
  Begin(true);
  // All cases run on one open document, so a failed call must leave the state as the next case
  // expects it. None may close the page or the document.
  const std::pair<PdfErrorCode, std::function<void()>> cases[] = {
      {kWrongState, [&] { pdf_.begin_page_ext(1, 1); }},
      {kWrongState, [&] { pdf_.restore(); }},
      {kWrongState, [&] { pdf_.lineto(1, 1); }},
      {kWrongState, [&] { pdf_.get_buffer(); }},
      {kBadHandle, [&] { pdf_.activate_item(-1); }},
      {kBadHandle, [&] { pdf_.end_item(0); }},
      {kBadHandle, [&] { pdf_.stringwidth("a", -1, 10); }},
      {kBadHandle, [&] { pdf_.fit_image(0, 0, 0); }},
      {kBadHandle, [&] { pdf_.create_bookmark("a", "parent=1"); }},
      {kBadArgument, [&] { pdf_.begin_item("Nonsense"); }},
      {kBadOption, [&] { pdf_.fit_textline("a", 0, 0, "tag={tagname=Span alt={ a{}}"); }},
      {kBadOption, [&] { pdf_.fit_textline("a", 0, 0, "tag={tagname=Span alt={ a}}}"); }},
      {kBadOption, [&] { pdf_.set_text_option("charspacing=1,5"); }},
      {kBadOption, [&] { pdf_.set_text_option("colour=red"); }},
  };
  // The number printed on failure is the position in the list.
  for (const auto& each : cases) EXPECT_EQ(ErrorOf(each.second), each.first) << &each - cases;

  // Left without its restore, so that end_document has to finish a page with saved state still
  // open.
  pdf_.save();
  // PDF cannot express a coordinate that is not a number, so this call must neither throw nor
  // spoil the file.
  pdf_.fit_textline("far away", 1e300, std::nan(""), "tag={tagname=P}");
  pdf_.end_document();
  Read({"qpdf", "--check"});
  ExpectPdfUa();
}

TEST_F(PdfDocumentTest, AnErrorNamesItsOperationAndNeverThePassword) {
  // One has a closing brace too many and the other one too few, so parsing stops close to the
  // password, where a message that quoted the options would reveal it.
  for (const char* options : {"userpassword {se} secret}", "userpassword {{secret}"}) {
    EXPECT_THAT([&] { pdf_.begin_document("", options); },
                testing::Throws<PdfError>(
                    AllOf(testing::Property(&PdfError::operation, testing::StrEq("begin_document")),
                          testing::Property(&PdfError::what, Not(HasSubstr("secret"))))));
  }
}

TEST_F(PdfDocumentTest, AFileAppearsWholeOrNotAtAll) {
  // A folder that does not exist is reported by the result, not by an exception.
  EXPECT_EQ(PdfDocument().begin_document(folder_.PathOf("missing/out.pdf"), ""), -1);

  folder_.Write("out.pdf", "earlier");
  ASSERT_EQ(pdf_.begin_document(path_, ""), 1);
  // The failed end leaves the document open, so a page can still be added to it.
  EXPECT_EQ(ErrorOf([&] { pdf_.end_document(); }), kEmptyDocument);
  pdf_.begin_page_ext(kWidth, kHeight);
  // The earlier file stays in place until end_document succeeds.
  EXPECT_EQ(ReadFile(path_), "earlier");

  std::filesystem::remove_all(folder_.path());
  EXPECT_EQ(ErrorOf([&] { pdf_.end_document(); }), kWriteFailed);
  std::filesystem::create_directory(folder_.path());
  // The document survives a failed write, so the same call works once the folder is back.
  pdf_.end_document();

  PdfDocument in_memory;
  in_memory.begin_document("", "");
  in_memory.begin_page_ext(kWidth, kHeight);
  in_memory.end_document();
  // Equal bytes also show that the failed attempts left nothing in the output, and that nothing in
  // it varies between two documents.
  EXPECT_EQ(ReadFile(path_), AsText(in_memory.get_buffer()));
}

}  // namespace
}  // namespace quillforge::test
