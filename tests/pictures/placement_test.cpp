/*
 * Draws pictures on three kinds of target and checks where they land, which names are found and
 * how often their pixels are stored. A device target paints into a bitmap, whose painted area is
 * then measured. PictureTarget only records calls: pixels are loaded first and then placed by
 * position and scale, or, for a viewer, a table id is passed on instead. The fixture loads the
 * resource library and holds the filter and the PageGraphics that the tests share.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/images/memory_image.h"
#include "foundation/images/resource_library.h"
#include "output/print/device_target.h"
#include "pages/images/page_graphics.h"
#include "pages/images/raw_pixels.h"
#include "tests/support/files.h"
#include "tests/support/recording_target.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

using enum ImageAnchor;
using enum ImageSource;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

struct PictureTarget : RecordingTarget {
  using RecordingTarget::RecordingTarget;

  void DrawTableImage(const TableImage& image) override { referred.push_back(image); }
  std::optional<int> LoadRawImage(const RawPixels& pixels) override {
    stored.push_back(pixels);
    // The index of the picture just stored, so the first one gets 0.
    return stored.size() - 1;
  }
  void DrawLoadedImage(const LoadedImage& image) override { placed.push_back(image); }

  std::vector<TableImage> referred;
  std::vector<RawPixels> stored;
  std::vector<LoadedImage> placed;
};

// A black device of 200 by 200 pixels.
struct Screen {
  Rect Painted() const {
    // Starts inside out, so that the first painted pixel sets all four sides. If nothing was
    // painted it is returned like this.
    Rect area = {200, 200, 0, 0};
    for (int at = 0; const ColorRef pixel : bitmap.Pixels()) {
      const Point p = {at % 200, at / 200};
      ++at;
      // Black counts as not painted, so a picture measured here must have no black at its edges.
      if (pixel == kRgbBlack) continue;
      area = {std::min(area.left, p.x), std::min(area.top, p.y), std::max(area.right, p.x + 1),
              std::max(area.bottom, p.y + 1)};
    }
    return area;
  }

  // The order matters: the device is built on the bitmap, and the target on the device and the
  // fonts.
  CBitmap bitmap = *CBitmap::Create({200, 200});
  CDC device{bitmap};
  CTaxFont fonts;
  DeviceTarget target{device, fonts};
};

// 4 by 2 pixels: blue, with a red one at the top left.
Bytes FlagFile() {
  return CDib::FromIndexes({4, 2}, {{kBlue, kRed}}, Bytes{1, 0, 0, 0, 0, 0, 0, 0}).FileBytes();
}

class Placement : public testing::Test {
 protected:
  Placement() { EXPECT_TRUE(LoadResourceLibrary()); }

  bool Draw(std::string_view name, ImageSource source = kGraphicTable) {
    return graphics_.DrawGraphic({.name = name, .source = source}, filter_, pdf_);
  }

  void DrawFlag(GraphicPlacement place, DrawTarget& target) {
    // Has to live until DrawGraphic returns, because its name finds nothing once the image is
    // gone.
    const MemoryImage flag(FlagFile());
    const std::string name = flag.name();
    place.at = {100, 100};
    place.name = name;
    place.source = kFileOrMemory;
    EXPECT_TRUE(graphics_.DrawGraphic(place, filter_, target));
  }

  // Declared before settings_, which takes its path.
  TempFolder folder_;
  ScopedSettings settings_{{.data_folder = folder_.path(), .library_folder = BuiltLibraryFolder()}};
  GraphicFilter filter_ = {.product_code = 5};
  PageGraphics graphics_;
  PictureTarget pdf_;
};

TEST_F(Placement, SizesAndAnchorsOnADevice) {
  // The flag is 4 by 2 and stands on the point 100, 100 with its bottom left corner unless an
  // anchor says otherwise. A side of 0 follows from the other: a width of 60 gives a height of 30.
  // Negative sides are a box to fit into with the proportions kept: 80 by 10 gives 20 by 10.
  // Without a size, the scales multiply the pixels: 4 * 10 = 40 and 2 * 5 = 10.
  const std::pair<GraphicPlacement, Rect> cases[] = {
      {{.size = {30, 40}, .anchor = kTopLeft}, {100, 100, 130, 140}},
      {{.size = {60, 0}}, {100, 70, 160, 100}},
      {{.size = {0, 20}, .anchor = kBottomRight}, {60, 80, 100, 100}},
      {{.size = {41, 21}, .anchor = kCentre}, {80, 90, 121, 111}},
      {{.size = {-80, -80}}, {100, 60, 180, 100}},
      {{.size = {-80, -10}}, {100, 90, 120, 100}},
      {{.scale_x = 10, .scale_y = 5}, {100, 90, 140, 100}},
      {{.size = {20, 0}, .rotated = true}, {80, 60, 100, 100}},
      {{.size = {20, 0}, .anchor = kTopLeft, .rotated = true}, {100, 60, 120, 100}},
      {{.size = {20, 0}, .anchor = kCentre, .rotated = true}, {90, 80, 110, 120}},
      {{.size = {20, 0}, .anchor = kBottomRight, .rotated = true}, {80, 100, 100, 140}},
  };
  for (const auto& row : cases) {
    const auto& [place, area] = row;
    SCOPED_TRACE(&row - cases);
    Screen screen;
    DrawFlag(place, screen.target);
    EXPECT_EQ(screen.Painted(), area);
    // A rotated picture is turned a quarter to the left, which takes its top left pixel to the
    // bottom left. The anchor turns with it: the bottom left corner of the picture becomes the
    // bottom right of the painted area, so that area ends at 100, 100.
    EXPECT_EQ(screen.bitmap.GetPixel({area.left, place.rotated ? area.bottom - 1 : area.top}),
              kRed);
  }
}

TEST_F(Placement, SizesAndAnchorsInADocument) {
  // A document takes one scale for both directions, the mean of the two: 40 / 4 = 10 and 40 / 2 =
  // 20 give 15, so the flag is 60 by 30. Negative sides leave the work to the scales, where 4 and
  // 2 give 3. The centre anchor works across only, and the bottom edge stays at 100.
  const std::tuple<GraphicPlacement, Point, float> cases[] = {
      {{.size = {40, 40}, .anchor = kTopLeft}, {100, 100}, 15},
      {{.size = {60, 0}}, {100, 70}, 15},
      {{.size = {0, 20}, .anchor = kCentre}, {80, 80}, 10},
      {{.size = {0, 20}, .anchor = kBottomRight}, {60, 80}, 10},
      {{.size = {-80, -80}, .scale_x = 4, .scale_y = 2}, {100, 94}, 3},
  };
  for (const auto& [place, top_left, scale] : cases) {
    DrawFlag(place, pdf_);
    EXPECT_EQ(pdf_.placed.back().top_left, top_left);
    EXPECT_EQ(pdf_.placed.back().scale, scale);
    EXPECT_EQ(pdf_.placed.back().table_id, std::nullopt);
  }

  CPageImage halved;
  // The halving happens before the picture is stored, so the width of 80 is measured against 40
  // pixels and gives a scale of 2.
  ASSERT_TRUE(halved.LoadResourceBitmap({.id = 521, .scale_x = 0.5, .scale_y = 0.5}));
  halved.Draw({.size = {80, 0}}, pdf_);
  EXPECT_EQ(pdf_.stored.back().size, (Size{40, 40}));
  EXPECT_EQ(pdf_.placed.back().scale, 2);
}

TEST_F(Placement, HugeNumbersAreHarmless) {
  Screen screen;
  for (const int size : {INT32_MIN, INT32_MAX}) {
    DrawFlag({.size = {size, size}, .anchor = kBottomRight}, screen.target);
    // The missing width is twice the height, and twice INT32_MAX does not fit into an int.
    DrawFlag({.size = {0, size}, .anchor = kCentre}, screen.target);
    DrawFlag({.size = {0, size}, .anchor = kBottomRight}, pdf_);
  }
}

TEST_F(Placement, AViewerGetsTheIdAndTheAlignment) {
  PictureTarget viewer(kViewerTraits);
  for (const auto& [anchor, aligned] :
       {std::pair(kBottomLeft, TextAnchor::kStart), std::pair(kCentre, TextAnchor::kMiddle),
        std::pair(kBottomRight, TextAnchor::kEnd)}) {
    // The viewer gets the unshifted x of 50 for each anchor and aligns the picture itself. Only
    // the height is taken off: 900 - 200 = 700.
    ASSERT_TRUE(graphics_.DrawGraphic(
        {.at = {50, 900}, .size = {0, 200}, .name = "/PDF417_FED", .anchor = anchor}, filter_,
        viewer));
    EXPECT_EQ(viewer.referred.back().id, 99999);
    EXPECT_EQ(viewer.referred.back().at, (Point{50, 700}));
    EXPECT_EQ(viewer.referred.back().anchor, aligned);
  }
}

TEST_F(Placement, NamesAreExactAndDependOnTheProduct) {
  const TraceCapture trace;
  ASSERT_TRUE(Draw("/VQ"));
  EXPECT_EQ(pdf_.placed.back().table_id, 495);
  // With this filter /AS is looked up as /ASP, which the trace shows. The lower-case tick is not
  // found either, as case counts in these names.
  filter_ = {.product_code = 22, .return_data = true};
  for (const char* name : {"/VK", "tick", "/AS"}) EXPECT_FALSE(Draw(name));
  EXPECT_THAT(trace.lines(),
              ElementsAre("CTaxGraph missing [/VK] prod[22]", "CTaxGraph missing [tick] prod[22]",
                          "CTaxGraph missing [/ASP] prod[22]"));
}

TEST_F(Placement, APictureIsStoredOnceInEachDocumentAndAFullCacheStillDraws) {
  Draw("TICK");
  Draw("TICK");
  EXPECT_THAT(pdf_.stored, SizeIs(1));
  // Forgets what was stored, as a new document needs its own copy of each picture.
  graphics_.ResetPdfImages();
  Draw("TICK");
  EXPECT_THAT(pdf_.stored, SizeIs(2));

  // Fills the cache. The results don't matter, since the filter may refuse some rows.
  for (const CTaxGraph& row : GraphicTable()) Draw(row.name);
  pdf_.stored.clear();
  pdf_.placed.clear();
  for (const char* name : {"TICK", "/QRCODE", "/QRCODE"}) EXPECT_TRUE(Draw(name));
  // Three draws and two stores: TICK is still in the cache, while /QRCODE finds no room there and
  // is stored each time it is drawn.
  EXPECT_THAT(pdf_.stored, SizeIs(2));
  EXPECT_THAT(pdf_.placed, SizeIs(3));
}

TEST_F(Placement, AMemoryNameServesOnlyWhileItsImageLives) {
  const CBitmap bitmap =
      *CBitmap::FromPixels({2, 1}, std::array{kRgbWhite, kRgbBlack}, PixelDepth::kMonochrome);
  // Held in an optional so that the test can end its life halfway through.
  std::optional<MemoryImage> image(bitmap);
  const std::string name = image->name();
  ASSERT_TRUE(Draw(name, kFileOrMemory));
  EXPECT_EQ(pdf_.stored.back().format, RawPixels::Format::kBlackAndWhite);
  // White is a set bit and the first pixel takes the highest one, so white and black give 10 and
  // six bits of filling.
  EXPECT_THAT(pdf_.stored.back().bytes, ElementsAre(0x80));
  EXPECT_FALSE(Draw(name, kDataFolderFile));
  EXPECT_FALSE(Draw("_MEM_" + name.substr(5), kFileOrMemory));

  image.reset();
  const Bytes file = FlagFile();
  // These bytes are a valid picture that is still in memory, so a lookup that took the number in a
  // name for an address would draw it.
  const auto address = reinterpret_cast<uintptr_t>(file.data());
  for (const std::string& stale : {name, "_MEM_" + std::to_string(address), std::string("_CDC_")}) {
    EXPECT_FALSE(Draw(stale, kFileOrMemory)) << stale;
  }
}

TEST_F(Placement, ANameFromAFieldStaysInTheDataFolder) {
  namespace fs = std::filesystem;
  fs::create_directory(folder_.PathOf("data"));
  // The name begins with that of the data folder, so comparing paths without the slash would take
  // this folder for the one beside it.
  fs::create_directory(folder_.PathOf("data2"));
  g_szResourcePath = folder_.PathOf("data/");
  const std::string inside = folder_.Write("data/logo.bmp", FlagFile());
  const std::string outside = folder_.Write("data2/secret.bmp", FlagFile());
  fs::create_symlink(outside, folder_.PathOf("data/link.bmp"));

  EXPECT_TRUE(Draw(inside, kDataFolderFile));
  // A bare name is looked up in the data folder without regard to case.
  EXPECT_TRUE(Draw("LOGO.BMP", kDataFolderFile));
  EXPECT_TRUE(Draw(outside, kFileOrMemory));
  for (const char* name : {outside.c_str(), "../data2/secret.bmp", "link.bmp", "missing.bmp"}) {
    EXPECT_FALSE(Draw(name, kDataFolderFile)) << name;
  }
  EXPECT_THAT(pdf_.placed, SizeIs(3));
}

TEST_F(Placement, ACutFileDrawsNothing) {
  // 65 bytes go past the 54 of the two headers, so the file still announces its size but lacks
  // pixels.
  const std::string path = folder_.Write("cut.bmp", ByteView(FlagFile()).first(65));
  Screen screen;
  graphics_.DrawGraphic(
      {.size = {50, 50}, .name = path, .source = kFileOrMemory, .anchor = kTopLeft}, filter_,
      screen.target);
  EXPECT_THAT(screen.bitmap.Pixels(), testing::Each(kRgbBlack));
  Draw(path, kFileOrMemory);
  EXPECT_THAT(pdf_.placed, IsEmpty());
}

TEST_F(Placement, OnlyAScreenLeavesWhiteOutAndGreys) {
  // The bullet is a black square with a white margin.
  const auto corner_and_centre = [&](bool printing, bool greyed) {
    Screen screen;
    // Blue shows through wherever the white margin is left out, while a drawn margin turns the
    // corner white.
    screen.device.FillSolidRect(screen.bitmap.bounds(), kBlue);
    graphics_.DrawGraphic(
        {.name = "SQ_BULLET", .anchor = kTopLeft, .printing = printing, .greyed = greyed}, filter_,
        screen.target);
    return std::pair(screen.bitmap.GetPixel({0, 0}), screen.bitmap.GetPixel({12, 12}));
  };
  EXPECT_EQ(corner_and_centre(false, false), std::pair(kBlue, kRgbBlack));
  // Printing wins over greying: the margin is drawn and the centre stays black.
  EXPECT_EQ(corner_and_centre(true, true), std::pair(kRgbWhite, kRgbBlack));
  const auto [corner, centre] = corner_and_centre(false, true);
  EXPECT_EQ(corner, kBlue);
  EXPECT_NEAR(RedOf(centre), 0x66, 1);
}

TEST(RawPixels, OneBitPicturesAreNeverGreyed) {
  const auto raw = [](CPalette colours, bool colour) {
    return ToRawPixels(CDib::FromIndexes({1, 2}, colours, Bytes{0, 1}), {1, 2}, colour)->bytes;
  };
  // The third colour is used by no pixel; it only makes the table too large for one bit. Red then
  // turns into the grey 0.299 * 255 = 76 and blue into 0.114 * 255 = 29, unless colour is asked
  // for.
  EXPECT_THAT(raw({{kRed, kBlue, 0}}, true), ElementsAre(255, 0, 0, 0, 0, 255));
  EXPECT_THAT(raw({{kRed, kBlue, 0}}, false), ElementsAre(76, 76, 76, 29, 29, 29));
  EXPECT_THAT(raw({{kRed, kBlue}}, false), ElementsAre(255, 0, 0, 0, 0, 255));
  const Bytes bits = raw({{kRgbWhite, kRgbBlack}}, true);
  // Each row starts a new byte, so the two pixels are the top bits of two bytes.
  EXPECT_EQ(std::pair(bits.at(0) >> 7, bits.at(1) >> 7), std::pair(1, 0));
}

}  // namespace
}  // namespace quillforge::test
