// The barcodes of the sample return, read back by a scanner from the finished pages.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "efile/barcode/template_expansion.h"
#include "foundation/queue/paragraph_map.h"
#include "platform/ascii.h"
#include "sample/quebec_maps.h"
#include "sample/return/sample_forms.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

// Covers the fixed text and numbers that JoinChunks checks ahead of a chunk's share of the XML: 34
// characters up to the chunk's number, then 6 for the number and the count.
constexpr size_t kChunkHeaderSize = 40;

// The pages whose text holds `title`, from 1, among the texts that PdfFile::PageTexts gives.
std::vector<int> PagesWith(const std::vector<std::string>& texts, std::string_view title) {
  std::vector<int> pages;
  for (size_t page = 0; page < texts.size(); ++page) {
    if (texts[page].find(title) != std::string::npos) pages.push_back(static_cast<int>(page) + 1);
  }
  return pages;
}

// Symbols come page by page, and within a page as the scanner lists them, which need not be their
// sequence. JoinSegments and JoinChunks therefore sort them first.
std::vector<ScannedSymbol> ScanPages(const PdfFile& pdf, const std::vector<int>& pages) {
  std::vector<ScannedSymbol> symbols;
  for (const int page : pages) {
    for (ScannedSymbol& symbol : GreyPicture::OfPdfPage(pdf.path(), page).ScanAll()) {
      symbols.push_back(std::move(symbol));
    }
  }
  return symbols;
}

std::vector<std::string> DataOf(const std::vector<ScannedSymbol>& symbols) {
  std::vector<std::string> data;
  for (const ScannedSymbol& symbol : symbols) data.push_back(symbol.data);
  return data;
}

// The segments of one sequence, in order; empty unless every one was found, once.
std::string JoinSegments(std::vector<ScannedSymbol> segments) {
  std::ranges::sort(segments, {}, &ScannedSymbol::segment_index);
  std::string joined;
  for (size_t i = 0; i < segments.size(); ++i) {
    const ScannedSymbol& segment = segments[i];
    // After the sort, segment i must carry index i. Indexes 0, 2 fail at i = 1 and 0, 1, 1 at i =
    // 2; a lost last segment shows in the count, as 3 found against 4 announced. A differing file
    // id means another sequence.
    if (segment.segment_index != static_cast<int>(i) ||
        segment.segment_count != static_cast<int>(segments.size()) ||
        segment.file_id != segments[0].file_id) {
      return "";
    }
    joined += segment.data;
  }
  return joined;
}

// Feeds ExpandTemplate from the paragraphs text of a call. A token gives an empty text, so the
// expected data holds nothing for one.
class SampleParagraphs : public TemplateSource {
 public:
  explicit SampleParagraphs(std::string_view text) : map_(text) {}
  std::span<const std::string> GetParagraphLines(int keyword, int instance) const override {
    return map_.Lines(keyword, instance);
  }
  std::string GetTokenText(std::string_view, Language) const override { return ""; }

 private:
  ParagraphMap map_;
};

// Gives the text that the data segments must add up to, by running the template expansion directly
// on the sample's template. The language is fixed as 'E', so the result fits an English call.
std::string ExpandedTemplate(const SampleCall& call) {
  const SampleParagraphs paragraphs(call.buffers.paragraphs);
  std::string output(327675, '\0');
  const Expansion expansion = ExpandTemplate(
      &paragraphs, {.language = 'E', .tax_year = call.year, .tax_type = TaxType::kT2},
      sample::SampleFederalBuffer().template_data, output);
  // The buffer starts full of NUL characters; cutting it to the written length keeps them out of
  // the comparison with the scanned segments.
  output.resize(expansion.written);
  return output;
}

// The chunks of a return of `year` joined, once their headers have been checked. Up to 2020 the
// numbers have two digits.
std::string JoinChunks(std::vector<ScannedSymbol> chunks, int year = sample::kSampleYear) {
  // The numbers start after 5 + 1 + 6 + 4 + 18 characters: ARQA1, the year's last digit, 280040,
  // the piece's size, and the fixed digits with their 7 blanks.
  constexpr size_t kNumberAt = 34;
  const bool two_digits = year <= 2020;
  // The numbers are padded with zeros, so comparing them as text puts 02 before 10.
  std::ranges::sort(chunks, {}, [&](const ScannedSymbol& chunk) {
    return chunk.data.substr(kNumberAt, two_digits ? 2 : 3);
  });
  std::string joined;
  for (size_t i = 0; i < chunks.size(); ++i) {
    const std::string_view chunk = chunks[i].data;
    const std::string_view piece = chunk.substr(kChunkHeaderSize);
    // The expected number comes from the position after sorting, so a lost or repeated chunk
    // breaks the match. The second of three chunks ends its header with 0203 and two blanks for
    // 2020, and with 002003 for 2024; both take 6 characters.
    const std::string header =
        fmt::format("ARQA1{}280040{:04}01046454286       ", year % 10, piece.size()) +
        (two_digits ? fmt::format("{:02}{:02}  ", i + 1, chunks.size())
                    : fmt::format("{:03}{:03}", i + 1, chunks.size()));
    // The returned text is no XML, so the caller's checks fail and show the offending chunk.
    if (chunk.substr(0, kChunkHeaderSize) != header) return "bad header: " + std::string(chunk);
    joined += piece;
  }
  return joined;
}

std::string Query(const TempFolder& folder, std::string_view xml, const std::string& xpath) {
  const ToolResult result = RunTool({"xmllint", "--xpath", xpath, folder.Write("tp1.xml", xml)});
  EXPECT_EQ(result.status, 0) << result.output;
  // xmllint ends its output with a newline, which the expected strings lack.
  return std::string(Trim(result.output, kWhiteSpace));
}

// One concat brings all the values in a single run of xmllint. A missing element gives an empty
// string, so the bars still show which value was lost.
void ExpectTp1Document(std::string_view xml) {
  const TempFolder folder;
  EXPECT_EQ(
      Query(folder, xml,
            "concat(//Identité/TP1, '|', //Identité/TP2, '|', //TP6, '|', //TP9, '|', //TP11, "
            "'|', //TP136, '|', count(//Don), '|', //Don[2]/Organisme, '|', "
            "//Don[3]/Organisme, '|', //Don[3]/Montant)"),
      "Côté-Marsh|Hélène|1984-06-09|J8X2K4|046454286|-2315.60|48|"
      "Three Pines Children's Hospital Fund|Société des amis du lac Bleuet|32.50");
}

// Checks the barcodes of every page of `pdf` that has them.
void ExpectSampleBarcodes(const SampleCall& call, const PdfFile& pdf) {
  const std::vector<std::string> texts = pdf.PageTexts();
  const std::vector<ScannedSymbol> summary = ScanPages(pdf, PagesWith(texts, "Barcode summary"));
  const sample::FederalBuffer fields = sample::SampleFederalBuffer();
  EXPECT_THAT(DataOf(summary),
              IsSupersetOf({fields.blocks[0], fields.blocks[1], fields.blocks[2], fields.blocks[3],
                            std::string("QF24-T1-F95"),
                            std::string("https://example.org/quillforge/T1-2024")}));
  // The check above allows further symbols; with exactly six, the six expected values are all
  // there is.
  EXPECT_THAT(summary, SizeIs(6));

  const std::vector<int> segment_pages = PagesWith(texts, "Barcode data");
  ASSERT_THAT(segment_pages, SizeIs(sample::kSegmentPages));
  const std::vector<ScannedSymbol> segments = ScanPages(pdf, segment_pages);
  EXPECT_THAT(segments, SizeIs(testing::Gt(sample::kSegmentPages * 5)));
  EXPECT_EQ(JoinSegments(segments), ExpandedTemplate(call));

  const std::vector<ScannedSymbol> chunks = ScanPages(pdf, PagesWith(texts, "TP-1 barcodes"));
  // Each also passes on an empty list, but then JoinChunks gives an empty string and the check for
  // the XML heading fails.
  EXPECT_THAT(chunks, Each(Field(&ScannedSymbol::format, "DataMatrix")));
  const std::string xml = JoinChunks(chunks);
  EXPECT_THAT(xml, StartsWith("<?xml"));
  ExpectTp1Document(xml);
}

TEST(BarcodeScan, ThePdfGivesBackEveryBarcodeOfTheSampleReturn) {
  const SampleCall call;
  const sample::HostAnswer answer = sample::CallGetPDF(call);
  ASSERT_EQ(answer.status, QUILLFORGE_OK);
  const PdfFile pdf(answer.bytes);
  ExpectSampleBarcodes(call, pdf);

  // The page shows the letters that the chunks carry, and the federal schedule names the
  // charities in the same way.
  const std::vector<std::string> texts = pdf.PageTexts();
  const auto text_of = [&](std::string_view heading) {
    std::string joined;
    // PagesWith counts from 1 and the texts from 0.
    for (const int page : PagesWith(texts, heading)) joined += texts[page - 1];
    return joined;
  };
  constexpr std::string_view kCharity = "Three Pines Children's Hospital Fund";
  EXPECT_THAT(
      text_of("Quebec income tax return: the figures"),
      AllOf(testing::HasSubstr("Côté-Marsh"), testing::HasSubstr("Hélène"),
            testing::HasSubstr("Société des amis du lac Bleuet"), testing::HasSubstr(kCharity)));
  EXPECT_THAT(text_of("Donations and gifts"), testing::HasSubstr(kCharity));
}

// The barcode object draws straight on the printer's page, at the printer's resolution.
TEST(BarcodeScan, PrintedPagesGiveBackTheSame) {
  const PrintServer server;
  SampleCall call;
  // This PDF is made only to learn which pages bear barcodes, while page_indexes is still empty.
  // The printed file holds those pages alone, and ExpectSampleBarcodes finds them again by their
  // titles.
  const std::vector<std::string> texts = PdfFile(sample::CallGetPDF(call).bytes).PageTexts();
  for (const std::string_view title : {"Barcode summary", "Barcode data", "TP-1 barcodes"}) {
    for (const int page : PagesWith(texts, title)) call.page_indexes.push_back(page - 1);
  }
  ASSERT_EQ(sample::CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  const std::vector<PrintedJob> jobs = server.Jobs();
  ASSERT_THAT(jobs, SizeIs(1));
  ExpectSampleBarcodes(call, PdfFile(ReadFile(jobs[0].pdf_path)));
}

// Up to 2020 a chunk is cut shorter but drawn in 120 modules, which a full chunk of these figures
// does not fit: the names of charities mix the cases. It takes the next size, in the same box.
TEST(BarcodeScan, EveryTP1ChunkOf2020ScansBackFromThePdfAndFromPaper) {
  constexpr int kYear = 2020;
  constexpr std::string_view kCharities[] = {"Abri Jeune-Pousse", "Soupe Pop de Hull",
                                             "Maison Kinami (Aylmer)", "Club des 4-H de l'Ile"};
  constexpr int kGifts = 64;
  const TempFolder folder;
  sample::DataFiles files{.folder = folder.path()};
  for (const sample::SampleForm* form :
       {&sample::kQuebecFiguresForm, &sample::kFirstChunksForm, &sample::kMoreChunksForm}) {
    form->define(files);
  }
  files.forms.Install(folder.path(), TaxType::kT1, kYear);
  sample::TP1MapFile(kYear).Install(folder.path(), TaxType::kT1, FilingAuthority::kQuebec, kYear);

  using namespace sample::tp1;
  sample::QueueWriter queue;
  queue.StartForm(kForm).Text(kLastName, "C\x93t\x82").Cents(kRentalIncome, -10000);
  queue.OpenTable(kGiftTable);
  for (int gift = 0; gift < kGifts; ++gift) {
    // The 63rd gift, gift = 62, is the one checked below: 62 % 4 = 2 picks Maison Kinami (Aylmer),
    // and 1000 + 37 * 62 = 3294 cents is 32.94.
    queue.Text(kCharity, kCharities[gift % 4]).Cents(kGift, 1000 + 37 * gift);
  }
  queue.CloseTable().EndForm();
  for (const char* code : {"K99", "K98"}) queue.StartForm(code).EndForm();
  sample::HostCall call = {
      .buffers = {.queue = queue.Finish()}, .data_folder = folder.path(), .year = kYear};

  // This PDF holds the whole return, so it must be made before page_indexes narrows the call for
  // the print.
  const std::string pdf = sample::CallGetPDF(call).bytes;
  const std::vector<int> pages = PagesWith(PdfFile(pdf).PageTexts(), "TP-1 barcodes");
  ASSERT_THAT(pages, SizeIs(2));
  const PrintServer server;
  for (const int page : pages) call.page_indexes.push_back(page - 1);
  ASSERT_EQ(sample::CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  const std::vector<PrintedJob> jobs = server.Jobs();
  ASSERT_THAT(jobs, SizeIs(1));

  // The barcode pages keep their places in the whole PDF but are pages 1 and 2 of the print, which
  // holds nothing else.
  for (const auto& [bytes, on_pages] :
       {std::pair{pdf, pages}, std::pair{ReadFile(jobs[0].pdf_path), std::vector{1, 2}}}) {
    const std::vector<ScannedSymbol> chunks = ScanPages(PdfFile(bytes), on_pages);
    EXPECT_THAT(chunks, SizeIs(testing::Gt(4)));
    const std::string xml = JoinChunks(chunks, kYear);
    const TempFolder scratch;
    EXPECT_EQ(Query(scratch, xml,
                    "concat(//Identité/TP1, '|', count(//Don), '|', //Don[63]/Organisme, '|', "
                    "//Don[63]/Montant)"),
              "Côté|64|Maison Kinami (Aylmer)|32.94");
  }
}

}  // namespace
}  // namespace quillforge::test
