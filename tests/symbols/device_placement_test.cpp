// Symbols that the barcode object draws on a device, upright and on a page that lies sideways.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/windows1252.h"
#include "sample/federal_fields.h"
#include "tests/symbols/barcode_page.h"

namespace quillforge::test {
namespace {

// A fifth of a form unit for each pixel, which leaves PDF417 modules two pixels wide.
constexpr Size kDevice = {1700, 2200};

class DevicePage : public BarcodePage {
 public:
  explicit DevicePage(bool landscape) : BarcodePage(kDeviceTraits), canvas(kDevice) {
    // The printable area is the whole device, so no margin comes between the page and the canvas.
    output.device = output.printable = kDevice;
    entry().desc.landscape = landscape;
    target.set_device(canvas.device);
    // The PDF417 and QR macros draw nothing without federal data; these bytes only have to be
    // there.
    tax_return.known_facts.fields = AsBytes("D");
  }

  // Where the other targets put a symbol of this box, in this device's terms.
  Rect Expected(const Box& box) { return page().geometry().ToDevice(box); }

  Canvas canvas;
};

// Bars are drawn a little narrower than their modules, so the ink may stop short of the right.
bool Fills(const Rect& ink, const Rect& area) {
  // The ink must stay inside the area and also cover more than nine tenths of it each way. An
  // upright PDF417 box of 3070 by 1500 units is 614 by 300 pixels, so its ink must be wider than
  // 552 and higher than 270.
  const bool within = ink.left >= area.left && ink.top >= area.top && ink.right <= area.right &&
                      ink.bottom <= area.bottom;
  return within && ink.width() > area.width() * 9 / 10 && ink.height() > area.height() * 9 / 10;
}

struct Symbol {
  MacroCall call;
  Box box;
  std::string format;
};

TEST(DevicePlacement, ASymbolLandsInItsBoxWhetherOrNotThePageIsTurned) {
  // In Windows-1252 each accented letter is one byte, so the first four bytes, which macro 1256
  // encodes, are exactly "Côté".
  const std::string text("Côté-Marsh 2024"_cp1252);
  const Symbol symbols[] = {
      {{.number = 1254, .x = 1000, .y = 4000, .text = text, .size = 2000, .parameters = {.a = 24}},
       {1000, 4000, 2000, 2000},
       "DataMatrix"},
      {{.number = 1256, .x = 1000, .y = 4000, .text = text, .size = 2000, .parameters = {.a = 14}},
       {1000, 4000, 2000, 2000},
       "DataMatrix"},
      {{.number = 1255, .x = 1000, .y = 6000, .text = text}, {1000, 6000, 3070, 1500}, "PDF417"},
      {{.number = 1260, .x = 5000, .y = 3000, .text = text, .size = 1500},
       {5000, 3000, 1500, 1500},
       "QRCode"},
  };
  for (const bool landscape : {false, true}) {
    for (const Symbol& symbol : symbols) {
      SCOPED_TRACE(testing::Message() << symbol.call.number << (landscape ? " turned" : ""));
      DevicePage test(landscape);
      // Makes sure that the landscape flag really turned the page; otherwise both rounds would
      // test the same upright case.
      ASSERT_EQ(test.page().geometry().rotated, landscape);
      test.Draw(symbol.call);
      // The box goes through the page's own geometry, so one set of form units serves for both the
      // upright and the turned page.
      const Rect expected = test.Expected(symbol.box);
      const GreyPicture drawn = test.canvas.Grey();
      EXPECT_TRUE(Fills(drawn.Ink(), expected));

      const std::optional<ScannedSymbol> scanned = drawn.Scan();
      ASSERT_TRUE(scanned);
      EXPECT_EQ(scanned->format, symbol.format);
      EXPECT_EQ(scanned->data, symbol.call.number == 1256 ? text.substr(0, 4) : text);
    }
  }
}

// The page is turned to the left, so a symbol that stands upright on it is turned so too.
TEST(DevicePlacement, ASymbolTurnsWithThePage) {
  for (const bool turned_symbol : {false, true}) {
    int degrees[2] = {};
    for (const bool landscape : {false, true}) {
      DevicePage test(landscape);
      test.Draw({.number = 1250,
                 .x = 1000,
                 .y = 4000,
                 .text = "QF24",
                 .size = 1000,
                 .parameters = {.c = static_cast<uint16_t>(turned_symbol ? 10 : 0)}});
      const std::optional<ScannedSymbol> scanned = test.canvas.Grey().Scan();
      ASSERT_TRUE(scanned);
      // The flag serves as the index: 0 holds the angle on the upright page, 1 the angle on the
      // turned one.
      degrees[landscape] = scanned->degrees;
    }
    // Adding 360 keeps the difference from going negative before the remainder is taken: 0 degrees
    // upright and 270 on the turned page give (0 - 270 + 360) % 360 = 90.
    EXPECT_EQ((degrees[0] - degrees[1] + 360) % 360, 90) << turned_symbol;
  }
}

// One macro 4003 places two symbols, blocks 3 and 4. Both boxes start 1500 units beyond the
// macro's y, 1000 + 1500 = 2500, and the second lies 3570 to the left, at x 1430, which leaves 500
// units between symbols 3070 wide.
TEST(DevicePlacement, FederalSymbolsLandInTheirGrid) {
  constexpr sample::FederalData kBlocks = {.block3 = "B3|26000 6824466", .block4 = "B4|LAST"};
  const sample::FederalBuffer fields = sample::FederalFieldsBuffer(kBlocks);
  for (const bool landscape : {false, true}) {
    DevicePage test(landscape);
    test.tax_return.known_facts.fields = fields.bytes;
    test.Draw({.number = 4003, .x = 5000, .y = 1000});
    const GreyPicture drawn = test.canvas.Grey();
    const Box boxes[] = {{5000, 2500, 3070, 1500}, {5000 - 3570, 2500, 3070, 1500}};
    const std::string_view blocks[] = {kBlocks.block3, kBlocks.block4};
    for (size_t i = 0; i < 2; ++i) {
      const Rect expected = test.Expected(boxes[i]);
      // Each symbol is cropped out before the scan, so that a result belongs to one known box. The
      // ink is then measured from the corner of the crop, which is why the area to fill starts at
      // 0, 0.
      const GreyPicture part = drawn.Crop(expected);
      EXPECT_TRUE(Fills(part.Ink(), {0, 0, expected.width(), expected.height()})) << landscape;
      const std::optional<ScannedSymbol> scanned = part.Scan();
      ASSERT_TRUE(scanned) << landscape;
      EXPECT_EQ(scanned->data, blocks[i]);
    }
  }
}

// No device is set on the target here. The federal data is still supplied, so that its absence
// cannot be the reason why the QR macro draws nothing.
TEST(DevicePlacement, ADeviceThatIsNotThereGetsNothing) {
  BarcodePage test(kDeviceTraits);
  test.tax_return.known_facts.fields = AsBytes("D");
  test.Draw({.number = 1260, .x = 1000, .y = 4000, .text = "ABCD"});
  test.Draw({.number = 1250, .x = 1000, .y = 4000, .text = "ABCD"});
  EXPECT_THAT(test.target.log, testing::IsEmpty());
}

}  // namespace
}  // namespace quillforge::test
