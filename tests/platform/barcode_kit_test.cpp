/*
 * Creates PDF417, Data Matrix and QR symbols and reads them back with a scanner, from a saved
 * image as well as from a device. The kit is used in a fixed order: choose the symbology, set the
 * options and the text, create the symbol, then save or draw it. Rotation and colours may still
 * change after creation. Errors come back as KitError values, and data that does not fit the
 * chosen size is one of them.
 */
#include "platform/barcode/barcode_kit.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tests/support/files.h"
#include "tests/support/scanner.h"

namespace quillforge {
namespace {

using test::GreyPicture;

GreyPicture Saved(const BarcodeKit& kit, Size size) {
  Bytes file;
  EXPECT_EQ(kit.BCSaveImageToBuffer(file, size, 300), KitError::kNone);
  return GreyPicture::OfBitmapFile(file);
}

GreyPicture Drawn(const BarcodeKit& kit, const Rect& rect, ColorRef paper = kRgbWhite) {
  CBitmap bitmap = *CBitmap::Create({1100, 1100});
  CDC device(bitmap);
  device.FillSolidRect(bitmap.bounds(), paper);
  EXPECT_EQ(kit.BCDraw(device, rect), KitError::kNone);
  GreyPicture picture = {.size = bitmap.size()};
  // One channel is enough, as the tests draw in greys only.
  for (const ColorRef colour : bitmap.Pixels()) picture.pixels.push_back(GreenOf(colour));
  return picture;
}

std::string DataOf(const GreyPicture& picture) {
  // A failed scan becomes a text that the comparison then shows, where value() would throw.
  return picture.Scan().value_or(test::ScannedSymbol{.data = "unreadable"}).data;
}

// A symbol of 50 * 14 = 700 codewords. Level 4 sets 2^5 = 32 of them aside for errors.
BarcodeKit FixedPdf417(std::string_view data) {
  BarcodeKit kit(Symbology::kPdf417);
  kit.BCSet_PDF417_ECLEvel(4);
  kit.BCSet_PDF417_Rows(50);
  kit.BCSet_PDF417_Columns(14);
  kit.BCSetBarWidthReduction(33);
  kit.BCSetText(data);
  return kit;
}

// Runs of digits, letters, signs and bytes, so that an encoder has to change its mode often.
std::string MixedData(std::mt19937& random, size_t size) {
  constexpr std::pair<int, int> kRanges[] = {{'0', 10}, {'A', 26}, {'a', 26}, {' ', 16}, {0, 256}};
  std::string data;
  while (data.size() < size) {
    const auto [first, count] = kRanges[random() % std::size(kRanges)];
    // Counts down to zero inclusive, so a run has 1 to 18 characters. The last one may go too far,
    // which the substr at the end corrects.
    for (int run = random() % 18; run >= 0; --run)
      data += static_cast<char>(first + random() % count);
  }
  return data.substr(0, size);
}

TEST(BarcodeKit, EverySymbologyScansBackByteForByte) {
  // The fixed seed gives the same data in each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 12; ++round) {
    for (const auto symbology : {Symbology::kPdf417, Symbology::kDataMatrix, Symbology::kQrCode}) {
      const std::string data = MixedData(random, 1 + random() % 400);
      BarcodeKit kit = FixedPdf417(data);
      Size size = {922, 451};
      if (symbology != Symbology::kPdf417) {
        kit.BCSetBCType(symbology);
        // The text is set again after the change of symbology, which starts the settings over.
        kit.BCSetText(data);
        size = {601, 601};
      }
      SCOPED_TRACE(testing::PrintToString(data));
      ASSERT_EQ(kit.BCCreate(), KitError::kNone);
      EXPECT_EQ(DataOf(Saved(kit, size)), data);
      EXPECT_EQ(DataOf(Drawn(kit, {50, 70, 50 + size.width, 70 + size.height})), data);
    }
  }
}

TEST(BarcodeKit, ASegmentCarriesItsIndexTheCountAndTheFileId) {
  BarcodeKit kit = FixedPdf417("second of three");
  kit.BCSet_PDF417_SegIndex(2);
  kit.BCSet_PDF417_SegCount(3);
  kit.BCSet_PDF417_FileID("ORVAN1");
  ASSERT_EQ(kit.BCCreate(), KitError::kNone);
  const test::ScannedSymbol segment = Saved(kit, {922, 451}).Scan().value();
  // The kit counts segments from 1 and the scanner from 0.
  EXPECT_EQ(segment.segment_index, 1);
  EXPECT_EQ(segment.segment_count, 3);
  // Each character is given by its code in three digits: O is 079 and R is 082.
  EXPECT_EQ(segment.file_id, "079082086065078049");
  EXPECT_EQ(segment.error_level, "4");

  // Choosing the symbology again, even the same one, clears the segment settings. The scanner
  // reports -1 for a symbol that belongs to no series.
  kit.BCSetBCType(Symbology::kPdf417);
  kit.BCSetText("on its own");
  ASSERT_EQ(kit.BCCreate(), KitError::kNone);
  EXPECT_EQ(Saved(kit, {922, 451}).Scan().value().segment_index, -1);
}

TEST(BarcodeKit, ASymbolNeverGrows) {
  // 700 codewords less 32 for errors and 1 for the length hold two capitals each.
  EXPECT_EQ(FixedPdf417(std::string(1334, 'A')).BCCreate(), KitError::kNone);
  for (const size_t size : {1335, 1753, 2800, 100000}) {
    EXPECT_EQ(FixedPdf417(std::string(size, 'A')).BCCreate(), KitError::kDoesNotFit) << size;
  }

  BarcodeKit kit(Symbology::kDataMatrix);
  kit.BCSet_DM_Size(DataMatrixSizeIndex(12));
  kit.BCSetText("far too long for it");
  EXPECT_EQ(kit.BCCreate(), KitError::kDoesNotFit);
  kit.BCSetBCType(Symbology::kQrCode);
  // Version 1 holds at most 17 bytes, far fewer than these 40.
  kit.BCSet_QR_Version(1);
  kit.BCSetText(std::string(40, 'a'));
  EXPECT_EQ(kit.BCCreate(), KitError::kDoesNotFit);

  CDC device;
  // A failed creation leaves no symbol to draw.
  EXPECT_EQ(kit.BCDraw(device, {0, 0, 99, 99}), KitError::kNotCreated);
}

TEST(BarcodeKit, SizesComeFromModuleCounts) {
  // A count between two sizes goes up to the next one: 30 modules give index 10, which is 32 by
  // 32. Counts beyond the largest size, such as 145, stop at the last index, and 0 stays 0.
  for (const auto& [modules, index] :
       {std::pair{0, 0}, {1, 1}, {12, 2}, {30, 10}, {132, 23}, {145, 24}}) {
    EXPECT_EQ(DataMatrixSizeIndex(modules), index);
  }
  // Version 1 has 21 modules and each further one has 4 more, so 22 needs version 2, and 178 stops
  // at 40 with its 177.
  for (const auto& [modules, version] : {std::pair{-1, 0}, {1, 1}, {21, 1}, {22, 2}, {178, 40}}) {
    EXPECT_EQ(QrCodeVersion(modules), version);
  }
}

TEST(BarcodeKit, ADeviceIsFilledAndAnImageHasEvenModules) {
  BarcodeKit kit(Symbology::kDataMatrix);
  kit.BCSetText("5006");
  kit.BCSet_DM_Size(DataMatrixSizeIndex(12));
  ASSERT_EQ(kit.BCCreate(), KitError::kNone);
  // The corners may come in either order. On a device the symbol fills the whole rectangle, though
  // 250 / 12 is not a whole number.
  EXPECT_EQ(Drawn(kit, {350, 350, 100, 100}).Ink(), (Rect{100, 100, 350, 350}));
  // In an image each module gets 250 / 12 = 20 whole pixels. The symbol is then 240 wide, and the
  // 10 left over make a margin of 5 on each side.
  EXPECT_EQ(Saved(kit, {250, 250}).Ink(), (Rect{5, 5, 245, 245}));

  const test::TempFolder folder;
  ASSERT_EQ(kit.BCSaveImage(folder.PathOf("a.bmp"), {120, 120}, 300), KitError::kNone);
  EXPECT_EQ(DataOf(GreyPicture::OfBitmapFile(AsBytes(test::ReadFile(folder.PathOf("a.bmp"))))),
            "5006");
  EXPECT_EQ(kit.BCSaveImage(folder.PathOf("no/a.bmp"), {120, 120}, 300), KitError::kCannotWrite);
  // 11 pixels are fewer than the 12 modules, a negative size means nothing, and the last one is
  // far too large.
  for (const Size size : {Size{11, 120}, Size{-5, -5}, Size{120, 1 << 30}}) {
    EXPECT_EQ(kit.BCSaveImage(folder.PathOf("b.bmp"), size, 300), KitError::kBadArgument);
  }
}

TEST(BarcodeKit, TurnsAndColours) {
  BarcodeKit kit(Symbology::kQrCode);
  kit.BCSetText("turn me");
  ASSERT_EQ(kit.BCCreate(), KitError::kNone);
  for (const int quarters : {0, 1, 2, 3}) {
    kit.BCSetRotation(static_cast<SymbolRotation>(quarters));
    EXPECT_EQ(Saved(kit, {210, 210}).Scan().value().degrees, 90 * quarters);
  }

  const auto greys = [](const GreyPicture& picture) {
    return std::set(picture.pixels.begin(), picture.pixels.end());
  };
  // Exactly two greys also show that no edge is blended. On a device the light modules leave the
  // paper as it is; in opaque mode they are painted white, and the paper remains only outside the
  // rectangle.
  kit.BCSetColorBC(0x666666);
  EXPECT_EQ(greys(Saved(kit, {210, 210})), (std::set<uint8_t>{0x66, 0xFF}));
  EXPECT_EQ(greys(Drawn(kit, {0, 0, 210, 210}, 0xEEEEEE)), (std::set<uint8_t>{0x66, 0xEE}));
  kit.BCSetBkMode(BackgroundMode::kOpaque);
  EXPECT_EQ(greys(Drawn(kit, {0, 0, 210, 210}, 0xEEEEEE)), (std::set<uint8_t>{0x66, 0xEE, 0xFF}));
}

}  // namespace
}  // namespace quillforge
