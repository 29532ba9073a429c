/*
 * Tests the two ways in which a Quebec return becomes barcodes: an authority library that takes
 * the whole document and prints its pages, and chunks that the program cuts itself and draws as
 * Data Matrix symbols. The first tests call the cutting functions and the page filter directly.
 * The others share a fixture that puts a print queue into a fake return, lets the barcode object
 * build the document from it and the installed maps, then checks the library's record, the trace
 * lines or the text scanned back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "efile/barcode/authority_library.h"
#include "efile/barcode/quebec_chunks.h"
#include "efile/barcode/tax_barcode.h"
#include "efile/documents/quebec_documents.h"
#include "platform/ascii.h"
#include "platform/graphics/device_context.h"
#include "platform/os/shared_library.h"
#include "platform/windows1252.h"
#include "sample/print_queue.h"
#include "sample/quebec_maps.h"
#include "tests/authority/authority_record.h"
#include "tests/support/fake_barcode_return.h"
#include "tests/support/files.h"
#include "tests/support/scanner.h"
#include "tests/support/scoped.h"
#include "tests/support/tools.h"

namespace quillforge {
namespace {

using sample::QueueWriter;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::SizeIs, testing::StartsWith;
using enum eTaxBCErr_t;

// Takes the header off each chunk's length, which leaves the share of the text. The subtraction is
// unsigned, so no chunk may be shorter than `header`.
std::vector<size_t> PieceLengths(const Chunks& cut, size_t header) {
  std::vector<size_t> lengths;
  for (const std::string& chunk : cut.chunks) lengths.push_back(chunk.size() - header);
  return lengths;
}

// Only blanks count as indentation: the tab before the second tag survives, and so do the blanks
// inside the element.
TEST(QuebecChunks, CompactionDropsTheIndentationAndKeepsABlankForAnEmptyLine) {
  EXPECT_EQ(CompactQuebecText("  <a>  \n\n   \n\t<b> x </b>"), "<a>  \t<b> x </b>");
}

TEST(QuebecChunks, HeadersSayWhoseAndWhichChunkOfHowMany) {
  const std::string text(3000, 'x');
  const Chunks now = CutTP1Chunks(text, "046454286", 2023);
  ASSERT_EQ(now.result, TaxBC_OK);
  EXPECT_THAT(PieceLengths(now, 40), ElementsAre(1262, 1262, 476));
  // The first group ends in the piece's length as four digits, 1262 here and 0476 in the last
  // chunk. The id is padded with blanks to 16 characters, and the chunk's number and the count
  // take three digits each: 16 + 2 + 16 + 6 = 40.
  EXPECT_EQ(now.chunks[0].substr(0, 40),
            "ARQA132800401262"
            "01"
            "046454286       "
            "001003");
  EXPECT_EQ(now.chunks[2].substr(0, 40),
            "ARQA132800400476"
            "01"
            "046454286       "
            "003003");

  // In 2020 a full chunk carries 1150 characters. The number and the count shrink to two digits
  // each, and two blanks behind them keep the header at 40.
  const Chunks in_2020 = CutTP1Chunks(text, "046454286", 2020);
  EXPECT_THAT(PieceLengths(in_2020, 40), ElementsAre(1150, 1150, 700));
  EXPECT_EQ(in_2020.chunks[0].substr(0, 40),
            "ARQA102800401150"
            "01"
            "046454286       "
            "0103  ");

  // A year without a form id has a shorter header.
  const Chunks in_2018 = CutTP1Chunks(text, "046454286", 2018);
  // 11 + 2 + 16 + 6 = 35. The first group is five characters shorter, though the 0040 in it stays.
  EXPECT_EQ(in_2018.chunks[1].substr(0, 35),
            "ARQ00401150"
            "01"
            "046454286       "
            "0203  ");
  EXPECT_EQ(in_2018.chunks[1].substr(35, 1), "x");

  // One character over a full chunk makes a second chunk of length 0001. An id of more than 16
  // characters is cut, so the closing 99 is gone.
  const Chunks co17 = CutCO17Chunks(std::string(1263, 'y'), "1234567890IC000199", 2023);
  EXPECT_EQ(co17.chunks[1],
            "ARQA2A2600400001"
            "03"
            "1234567890IC0001"
            "002002"
            "y");
}

// The limits are whole numbers of full chunks: 12,650 is 11 times 1150, and 252,400 is 200 times
// 1262. The CO-17 limit of 32 chunks holds in 2020 but no longer in 2021.
TEST(QuebecChunks, ATextMustFitTheChunksThatItsFormsHold) {
  const struct {
    bool co17;
    int year;
    size_t length;
    eTaxBCErr_t result;
  } cases[] = {
      {false, 2023, 0, TaxBC_No_ClientData},           {false, 2020, 12'650, TaxBC_OK},
      {false, 2020, 12'651, TaxBC_Rec_Too_Long},       {false, 2023, 252'400, TaxBC_OK},
      {false, 2023, 252'401, TaxBC_Rec_Too_Long},      {true, 2020, 32 * 1262, TaxBC_OK},
      {true, 2020, 32 * 1262 + 1, TaxBC_Rec_Too_Long}, {true, 2021, 32 * 1262 + 1, TaxBC_OK},
      {true, 2023, 252'401, TaxBC_Rec_Too_Long},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'z');
    const Chunks cut = c.co17 ? CutCO17Chunks(text, "1", c.year) : CutTP1Chunks(text, "1", c.year);
    EXPECT_EQ(cut.result, c.result) << c.co17 << " " << c.year << " " << c.length;
    // A refused text gives no chunks at all, so part of a return can't be drawn by mistake.
    if (c.result != TaxBC_OK) {
      EXPECT_THAT(cut.chunks, IsEmpty());
    }
  }
}

// The functions answer true for a form that is left out, not for one that is drawn. In 2020 K97
// needs three pages, K98 two and K99 one, while Y91 needs two, Y93 four and Y97 eight. K10, Y90
// and Y98 stay even with a single page.
TEST(QuebecChunks, FormsBeyondThePagesThatTheChunksTakeAreLeftOut) {
  test::ScopedSettings settings({.year = 2020});
  const struct {
    const char* form;
    int pages;
    bool left_out;
  } cases[] = {{"K99", 1, false}, {"K98", 1, true}, {"K98", 2, false}, {"K97", 2, true},
               {"K97", 3, false}, {"Y91", 1, true}, {"Y91", 2, false}, {"Y93", 3, true},
               {"Y93", 4, false}, {"y97", 7, true}, {"Y97", 8, false}, {"Y98", 1, false},
               {"Y90", 1, false}, {"K10", 1, false}};
  for (const auto& c : cases) {
    const bool tp1 = c.form[0] == 'K';
    EXPECT_EQ(tp1 ? TaxBarcode::IsBarcodePage_TPF1U(c.form, c.pages)
                  : TaxBarcode::IsBarcodePage_COR17U(c.form, c.pages),
              c.left_out)
        << c.form << " " << c.pages;
  }
  // Since 2021 the second form repeats, and the later ones are never used.
  g_iTaxYear = 2021;
  EXPECT_TRUE(TaxBarcode::IsBarcodePage_TPF1U("K97", 9));
  EXPECT_FALSE(TaxBarcode::IsBarcodePage_TPF1U("K98", 9));
  EXPECT_TRUE(TaxBarcode::IsBarcodePage_COR17U("Y92", 9));
  EXPECT_FALSE(TaxBarcode::IsBarcodePage_COR17U("Y91", 9));
}

// A return of an individual and one of a corporation, and the barcode object of each.
class QuebecBarcodes : public testing::Test {
 protected:
  QuebecBarcodes() {
    g_bReportMissingMRQDll = true;
    owner_.account = "1234567890 IC 0001";
    for (const char* file : {"RQ_R4S001D19.dll", "RQ_R4S002D18.dll"}) Record(file) = {};
  }

  // Left to the tests to call, since some need the build to fail for want of a map.
  void InstallMaps() {
    sample::TP1MapFile(2023).Install(folder_.path(), TaxType::kT1, FilingAuthority::kQuebec, 2023);
    sample::CO17MapFile().Install(folder_.path(), TaxType::kT2, FilingAuthority::kQuebec, 2023);
  }

  // A TP-1 return with `gifts` rows in its table of gifts, which take 48 bytes each.
  static Bytes TP1Queue(int gifts) {
    using namespace sample::tp1;
    QueueWriter queue;
    queue.StartForm(kForm).Text(kLastName, "C\x93t\x82").Cents(kRentalIncome, -10000);
    queue.OpenTable(kGiftTable);
    // The amounts rise by a cent from 1.00, so the rows differ but keep the same length up to 900
    // of them.
    for (int gift = 0; gift < gifts; ++gift) queue.Text(kCharity, "Abri").Cents(kGift, 100 + gift);
    return queue.Finish();
  }

  // The record of the stand-in library of that name, which stays loaded while the test lasts.
  test::AuthorityRecord& Record(const std::string& file) {
    // The record lies inside the library, so the handle is kept or the reference would dangle. The
    // barcode object fills the same record, which is how the tests see what it passed on.
    libraries_.push_back(SharedLibrary::Load(test::AuthorityLibraryFolder() + file).value());
    return *libraries_.back().Find<test::FakeAuthorityRecordEntry>(
        test::kFakeAuthorityRecordName)();
  }

  // What the barcode object reported, without the data files' own reports and names.
  std::vector<std::string> BarcodeLines() const {
    std::vector<std::string> lines = trace_.lines();
    std::erase_if(lines, [&](const std::string& line) {
      return line.starts_with("cPrtEnum") || line.starts_with(folder_.path());
    });
    return lines;
  }

  // Chunk `chunk` of the list, drawn as a picture in `modules` or in a size of the kit's choice.
  std::optional<test::GreyPicture> DrawChunk(int chunk, int modules = 0) {
    std::optional<MemoryImage> picture;
    const SymbolOutput output = {.picture = &picture, .area = {.right = 400, .bottom = 400}};
    if (barcode_.OutputBC_TPF1U_COR17U(output, chunk, modules) != TaxBC_OK || !picture) return {};
    return test::GreyPicture::OfBitmapFile(MemoryImage::FindFile(picture->name()));
  }

  // What a scanner reads from it.
  std::optional<test::ScannedSymbol> ScanChunk(int chunk) {
    const std::optional<test::GreyPicture> picture = DrawChunk(chunk);
    return picture ? picture->Scan() : std::nullopt;
  }

  // Builds the expected text apart from the barcode object, from the same queue and maps. The
  // document holds é as the mark {eacute}, while the chunks carry its two UTF-8 bytes.
  std::string CompactTP1() const {
    return CompactQuebecText(
        ReplaceAll(BuildTP1Xml({owner_.queue, folder_.path(), 2023}).text, "{eacute}", "\xC3\xA9"));
  }

  // The order counts: the settings take the folder's path and the barcode object takes the return,
  // so the folder and the return must be built before them. The barcode object is also destroyed
  // before the library handles.
  test::TempFolder folder_;
  test::ScopedSettings settings_{
      {.data_folder = folder_.path(), .library_folder = test::AuthorityLibraryFolder()}};
  test::TraceCapture trace_;
  std::vector<SharedLibrary> libraries_;
  test::FakeBarcodeReturn owner_;
  TaxBarcode barcode_{owner_};
};

TEST_F(QuebecBarcodes, TheLibraryPreparesTheDocumentOnceAndPrintsItsPages) {
  InstallMaps();
  owner_.queue = TP1Queue(50);
  owner_.globals[19916] = "TRUE";
  test::AuthorityRecord& record = Record("RQ_R4S001D19.dll");

  ASSERT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'F', 2023), TaxBC_OK);
  // The document is already prepared, so this call doesn't reach the library again, and the French
  // content of the first call stands.
  ASSERT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'E', 2023), TaxBC_OK);
  ASSERT_THAT(record.contents, SizeIs(1));
  // Read again after ClearData below, so the record must keep its entry when the content is
  // released.
  const test::PreparedContent& content = record.contents[0];
  EXPECT_THAT(content.text,
              AllOf(StartsWith("<?xml"), HasSubstr("<Identité>"),
                    HasSubstr("<TP1>C&#244;t&#233;</TP1>"), Not(HasSubstr("{eacute}"))));
  EXPECT_TRUE(content.french);
  EXPECT_TRUE(content.flag);
  EXPECT_EQ(barcode_.DllPageCount_TPF1U(), test::FakePagesOf(content));
  EXPECT_EQ(barcode_.DllPageCount_COR17U(), -1);

  std::optional<CBitmap> bitmap = CBitmap::Create({400, 300});
  CDC device(*bitmap);
  device.FillSolidRect(bitmap->bounds(), kRgbWhite);
  EXPECT_EQ(barcode_.DllPrint_TPF1U(device, 2, 30, 20), TaxBC_OK);
  EXPECT_EQ(bitmap->GetPixel({30 + 2 * test::kFakeMarkUnit - 1, 20}), kRgbBlack);
  EXPECT_EQ(bitmap->GetPixel({30 + 2 * test::kFakeMarkUnit, 20}), kRgbWhite);

  record.print_result = 200;
  EXPECT_EQ(barcode_.DllPrint_TPF1U(device, 1, 0, 0), TaxBC_Other_Error);
  EXPECT_EQ(barcode_.DllPrint_TPF1U(device, 99, 0, 0), TaxBC_Other_Error);
  const std::string prefix = "TaxBarCode TP1_ImprimerTPF1U fail : ";
  EXPECT_THAT(
      BarcodeLines(),
      ElementsAre(
          prefix + std::string("Format XML des données non valide (ce qui inclut les données "
                               "invalides)"_cp1252),
          prefix + std::string("Numéro de la page invalide (plus petit que 1 ou plus grand que le "
                               "nombre de pages)"_cp1252)));

  barcode_.ClearData();
  EXPECT_TRUE(content.released);
  EXPECT_EQ(barcode_.DllPageCount_TPF1U(), -1);
}

TEST_F(QuebecBarcodes, TheCO17LibraryGetsTheRequestAndTheClientsName) {
  InstallMaps();
  g_iTaxType = TaxType::kT2;
  owner_.queue = QueueWriter({.type = TaxType::kT2}).StartForm(sample::co17::kForm).Finish();
  test::AuthorityRecord& record = Record("RQ_R4S002D18.dll");

  ASSERT_EQ(barcode_.DllInit_COR17U(0, "ROY INC", 2023), TaxBC_OK);
  ASSERT_THAT(record.contents, SizeIs(1));
  // The library gets the request as built, without the compaction that the program's own chunks go
  // through.
  EXPECT_EQ(record.contents[0].text, BuildCO17SoapXml({owner_.queue, folder_.path(), 2023}));
  EXPECT_EQ(record.contents[0].client_name, "ROY INC");

  barcode_.Close();
  EXPECT_TRUE(record.contents[0].released);
}

TEST_F(QuebecBarcodes, WhatTheLibraryCannotDoAddsNoBarcode) {
  // No map file: part of the return would be missing.
  EXPECT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'E', 2023), TaxBC_Bad_DB_Read);
  EXPECT_EQ(barcode_.DllInit_COR17U(0, "ROY INC", 2023), TaxBC_Bad_DB_Read);
  // The map is still missing, yet the code differs from the one above: the year is judged first.
  EXPECT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'E', 2016), TaxBC_Other_Error);

  InstallMaps();
  Record("RQ_R4S001D19.dll").refuse_content = true;
  EXPECT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'E', 2023), TaxBC_Bad_MRQ_Handle);
  EXPECT_EQ(barcode_.DllPageCount_TPF1U(), -1);
  CDC device;
  EXPECT_EQ(barcode_.DllPrint_TPF1U(device, 1, 0, 0), TaxBC_Other_Error);
  // Five calls have failed but four lines are expected, so not every failure adds a line of its
  // own.
  EXPECT_THAT(BarcodeLines(),
              ElementsAre("TaxBarcode:RetrieveXML fail [2001]", "taxbarcode TaxBC_Bad_MRQ_Handle",
                          "TaxBarCode MRQ TP1_PreparerContenu fail",
                          "TaxBarCode TP1_ImprimerTPF1U fail : Other"));
}

TEST_F(QuebecBarcodes, AMissingLibraryIsReportedOnceInTheProcess) {
  InstallMaps();
  // The fixture already holds the library of this name from another folder, so the search must go
  // by the path and not settle for the loaded one.
  test::TempFolder empty;
  g_szSystemPath = empty.path();
  EXPECT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'E', 2023), TaxBC_No_Dll);
  EXPECT_EQ(barcode_.DllInit_TPF1U(0, 1, "ANN LEE", 'E', 2023), TaxBC_No_Dll);
  // Another kind of return, and still silent: both kinds share one report flag.
  EXPECT_EQ(barcode_.DllInit_COR17U(0, "ROY INC", 2017), TaxBC_No_Dll);
  EXPECT_THAT(trace_.lines(),
              ElementsAre("Missing MRQ barcode DLL " + empty.path() + "RQ_R4S001D19.dll"));
  EXPECT_FALSE(g_bReportMissingMRQDll);
}

TEST_F(QuebecBarcodes, OwnChunksScanBackToTheWholeDocument) {
  InstallMaps();
  // With 150 gifts the text fills seven chunks and part of an eighth, 8834 to 10,096 characters.
  // The asserts catch a change of the sample that would move it out of that range.
  owner_.queue = TP1Queue(150);
  const std::string compact = CompactTP1();
  ASSERT_GT(compact.size(), 7 * 1262U);
  ASSERT_LE(compact.size(), 8 * 1262U);
  EXPECT_EQ(barcode_.GetChunkCount_TPF1U(), 8);
  EXPECT_EQ(barcode_.GetPageCount_TPF1U(), 3);

  std::string joined;
  for (int chunk = 1; chunk <= 8; ++chunk) {
    const std::optional<test::ScannedSymbol> symbol = ScanChunk(chunk);
    ASSERT_TRUE(symbol) << chunk;
    EXPECT_EQ(symbol->format, "DataMatrix");
    const size_t piece = chunk == 8 ? compact.size() - 7 * 1262 : 1262;
    EXPECT_EQ(symbol->data.substr(0, 16), fmt::format("ARQA13280040{:04}", piece));
    joined += symbol->data.substr(40);
  }
  EXPECT_EQ(joined, compact);
  // Chunks are numbered from 1 to the count, so 0 and 9 are refused.
  EXPECT_EQ(barcode_.OutputBC_TPF1U_COR17U({}, 0, 0), TaxBC_Other_Error);
  EXPECT_EQ(barcode_.OutputBC_TPF1U_COR17U({}, 9, 0), TaxBC_Other_Error);
}

// The modules across a square Data Matrix symbol: its top row alternates dark and light from the
// left, over data regions of an even width.
int ModulesAcross(const test::GreyPicture& picture) {
  const Rect ink = picture.Ink();
  int dark_runs = 0;
  // Counts the changes from light to dark, and starting as light includes the first dark module.
  // Each dark run stands for one dark and one light module, so 66 runs mean 132 modules.
  for (int x = ink.left, dark = 0; x < ink.right; ++x) {
    const int now = picture.pixels[ink.top * picture.size.width + x] < 0x80;
    dark_runs += now > dark;
    dark = now;
  }
  return 2 * dark_runs;
}

// Up to 2020 the chunks are drawn in 120 modules, which a full chunk of mixed-case names exceeds.
TEST_F(QuebecBarcodes, AChunkThatItsSizeCannotHoldTakesTheNextThatCan) {
  g_iTaxYear = 2020;
  sample::TP1MapFile(2020).Install(folder_.path(), TaxType::kT1, FilingAuthority::kQuebec, 2020);
  owner_.queue = TP1Queue(20);
  ASSERT_EQ(barcode_.GetChunkCount_TPF1U(), 2);
  // A size that is too small moves up to the first that holds the data: chunk 1 goes from 100 or
  // 120 to 132, which is also the choice for 0. A larger size such as 144 is kept. Chunk 2 is
  // shorter and fits 120.
  const struct {
    int chunk;
    int modules;
    int drawn;
  } cases[] = {{1, 120, 132}, {1, 100, 132}, {1, 144, 144}, {1, 0, 132}, {2, 120, 120}};
  for (const auto& c : cases) {
    const std::optional<test::GreyPicture> picture = DrawChunk(c.chunk, c.modules);
    ASSERT_TRUE(picture) << c.chunk << " " << c.modules;
    EXPECT_EQ(ModulesAcross(*picture), c.drawn) << c.chunk << " " << c.modules;
    const std::optional<test::ScannedSymbol> symbol = picture->Scan();
    ASSERT_TRUE(symbol);
    EXPECT_THAT(symbol->data, StartsWith(c.chunk == 1 ? "ARQA102800401150" : "ARQA10280040"));
  }
}

TEST_F(QuebecBarcodes, CO17ChunksScanBackToTheRequestWithItsValues) {
  using namespace sample::co17;
  InstallMaps();
  g_iTaxType = TaxType::kT2;
  QueueWriter queue({.type = TaxType::kT2});
  // In the queue's letters \x82 is é, \x90 is É and the control code \x02 is À. The query at the
  // end shows whether they survived the symbols.
  queue.StartForm(kForm).Text(kName, "Soci\x82t\x82 \x02 l'\x90rable").Dollars(kNetIncome, -2500);
  queue.OpenTable(kShareholderTable);
  for (int row = 0; row < 60; ++row) queue.Text(kShareholder, "C\x93t\x82").Integer(kShares, row);
  owner_.queue = queue.Finish();
  const std::string compact =
      CompactQuebecText(BuildCO17SoapXml({owner_.queue, folder_.path(), 2023}).value());
  const int chunks = barcode_.GetChunkCount_COR17U();
  ASSERT_GT(chunks, 1);
  // By this formula three chunks take one page and four take two, so the first page has room for
  // one chunk fewer than a later one.
  EXPECT_EQ(barcode_.GetPageCount_COR17U(), chunks / 4 + 1);

  std::string joined;
  for (int chunk = 1; chunk <= chunks; ++chunk) {
    const std::optional<test::ScannedSymbol> symbol = ScanChunk(chunk);
    ASSERT_TRUE(symbol) << chunk;
    const std::string piece = symbol->data.substr(40);
    EXPECT_EQ(
        symbol->data.substr(0, 40),
        fmt::format("ARQA2A260040{:04}031234567890IC0001{:03}{:03}", piece.size(), chunk, chunks));
    joined += piece;
  }
  EXPECT_EQ(joined, compact);
  // A separate parser reads the joined text, which must therefore be well-formed. The query
  // matches through name(), so it needs no namespace bound, and asks for row 60 to reach the end
  // of the table.
  const test::ToolResult query = test::RunTool(
      {"xmllint", "--xpath",
       "concat(//*[name()='Nom'][1], '|', //*[name()='RevenuNet'], '|', "
       "count(//*[name()='Actionnaire']), '|', //*[name()='Actionnaire'][60]/*[name()='Nom'])",
       folder_.Write("co17.xml", joined)});
  EXPECT_EQ(query.status, 0) << query.output;
  EXPECT_EQ(Trim(query.output, kWhiteSpace), "Société À l'Érable|-2500|60|Côté");
}

TEST_F(QuebecBarcodes, CountsGoByCopyKindAndAFailedBuildIsNotRepeated) {
  // For these copies the counts come from the year alone: no map is installed, yet nothing fails.
  // The 11 chunks of 2020 are also the most that a TP-1 text of that year may take.
  const struct {
    int year;
    int tp1_chunks, tp1_pages, co17_chunks, co17_pages;
  } fixed[] = {{2020, 11, 3, 7, 2}, {2021, 7, 2, 7, 2}};
  owner_.copy_kind_two_or_three = true;
  for (const auto& c : fixed) {
    g_iTaxYear = c.year;
    EXPECT_EQ(barcode_.GetChunkCount_TPF1U(), c.tp1_chunks);
    EXPECT_EQ(barcode_.GetPageCount_TPF1U(), c.tp1_pages);
    EXPECT_EQ(barcode_.GetChunkCount_COR17U(), c.co17_chunks);
    EXPECT_EQ(barcode_.GetPageCount_COR17U(), c.co17_pages);
  }
  // They have no chunks of their own to show.
  EXPECT_EQ(barcode_.OutputBC_TPF1U_COR17U({}, 1, 0), TaxBC_Other_Error);
  EXPECT_THAT(trace_.lines(), IsEmpty());

  owner_.copy_kind_two_or_three = false;
  // Without maps the build fails, which still leaves one page but no chunks. Three rounds give a
  // single trace line, so the getters remember the failure.
  for (int form = 0; form < 3; ++form) {
    EXPECT_EQ(barcode_.GetPageCount_TPF1U(), 1);
    EXPECT_EQ(barcode_.GetChunkCount_COR17U(), 0);
  }
  EXPECT_THAT(trace_.lines(), ElementsAre("TaxBarcode:Init_TPF1U fail [2001]"));
  // Asked for outright, the chunks are cut again.
  InstallMaps();
  g_iTaxYear = 2023;
  owner_.queue = TP1Queue(1);
  EXPECT_EQ(barcode_.Init_TPF1U(), TaxBC_OK);
  EXPECT_EQ(barcode_.GetChunkCount_TPF1U(), 1);
}

}  // namespace
}  // namespace quillforge
