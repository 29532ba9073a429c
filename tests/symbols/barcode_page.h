// A test page whose return has a barcode object, and the ways to read back what it placed.
//
//   BarcodePage test;
//   test.Draw({.number = 1250, .x = 1000, .y = 2000, .text = "A1B2"});
//   EXPECT_EQ(ScanPicture(test.tax_return.graphics.at(0))->data, "A1B2");

#pragma once

#include <optional>
#include <string>

#include "efile/barcode/tax_barcode.h"
#include "platform/graphics/device_context.h"
#include "tests/support/scanner.h"
#include "tests/support/test_page.h"

namespace quillforge::test {

// All that the barcode object asks of a return, as fixed values.
class FixedBarcodeReturn : public BarcodeReturn {
 public:
  bool copy_kind_two_or_three = false;

  ByteView print_queue() const override { return {}; }
  int tax_year() const override { return g_iTaxYear; }
  char client_language() const override { return 'E'; }
  std::string sin() const override { return "046454286"; }
  std::string GetAccountNumber(bool /*remove_blanks*/) const override { return ""; }
  bool IsCopyKindTwoOrThree() const override { return copy_kind_two_or_three; }
  std::string GlobalValue(int /*field*/) const override { return ""; }
  std::span<const std::string> GetParagraphLines(int /*keyword*/, int /*instance*/) const override {
    return {};
  }
  std::string GetTokenText(std::string_view /*code*/, Language /*language*/) const override {
    return "";
  }
};

class BarcodePage : public TestPage {
 public:
  explicit BarcodePage(const TargetTraits& traits = kPdfTraits, const Settings& settings = {})
      : TestPage(traits, settings) {
    tax_return.barcode_object = &barcode;
  }

  void Draw(const MacroCall& call) { page().DrawMacro(call); }

  FixedBarcodeReturn owner;
  TaxBarcode barcode{owner};
};

// A white picture that a device draws on.
struct Canvas {
  explicit Canvas(Size size) : bitmap(CBitmap::Create(size).value()), device(bitmap) {
    device.FillSolidRect(bitmap.bounds(), kRgbWhite);
  }
  GreyPicture Grey() const;

  CBitmap bitmap;
  CDC device;
};

// The symbol of a bitmap that the page placed.
std::optional<ScannedSymbol> ScanPicture(const DrawnGraphic& graphic);

}  // namespace quillforge::test
