// The barcode macros of a text of their own, on a document's page.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/symbols/barcode_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr int kX = 1000;
constexpr int kY = 3000;

// The caption is the whole log expected from the target; an empty list means that no text may be
// drawn.
struct DataMatrixCase {
  MacroParameters parameters;
  std::string encoded;
  std::vector<std::string> caption;
};

// The tens digit of B chooses what is encoded, and the units digit what is captioned. With 0 in
// the tens only the first four characters are encoded, with 1 the whole text. With 1 in the units
// the caption is the first four characters, with 2 the whole text, and with 0 there is none. So 11
// encodes "QF24-0001" under the caption "QF24", and 2 does the reverse.
TEST(DataMatrixMacros, ParameterBSaysHowMuchIsEncodedAndCaptioned) {
  const DataMatrixCase cases[] = {
      {{.a = 14, .b = 0}, "QF24", {}},
      {{.a = 14, .b = 10}, "QF24-0001", {}},
      {{.a = 14, .b = 11}, "QF24-0001", {"text 1320,2920 H10 'QF24'"}},
      {{.a = 14, .b = 2}, "QF24", {"text 1320,2920 H10 'QF24-0001'"}},
  };
  for (const DataMatrixCase& one : cases) {
    BarcodePage test;
    test.Draw(
        {.number = 1250, .x = kX, .y = kY, .text = "QF24-0001", .parameters = one.parameters});
    SCOPED_TRACE(one.encoded);
    ASSERT_EQ(test.tax_return.graphics.size(), 1);
    const DrawnGraphic& symbol = test.tax_return.graphics[0];
    EXPECT_THAT(symbol.name, StartsWith("_MEM_"));
    EXPECT_EQ(symbol.placement.source, ImageSource::kFileOrMemory);
    EXPECT_EQ(symbol.placement.at, (Point{kX, kY}));
    // The macro gives no size, so this is the default for parameter A 14. The captions above stand
    // 80 units beyond this width: 1000 + 240 + 80 = 1320.
    EXPECT_EQ(symbol.placement.size, (Size{240, 240}));
    EXPECT_EQ(symbol.placement.anchor, ImageAnchor::kBottomLeft);
    const std::optional<ScannedSymbol> scanned = ScanPicture(symbol);
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->format, "DataMatrix");
    EXPECT_EQ(scanned->data, one.encoded);
    EXPECT_EQ(test.target.log, one.caption);
  }
}

// The same C value of 12 is drawn in the consumer edition, symbol and caption both turned, and
// leaves nothing in the professional one.
TEST(DataMatrixMacros, ParameterCTurnsTheSymbolAndPicksTheEditions) {
  BarcodePage consumer(kPdfTraits, {.year = 2024, .edition = Edition::kConsumer});
  consumer.Draw({.number = 1250,
                 .x = kX,
                 .y = kY,
                 .text = "Q24",
                 .font = "H8",
                 .size = 300,
                 .parameters = {.b = 11, .c = 12}});
  ASSERT_EQ(consumer.tax_return.graphics.size(), 1);
  const std::optional<ScannedSymbol> scanned = ScanPicture(consumer.tax_return.graphics[0]);
  ASSERT_TRUE(scanned);
  EXPECT_EQ(scanned->data, "Q24");
  // Accepts 90 and 270 alike, so this checks that the symbol lies on its side but not which way it
  // was turned.
  EXPECT_EQ(scanned->degrees % 180, 90);
  EXPECT_THAT(consumer.target.log, ElementsAre("text 1160,2680 H8 at 90 'Q24'"));

  BarcodePage professional(kPdfTraits, {.year = 2024, .edition = Edition::kProfessional});
  professional.Draw({.number = 1250, .x = kX, .y = kY, .text = "Q24", .parameters = {.c = 12}});
  EXPECT_THAT(professional.tax_return.graphics, IsEmpty());
  EXPECT_THAT(professional.target.log, IsEmpty());
}

// Both the comma and the semicolon part the tokens. Page 5 is beyond the three tokens and takes
// the last, "CCC".
TEST(DataMatrixMacros, EachPageOfAFormTakesItsTokenAndTheLastServesTheRest) {
  const std::pair<int, std::string> pages[] = {{1, "AAA"}, {2, "BBB"}, {3, "CCC"}, {5, "CCC"}};
  for (const auto& [page_number, token] : pages) {
    BarcodePage test;
    test.page().position().page_number = page_number;
    test.Draw({.number = 1251, .x = kX, .y = kY, .text = "AAA,BBB;CCC", .parameters = {.b = 10}});
    ASSERT_EQ(test.tax_return.graphics.size(), 1);
    EXPECT_EQ(ScanPicture(test.tax_return.graphics[0])->data, token);
  }
  // The page number is left as a new test page has it, and then no token is chosen, not even the
  // first.
  BarcodePage before_the_first;
  before_the_first.Draw({.number = 1251, .x = kX, .y = kY, .text = "AAA,BBB"});
  EXPECT_THAT(before_the_first.tax_return.graphics, IsEmpty());
}

// Macro 1252 only stores its text, and 1253 draws what was stored. The empty text in between must
// not wipe out the earlier one, or the scan at the end would have nothing to read.
TEST(DataMatrixMacros, ARememberedTextIsDrawnLaterOnThePage) {
  BarcodePage test;
  test.Draw({.number = 1252, .text = "TP-1.D 2024"});
  test.Draw({.number = 1252, .text = ""});
  EXPECT_THAT(test.tax_return.graphics, IsEmpty());
  test.Draw({.number = 1253, .x = kX, .y = kY, .parameters = {.a = 16, .b = 10}});
  ASSERT_EQ(test.tax_return.graphics.size(), 1);
  EXPECT_EQ(ScanPicture(test.tax_return.graphics[0])->data, "TP-1.D 2024");
}

// For macro 1256, B is a distance and not the pair of digits that 1250 takes: 100 moves the symbol
// from y 3000 to 3100. Only "K10D" of the text is encoded, and the caption repeats it at 90
// degrees.
TEST(DataMatrixMacros, TheShortTurnedCodeMovesDownAndCaptionsItsFourCharacters) {
  BarcodePage test;
  test.Draw(
      {.number = 1256, .x = kX, .y = kY, .text = "K10D-2024", .parameters = {.b = 100, .c = 20}});
  ASSERT_EQ(test.tax_return.graphics.size(), 1);
  EXPECT_EQ(test.tax_return.graphics[0].placement.at, (Point{kX, kY + 100}));
  EXPECT_EQ(ScanPicture(test.tax_return.graphics[0])->data, "K10D");
  EXPECT_THAT(test.target.log, ElementsAre("text 1160,2780 H10 at 90 'K10D'"));
}

TEST(SymbolMacros, Pdf417AndQrCodeEncodeTheWholeTextInTheirSizes) {
  BarcodePage test;
  test.tax_return.known_facts.fields = AsBytes("D");
  // Sizes given as parameters are in tens of units: A 250 makes the PDF417 symbol 2500 wide, and B
  // 50 makes the Data Matrix below 500 on each side. The QR code gives no size and gets 600.
  test.Draw({.number = 1255, .x = kX, .y = kY, .text = "T1-2024 Côté", .parameters = {.a = 250}});
  test.Draw(
      {.number = 1254, .x = kX, .y = kY, .text = "WHOLE TEXT", .parameters = {.a = 16, .b = 50}});
  test.Draw({.number = 1260, .x = kX, .y = kY, .text = "https://example.org/t1"});
  ASSERT_EQ(test.tax_return.graphics.size(), 3);
  // The tie holds references, so the three names stand for the graphics themselves, in the order
  // in which they were drawn.
  const auto& [pdf417, whole, qr] = std::tie(
      test.tax_return.graphics[0], test.tax_return.graphics[1], test.tax_return.graphics[2]);
  EXPECT_EQ(pdf417.placement.size, (Size{2500, 1500}));
  EXPECT_EQ(ScanPicture(pdf417)->format, "PDF417");
  EXPECT_EQ(ScanPicture(pdf417)->data, "T1-2024 Côté");
  EXPECT_EQ(whole.placement.size, (Size{500, 500}));
  EXPECT_EQ(ScanPicture(whole)->data, "WHOLE TEXT");
  EXPECT_EQ(qr.placement.size, (Size{600, 600}));
  EXPECT_EQ(ScanPicture(qr)->format, "QRCode");
  EXPECT_EQ(ScanPicture(qr)->data, "https://example.org/t1");
}

TEST(SymbolMacros, NothingIsDrawnWithoutABarcodeObjectOrBeyondThePage) {
  for (const int number : {1250, 1254, 1255, 1256, 1260, 1270, 4000}) {
    BarcodePage test;
    test.tax_return.barcode_object = nullptr;
    // The data that PDF417, QR and federal macros need is present, so that the missing barcode
    // object is what stops them.
    test.tax_return.known_facts.fields = AsBytes("D");
    test.Draw({.number = number, .x = kX, .y = kY, .text = "ABCD"});
    EXPECT_THAT(test.tax_return.graphics, IsEmpty()) << number;
    EXPECT_THAT(test.target.log, IsEmpty()) << number;
  }
  BarcodePage test;
  test.tax_return.known_facts.fields = AsBytes("D");
  // Each call asks for more than the page can hold, by its size or by parameter B; the symbol is
  // left out rather than cut or shrunk.
  test.Draw({.number = 1254, .x = kX, .y = kY, .text = "ABCD", .size = 12000});
  test.Draw({.number = 1255, .x = kX, .y = kY, .text = "ABCD", .parameters = {.b = 30000}});
  test.Draw({.number = 1260, .x = kX, .y = kY, .text = "ABCD", .size = 1'000'000});
  EXPECT_THAT(test.tax_return.graphics, IsEmpty());
}

// The same two macros draw their symbols in the tests above once a single byte of federal data is
// there, so here its absence alone stops them.
TEST(SymbolMacros, Pdf417AndQrCodeWantFederalData) {
  BarcodePage test;
  test.Draw({.number = 1255, .x = kX, .y = kY, .text = "ABCD"});
  test.Draw({.number = 1260, .x = kX, .y = kY, .text = "ABCD"});
  EXPECT_THAT(test.tax_return.graphics, IsEmpty());
}

TEST(SymbolMacros, AViewerShowsPlaceholdersForSomeAndNothingForTheOthers) {
  BarcodePage test(kViewerTraits);
  test.tax_return.known_facts.fields = AsBytes("D");
  // None of these six leaves a placeholder, so the two graphics counted at the end can only come
  // from 1260 and 1270.
  for (const int number : {1250, 1251, 1253, 1254, 1255, 1256}) {
    test.Draw({.number = number, .x = kX, .y = kY, .text = "ABCD", .parameters = {.b = 10}});
  }
  EXPECT_THAT(test.tax_return.graphics, IsEmpty());
  test.Draw({.number = 1260, .x = kX, .y = kY, .text = "ABCD", .size = 700});
  // The chunk macro needs a chunk count, which this kind of copy has without any chunks being
  // supplied.
  test.owner.copy_kind_two_or_three = true;
  test.Draw({.number = 1270, .x = kX, .y = kY});
  ASSERT_EQ(test.tax_return.graphics.size(), 2);
  EXPECT_EQ(test.tax_return.graphics[0].name, "/QRCODE");
  // A placeholder is given only its height, here the macro's size of 700; the width stays 0.
  EXPECT_EQ(test.tax_return.graphics[0].placement.size, (Size{0, 700}));
  EXPECT_EQ(test.tax_return.graphics[1].name, "/DATAMATRIX_BIG");
  EXPECT_EQ(test.tax_return.graphics[1].placement.source, ImageSource::kGraphicTable);
  EXPECT_EQ(test.tax_return.graphics[1].placement.size, (Size{0, 3000}));
}

}  // namespace
}  // namespace quillforge::test
