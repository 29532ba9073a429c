// The barcodes of the sample return, read back by a scanner from the finished pages.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "efile/barcode/template_expansion.h"
#include "foundation/queue/paragraph_map.h"
#include "platform/ascii.h"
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

constexpr size_t kChunkHeaderSize = 40;

// The pages whose text holds `title`, from 1, among the texts that PdfFile::PageTexts gives.
std::vector<int> PagesWith(const std::vector<std::string>& texts, std::string_view title) {
  std::vector<int> pages;
  for (size_t page = 0; page < texts.size(); ++page) {
    if (texts[page].find(title) != std::string::npos) pages.push_back(static_cast<int>(page) + 1);
  }
  return pages;
}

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
    if (segment.segment_index != static_cast<int>(i) ||
        segment.segment_count != static_cast<int>(segments.size()) ||
        segment.file_id != segments[0].file_id) {
      return "";
    }
    joined += segment.data;
  }
  return joined;
}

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

std::string ExpandedTemplate(const SampleCall& call) {
  const SampleParagraphs paragraphs(call.buffers.paragraphs);
  std::string output(327675, '\0');
  const Expansion expansion = ExpandTemplate(
      &paragraphs, {.language = 'E', .tax_year = call.year, .tax_type = TaxType::kT2},
      sample::SampleFederalBuffer().template_data, output);
  output.resize(expansion.written);
  return output;
}

// The chunks joined, once their headers have been checked.
std::string JoinChunks(std::vector<ScannedSymbol> chunks) {
  constexpr size_t kNumberAt = 34;
  std::ranges::sort(chunks, {},
                    [](const ScannedSymbol& chunk) { return chunk.data.substr(kNumberAt, 3); });
  const std::string total = fmt::format("{:03}", chunks.size());
  std::string joined;
  for (size_t i = 0; i < chunks.size(); ++i) {
    const std::string_view chunk = chunks[i].data;
    const std::string_view piece = chunk.substr(kChunkHeaderSize);
    const std::string header =
        fmt::format("ARQA14280040{:04}01046454286       {:03}{}", piece.size(), i + 1, total);
    if (chunk.substr(0, kChunkHeaderSize) != header) return "bad header: " + std::string(chunk);
    joined += piece;
  }
  return joined;
}

std::string Query(const TempFolder& folder, std::string_view xml, const std::string& xpath) {
  const ToolResult result = RunTool({"xmllint", "--xpath", xpath, folder.Write("tp1.xml", xml)});
  EXPECT_EQ(result.status, 0) << result.output;
  return std::string(Trim(result.output, kWhiteSpace));
}

void ExpectTp1Document(std::string_view xml) {
  const TempFolder folder;
  EXPECT_EQ(Query(folder, xml,
                  "concat(//Identité/TP1, '|', //Identité/TP2, '|', //TP11, '|', //TP164, '|', "
                  "count(//Don), '|', //Don[3]/Organisme, '|', //Don[3]/Montant)"),
            "Côté-Marsh|Hélène|046454286|-2316|72|"
            "Fondation de l'hôpital régional de l'Outaouais|40.00");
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
  EXPECT_THAT(summary, SizeIs(6));

  const std::vector<int> segment_pages = PagesWith(texts, "Barcode data");
  ASSERT_THAT(segment_pages, SizeIs(sample::kSegmentPages));
  const std::vector<ScannedSymbol> segments = ScanPages(pdf, segment_pages);
  EXPECT_THAT(segments, SizeIs(testing::Gt(sample::kSegmentPages * 5)));
  EXPECT_EQ(JoinSegments(segments), ExpandedTemplate(call));

  const std::vector<ScannedSymbol> chunks = ScanPages(pdf, PagesWith(texts, "TP-1 barcodes"));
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

  // The page shows the letters that the chunks carry.
  const std::vector<std::string> texts = pdf.PageTexts();
  std::string figures;
  for (const int page : PagesWith(texts, "Quebec income tax return: the figures")) {
    figures += texts[page - 1];
  }
  EXPECT_THAT(figures, AllOf(testing::HasSubstr("Côté-Marsh"), testing::HasSubstr("Hélène"),
                             testing::HasSubstr("Théâtre communautaire Côte-Sainte-Élise")));
}

// The barcode object draws straight on the printer's page, at the printer's resolution.
TEST(BarcodeScan, PrintedPagesGiveBackTheSame) {
  const PrintServer server;
  SampleCall call;
  const std::vector<std::string> texts = PdfFile(sample::CallGetPDF(call).bytes).PageTexts();
  for (const std::string_view title : {"Barcode summary", "Barcode data", "TP-1 barcodes"}) {
    for (const int page : PagesWith(texts, title)) call.page_indexes.push_back(page - 1);
  }
  ASSERT_EQ(sample::CallPrint(call, PrintServer::kPrinter), QUILLFORGE_OK);
  const std::vector<PrintedJob> jobs = server.Jobs();
  ASSERT_THAT(jobs, SizeIs(1));
  ExpectSampleBarcodes(call, PdfFile(ReadFile(jobs[0].pdf_path)));
}

}  // namespace
}  // namespace quillforge::test
