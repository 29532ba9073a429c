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
#include "tests/support/fake_barcode_return.h"
#include "tests/support/scanner.h"
#include "tests/support/test_page.h"

namespace quillforge::test {

class BarcodePage : public TestPage {
 public:
  explicit BarcodePage(const TargetTraits& traits = kPdfTraits, const Settings& settings = {})
      : TestPage(traits, settings) {
    owner.year = g_iTaxYear;
    tax_return.barcode_object = &barcode;
  }

  void Draw(const MacroCall& call) { page().DrawMacro(call); }

  FakeBarcodeReturn owner;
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
