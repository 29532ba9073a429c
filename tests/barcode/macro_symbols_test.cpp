/*
 * Checks the calls of TaxBarcode that encode a text given directly as PDF417, Data Matrix or QR
 * code, without any fields buffer. Each symbol goes to a memory picture, a file or a device
 * context and is mostly judged by scanning it back. The tests also cover the limits of text and
 * size, what a failure leaves behind, and the colour of the bars.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "efile/barcode/tax_barcode.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/fake_barcode_return.h"
#include "tests/support/files.h"
#include "tests/support/scanner.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;
using test::GreyPicture;
using test::ScannedSymbol;

class MacroSymbols : public testing::Test {
 protected:
  SymbolOutput ToPicture(int side = 600) {
    // The area includes its last row and column, so a side of 600 runs from 0 to 599.
    return {.picture = &picture_, .area = {0, 0, side - 1, side - 1}};
  }

  GreyPicture Picture() const {
    // value() throws when there is no picture, so a test stops there instead of reading an empty
    // optional.
    return GreyPicture::OfBitmapFile(MemoryImage::FindFile(picture_.value().name()));
  }

  ScannedSymbol Scanned() const {
    return Picture().Scan().value_or(ScannedSymbol{.data = "unreadable"});
  }

  test::ScopedSettings settings_{{.year = 2023}};
  test::FakeBarcodeReturn return_;
  TaxBarcode barcode_{return_};
  std::optional<MemoryImage> picture_;
};

TEST_F(MacroSymbols, EachSymbologyCarriesTheTextByteForByte) {
  // Holds a control byte, bytes above 127, markup signs and a line break, which a conversion of
  // the text would be likely to change.
  const std::string text = "T2 \x01\xFF<data>\r\n\xE9t\xE9";
  EXPECT_EQ(barcode_.OutputPDF417BC({.picture = &picture_, .area = {0, 0, 921, 450}}, text,
                                    eTaxBCCat_t::kFederal3),
            TaxBC_OK);
  ScannedSymbol symbol = Scanned();
  EXPECT_EQ(symbol.format, "PDF417");
  EXPECT_EQ(symbol.data, text);
  EXPECT_EQ(symbol.error_level, "4");
  EXPECT_EQ(symbol.segment_index, -1);
  EXPECT_TRUE(picture_->name().starts_with("_MEM_"));

  // The turn to the right must come back from the scanner as 90 degrees.
  EXPECT_EQ(barcode_.OutputDatamatrixBC(ToPicture(), text, 30, SymbolRotation::kRight), TaxBC_OK);
  symbol = Scanned();
  EXPECT_EQ(symbol.format, "DataMatrix");
  EXPECT_EQ(symbol.data, text);
  EXPECT_EQ(symbol.degrees, 90);

  EXPECT_EQ(barcode_.OutputQRCodeBC(ToPicture(), text, 22), TaxBC_OK);
  symbol = Scanned();
  EXPECT_EQ(symbol.format, "QRCode");
  EXPECT_EQ(symbol.data, text);
}

TEST_F(MacroSymbols, ThePdf417TextHasItsLimits) {
  EXPECT_EQ(barcode_.OutputPDF417BC(ToPicture(), "", eTaxBCCat_t::kFederal0), TaxBC_No_Data);
  // One character over the limit. The refusal depends on the length alone, since digits are the
  // text that packs tightest.
  EXPECT_EQ(barcode_.OutputPDF417BC(ToPicture(), std::string(1754, '1'), eTaxBCCat_t::kFederal0),
            TaxBC_Rec_Too_Long);
  // Within the limit, but more than 50 rows of 14 columns hold.
  EXPECT_EQ(barcode_.OutputPDF417BC(ToPicture(), std::string(1700, 'a'), eTaxBCCat_t::kFederal0),
            TaxBC_Other_Error);
  // No call above succeeded, so none may have left a picture.
  EXPECT_FALSE(picture_.has_value());
}

TEST_F(MacroSymbols, AFailedSaveLeavesNoPicture) {
  // Starts with a picture in place, to show that a failure removes the old one too. The area ends
  // at -5, before it begins, so there is nothing to draw on.
  picture_.emplace(Bytes{1, 2, 3});
  EXPECT_EQ(barcode_.OutputQRCodeBC({.picture = &picture_, .area = {0, 0, -5, -5}}, "x", 0),
            TaxBC_Other_Error);
  EXPECT_FALSE(picture_.has_value());
  // The size asked for is kept, even when the text needs more.
  EXPECT_EQ(
      barcode_.OutputDatamatrixBC(ToPicture(), std::string(100, 'x'), 10, SymbolRotation::kNone),
      TaxBC_Other_Error);
}

TEST_F(MacroSymbols, FilesAndDevices) {
  const test::TempFolder folder;
  const std::string path = folder.PathOf("symbol.bmp");
  EXPECT_EQ(barcode_.OutputDatamatrixBC({.file = path, .area = {0, 0, 299, 299}}, "filed", 0,
                                        SymbolRotation::kNone),
            TaxBC_OK);
  EXPECT_EQ(GreyPicture::OfBitmapFile(AsBytes(test::ReadFile(path))).Scan().value().data, "filed");

  CBitmap bitmap = *CBitmap::Create({400, 400});
  CDC device(bitmap);
  // The symbol is drawn from 50 to 350, so the white fill leaves a margin of about 50 pixels in
  // which the scanner can tell it from its surroundings.
  device.FillSolidRect(bitmap.bounds(), kRgbWhite);
  EXPECT_EQ(barcode_.OutputQRCodeBC({.device = &device, .area = {50, 50, 350, 350}}, "drawn", 0),
            TaxBC_OK);
  GreyPicture drawn = {.size = bitmap.size()};
  // One channel is enough, because black and white have equal red, green and blue.
  for (const ColorRef colour : bitmap.Pixels()) drawn.pixels.push_back(GreenOf(colour));
  EXPECT_EQ(drawn.Scan().value().data, "drawn");
}

TEST_F(MacroSymbols, GreyOnScreenBlackOnPaper) {
  // Collects the distinct grey values, so a match with a set of two also proves that no edge was
  // smoothed. The picture is kept in a variable so that both iterators come from the same pixels.
  const auto greys = [this] {
    const GreyPicture picture = Picture();
    return std::set(picture.pixels.begin(), picture.pixels.end());
  };
  barcode_.SetBlack(false);
  ASSERT_EQ(barcode_.OutputPDF417BC(ToPicture(), "grey", eTaxBCCat_t::kFederal0), TaxBC_OK);
  EXPECT_EQ(greys(), (std::set<uint8_t>{0x66, 0xFF}));
  // SetBlack(false) is still in force, yet Data Matrix comes out black: the setting changes the
  // PDF417 bars to 0x66 and leaves this symbology alone.
  ASSERT_EQ(barcode_.OutputDatamatrixBC(ToPicture(), "black", 0, SymbolRotation::kNone), TaxBC_OK);
  EXPECT_EQ(greys(), (std::set<uint8_t>{0x00, 0xFF}));
}

}  // namespace
}  // namespace quillforge
