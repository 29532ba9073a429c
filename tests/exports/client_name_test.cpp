// The client's name where the documents write it out: in its letters, as the pages show the
// return's texts, and without the blanks that pad its field.

#include <gmock/gmock.h>

#include <string>

#include "sample/print_queue.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"

namespace quillforge::test {
namespace {

using sample::CallGetPDF;
using sample::CallWritePDF;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Côté and Hélène in the return's character map: ô is 0x93, é 0x82 and è 0x8A.
constexpr std::string_view kStoredLastName = "C\x93t\x82";
constexpr std::string_view kStoredFirstName = "H\x82l\x8Ane";

PdfFile PdfOf(const sample::HostCall& call, const sample::PdfChoices& choices = {}) {
  const sample::HostAnswer answer = CallGetPDF(call, choices);
  EXPECT_EQ(answer.status, QUILLFORGE_OK);
  return PdfFile(answer.bytes, choices.password);
}

// The title of pdfinfo's report, and that of the document's XMP metadata, which only a tagged
// document has.
std::string InfoTitle(const PdfFile& pdf) {
  const std::string info = pdf.Info();
  const size_t start = info.find("Title:");
  if (start == info.npos) return "";
  const size_t text = info.find_first_not_of(' ', start + 6);
  return info.substr(text, info.find('\n', text) - text);
}

std::string XmpTitle(const PdfFile& pdf) {
  const std::string xmp = pdf.Metadata();
  const size_t title = xmp.find("<dc:title>");
  const size_t start = xmp.find("<rdf:li xml:lang=\"x-default\">", title);
  if (title == xmp.npos || start == xmp.npos) return "";
  const size_t text = xmp.find('>', start) + 1;
  return xmp.substr(text, xmp.find("</rdf:li>", text) - text);
}

// A return of form C01 whose only value is `text`, with the client block of `client`. A letter
// adds a user's letter file of that content (N24 would stand in for a file that cannot be read).
struct NamedCall : PlainCall {
  NamedCall(const sample::Client& client, std::string_view text, std::string_view letter = "")
      : PlainCall({"C01", "N24"}, 2023, client.type) {
    sample::QueueWriter queue(client);
    queue.StartForm("C01").Text(kValueField, text).EndForm();
    if (!letter.empty()) {
      queue.StartForm("LFI").Text(1, folder.Write("letter.txt", letter)).EndForm();
    }
    buffers.queue = queue.Finish();
  }
};

const sample::Client kAccentedClient = {.last_name = std::string(kStoredLastName),
                                        .first_name = std::string(kStoredFirstName)};

std::string StoredFullName() {
  return std::string(kStoredFirstName) + " " + std::string(kStoredLastName);
}

TEST(ClientName, TitlesTheDocumentInItsLetters) {
  NamedCall call(kAccentedClient, StoredFullName());
  for (const bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    const PdfFile pdf = PdfOf(call, {.tagged = tagged});
    EXPECT_THAT(pdf.PageTexts(), Contains(HasSubstr("Hélène Côté")));
    EXPECT_EQ(InfoTitle(pdf), "2023 - Côté, Hélène - Copy of tax return");
    if (!tagged) continue;
    EXPECT_EQ(XmpTitle(pdf), "2023 - Côté, Hélène - Copy of tax return");
    pdf.ExpectPdfUa();
  }

  call.online = true;
  const PdfFile online = PdfOf(call, {.tagged = true});
  EXPECT_EQ(InfoTitle(online), "Côté, Hélène");
  EXPECT_EQ(XmpTitle(online), "Côté, Hélène");
  online.ExpectPdfUa();
}

TEST(ClientName, TitlesAWrittenFileInItsLetters) {
  const NamedCall call(kAccentedClient, StoredFullName());
  const std::string path = call.folder.PathOf("out.pdf");
  ASSERT_EQ(CallWritePDF(call, path), QUILLFORGE_OK);
  const PdfFile pdf(ReadFile(path));
  EXPECT_EQ(InfoTitle(pdf), "Côté, Hélène");
  ASSERT_FALSE(pdf.Outline().empty());
  EXPECT_EQ(pdf.Outline().front(), "Hélène Côté");
}

TEST(ClientName, HeadsTheOutlineInItsLetters) {
  const PdfFile pdf = PdfOf(NamedCall(kAccentedClient, StoredFullName()));
  ASSERT_FALSE(pdf.Outline().empty());
  EXPECT_EQ(pdf.Outline().front(), "Hélène Côté");
}

// A letter file of the user's is printed with the identification line at the top of its pages.
TEST(ClientName, ShowsOnTheIdentificationLineOfALetterFileInItsLetters) {
  const std::vector<std::string> pages =
      PdfOf(NamedCall(kAccentedClient, StoredFullName(), "A note for the file.\n")).PageTexts();
  EXPECT_THAT(pages, Contains(AllOf(HasSubstr("A note for the file."),
                                    HasSubstr("01 Feb 2024 Côté, Hélène SIN: 046 454 286"))));
}

// A corporation's, a trust's or a partnership's name fills its 58 characters with blanks.
TEST(ClientName, LosesThePaddingOfASingleName) {
  const struct {
    TaxType type;
    std::string stored;
    std::string shown;
  } cases[] = {
      {TaxType::kT2, "Les Entreprises ABC Inc.", "Les Entreprises ABC Inc."},
      {TaxType::kT3, "Fiducie C\x93t\x82", "Fiducie Côté"},
      {TaxType::kT5013, "Soci\x82t\x82 \x90\x62\x8Ane", "Société Ébène"},  // 0x62 is b
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    std::string padded = c.stored;
    padded.resize(58, ' ');
    NamedCall call({.type = c.type, .name = padded}, c.stored);
    const PdfFile pdf = PdfOf(call, {.tagged = true});
    EXPECT_EQ(InfoTitle(pdf), "2023 - " + c.shown + " - Copy of tax return");
    EXPECT_EQ(XmpTitle(pdf), "2023 - " + c.shown + " - Copy of tax return");
    ASSERT_FALSE(pdf.Outline().empty());
    EXPECT_EQ(pdf.Outline().front(), c.shown);
    call.online = true;
    EXPECT_EQ(InfoTitle(PdfOf(call)), c.shown);
  }
}

// The letters' pages go under the client's entry of the outline, which a name of blanks alone or of
// nothing still heads.
TEST(ClientName, ANameOfBlanksOrOfNothingStillHeadsTheLettersPages) {
  const sample::Client blanks = {.type = TaxType::kT2, .name = std::string(58, ' ')};
  const sample::Client nothing = {.type = TaxType::kT2, .last_name = "", .first_name = ""};
  for (const sample::Client& client : {blanks, nothing}) {
    PlainCall call({"B01", "E01"}, 2023, TaxType::kT2);
    call.buffers.queue =
        sample::QueueWriter(client).StartForm("B01").EndForm().StartForm("E01").EndForm().Finish();
    EXPECT_THAT(PdfOf(call).Outline(),
                ElementsAre(" ", "(", "Form E01", ")", "Federal return", "(", "Form B01", ")"));
  }
}

}  // namespace
}  // namespace quillforge::test
