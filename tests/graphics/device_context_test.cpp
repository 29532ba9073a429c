/*
 * Draws into small in-memory bitmaps and checks the pixels that result, for the device context,
 * the halftone palette and the print target that works on a context. A test builds a canvas, sets
 * fields of the context's state, draws, and then reads the bitmap itself, so the result does not
 * pass through the context's origin or mix mode again. Solid shapes are compared exactly, while
 * most text is compared by the edges of its ink with a small tolerance. Rectangles hold left, top,
 * right and bottom, the last two lying just outside the area.
 */
#include "platform/graphics/device_context.h"

#include <gmock/gmock.h>

#include <climits>

#include "output/print/device_target.h"
#include "platform/graphics/palette.h"

namespace quillforge {
namespace {

using ::testing::ElementsAre;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// A white bitmap with a device on it.
struct Canvas {
  explicit Canvas(Size size, PixelDepth depth = PixelDepth::kColour)
      : bitmap(CBitmap::Create(size, depth).value()) {
    device.FillSolidRect(bitmap.bounds(), kRgbWhite);
  }

  // The smallest rectangle around all that is not white.
  Rect Ink() const {
    // The bottom can only stay zero if the scan finds nothing, and then an empty rectangle is
    // returned so that INT_MAX never appears as an edge.
    Rect ink = {INT_MAX, INT_MAX, 0, 0};
    for (int y = 0; y < bitmap.size().height; ++y) {
      for (int x = 0; x < bitmap.size().width; ++x) {
        if (bitmap.GetPixel({x, y}) == kRgbWhite) continue;
        // Rows are scanned downwards, so the bottom needs no maximum. A single pixel at (3, 4)
        // gives 3, 4, 4, 5.
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
      }
    }
    return ink.bottom == 0 ? Rect{} : ink;
  }

  // Must stay declared before the device, which is built from it and destroyed first.
  CBitmap bitmap;
  CDC device{bitmap};
};

std::array<int, 4> Edges(const Rect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

MATCHER_P(IsAbout, expected, "") {
  // Each edge may be off by up to two pixels, which absorbs rounding at the rim of a glyph.
  return std::ranges::equal(arg, Edges(expected),
                            [](int a, int b) { return std::abs(a - b) <= 2; });
}

std::shared_ptr<const CFont> Arial(FontRequest request) {
  request.family = "Arial";
  return CFont::Create(request, FontFinder());
}

TEST(DeviceContext, FillsExactPixelsFromTheViewportOrigin) {
  Canvas canvas({20, 20});
  {
    const SavedDeviceState saved(canvas.device);
    canvas.device.state().viewport_origin = {3, 4};
    // The second rectangle runs from right to left. Shifted by (3, 4), the two cover 3 to 8 and 5
    // to 10 across, so the ink spans 3 to 10.
    const Rect overlapping[] = {{0, 0, 5, 5}, {7, 0, 2, 5}};
    canvas.device.FillSolidRects(overlapping, kRed);
  }
  EXPECT_THAT(Edges(canvas.Ink()), ElementsAre(3, 4, 10, 9));
  // This pixel lies in both rectangles and must not be cancelled out by the overlap.
  EXPECT_EQ(canvas.bitmap.GetPixel({6, 6}), kRed);
  EXPECT_EQ(canvas.device.state().viewport_origin, Point{});
}

// At 100 units an "H" advances by 72, and is inked from 8 to 64 and 69 high.
TEST(DeviceContext, PlacesTextByItsAlignmentAndAngle) {
  using enum TextAlign::Horizontal;
  using enum TextAlign::Vertical;
  const struct {
    TextAlign align;
    FontRequest font;
    // Expected edges follow from the metrics above. Right-aligned text starts at 100 - 72 = 28, so
    // its ink runs from 28 + 8 = 36 to 28 + 64 = 92. An escapement of 900 is a quarter turn in
    // tenths of a degree: the text runs upwards, from 100 - 64 = 36 to 100 - 8 = 92 down the page.
    // An underline spans the whole advance, 100 to 172.
    Rect ink;
  } cases[] = {
      {{kLeft, kBaseline}, {.height = 100}, {108, 31, 164, 100}},
      {{kRight, kBaseline}, {.height = 100}, {36, 31, 92, 100}},
      {{kCentre, kTop}, {.height = 100}, {72, 122, 128, 191}},
      {{kLeft, kBaseline}, {.height = 100, .escapement = 900}, {31, 36, 100, 92}},
      {{kLeft, kBaseline}, {.height = 100, .width = 25}, {104, 31, 132, 100}},
      {{kLeft, kBaseline}, {.height = 100, .underline = true}, {100, 31, 172, 111}},
  };
  for (const auto& c : cases) {
    Canvas canvas({200, 200});
    canvas.device.state().font = Arial(c.font);
    canvas.device.state().text_align = c.align;
    canvas.device.TextOut({100, 100}, "H");
    EXPECT_THAT(Edges(canvas.Ink()), IsAbout(c.ink)) << "case " << &c - cases;
  }
}

TEST(DeviceContext, TextKeepsOrCoversItsBackgroundAndShowsNoControlCharacters) {
  Canvas canvas({100, 120});
  // Assigning the whole state also returns the fields not named here to their defaults.
  canvas.device.state() = {.font = Arial({.height = 100}),
                           .background_colour = kGreen,
                           .background_mode = BackgroundMode::kTransparent};
  canvas.device.TextOut({}, "\x01");
  EXPECT_TRUE(canvas.Ink().empty());
  canvas.device.state().background_mode = BackgroundMode::kOpaque;
  canvas.device.TextOut({}, "H");
  // The green background counts as ink, so the edges are those of the character cell, 72 wide, and
  // not of the letter.
  EXPECT_THAT(Edges(canvas.Ink()), IsAbout(Rect{0, 0, 72, 112}));
}

TEST(DeviceContext, AMinusSignSurvivesAFaceThatHasNoDash) {
  Canvas canvas({100, 120});
  canvas.device.state().font = CFont::Create({.family = "OCR A Extended", .height = 100}, {});
  canvas.device.TextOut({}, "\x96");
  // A dash is much wider than it is high; a box drawn for a missing character would fail this.
  EXPECT_GT(canvas.Ink().width(), 3 * canvas.Ink().height());
}

TEST(DeviceContext, StrokesAndFillsTheOutlinesOfText) {
  constexpr Point kInStem = {27, 100};
  Canvas canvas({60, 230});
  canvas.device.state().font = Arial({.height = 200, .bold = true});
  canvas.device.StrokeTextPath({}, "I");
  EXPECT_FALSE(canvas.Ink().empty());
  // Stroking draws the outline alone, so the inside of the stem stays white.
  EXPECT_EQ(canvas.bitmap.GetPixel(kInStem), kRgbWhite);

  canvas.device.FillSolidRect(canvas.bitmap.bounds(), Rgb(255, 255, 0));
  const auto cyan = CBitmap::FromPixels({1, 1}, std::array{Rgb(0, 255, 255)});
  // The brush holds only a pointer, so the pattern bitmap has to outlive the drawing.
  canvas.device.state().brush = CBrush{.pattern = &*cyan};
  // The pen is combined with the page by a bitwise AND: cyan (0, 255, 255) and yellow (255, 255,
  // 0) leave green (0, 255, 0).
  canvas.device.state().mix_mode = MixMode::kMaskPen;
  canvas.device.FillTextPath({}, "I");
  EXPECT_EQ(canvas.bitmap.GetPixel(kInStem), kGreen);
}

TEST(DeviceContext, RasterOperationsLeaveOneColourOutOfAPicture) {
  constexpr Rect kAll = {0, 0, 2, 1};
  CBitmap picture = CBitmap::FromPixels({2, 1}, std::array{kRed, kGreen}).value();
  CDC source(picture);
  source.state().background_colour = kGreen;
  Canvas mask({2, 1}, PixelDepth::kMonochrome);
  // Going from colour to monochrome, pixels of the source's background colour turn white and the
  // others black.
  ASSERT_TRUE(mask.device.BitBlt(kAll, source, {}));
  EXPECT_THAT(mask.bitmap.Pixels(), ElementsAre(kRgbBlack, kRgbWhite));

  source.state().background_colour = kRgbWhite;
  // ANDs the picture with the inverted mask: red is kept, and the green to be left out becomes
  // black.
  source.BitBlt(kAll, mask.device, {}, RasterOp::kNotSourceAnd);
  Canvas page({4, 1});
  page.device.FillSolidRect(page.bitmap.bounds(), kBlue);
  // The mask first blackens the page where the picture will show; the XOR that follows then puts
  // red on black and leaves blue under the picture's black pixel. Swapping the two steps would
  // spoil the colours.
  page.device.StretchBlt(page.bitmap.bounds(), mask.device, kAll, RasterOp::kSourceAnd);
  page.device.StretchBlt(page.bitmap.bounds(), source, kAll, RasterOp::kSourceInvert);
  EXPECT_THAT(page.bitmap.Pixels(), ElementsAre(kRed, kRed, kBlue, kBlue));
  EXPECT_FALSE(page.device.BitBlt(kAll, CDC(), {}));
}

TEST(DeviceContext, StretchesMirrorsAndShiftsPixelsWithoutBlendingThem) {
  Canvas canvas({5, 1});
  // A left edge of 4 and a right edge of 0 mirror the picture while doubling its width.
  canvas.device.StretchBitmap({4, 0, 0, 1}, *CBitmap::FromPixels({2, 1}, std::array{kRed, kBlue}));
  EXPECT_THAT(canvas.bitmap.Pixels(), ElementsAre(kBlue, kBlue, kRed, kRed, kRgbWhite));
  // Source and destination overlap. Copying pixel by pixel from the left would smear the first
  // blue over the whole row.
  canvas.device.BitBlt({1, 0, 5, 1}, canvas.device, {});
  EXPECT_THAT(canvas.bitmap.Pixels(), ElementsAre(kBlue, kBlue, kBlue, kRed, kRed));
}

TEST(DeviceContext, AbsurdGeometryDoesNotSpoilTheDevice) {
  EXPECT_FALSE(CBitmap::Create({0, 5}) || CBitmap::Create({30'000, 30'000}));
  Canvas canvas({8, 8});
  CDC& device = canvas.device;
  const CBitmap dot = CBitmap::Create({1, 1}).value();
  device.state().font = Arial({.height = 12, .escapement = INT_MAX});
  device.state().pen = CPen{.style = PenStyle::kDotted, .width = INT_MIN};
  device.state().brush = CBrush{.hatched = true};
  // The first rectangle is wider than an int can express, and the second has no width at all.
  for (const Rect rect : {Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Rect{1, 1, 1, 5}}) {
    device.Pie(rect, {INT_MAX, 0}, {0, INT_MIN});
    device.Line({rect.left, rect.top}, {rect.right, rect.bottom});
    device.TextOut({rect.left, rect.bottom}, "far");
    device.StretchBitmap(rect, dot);
    device.BitBlt(rect, device, {INT_MAX, INT_MIN});
  }
  // A last plain fill shows that the context still draws and clips to its bitmap.
  device.FillSolidRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kGreen);
  EXPECT_THAT(canvas.bitmap.Pixels(), ::testing::Each(kGreen));
}

TEST(Palette, HalftoneHoldsThePureColoursAndFindsTheNearest) {
  const CPalette palette = CPalette::Halftone();
  ASSERT_EQ(palette.entries.size(), 256U);
  EXPECT_EQ(palette.entries[palette.NearestIndex(kRgbWhite)], kRgbWhite);
  EXPECT_EQ(palette.entries[palette.NearestIndex(Rgb(250, 10, 0))], kRed);
}

TEST(DeviceTarget, NoRuleIsLostAndDottedLinesHaveGaps) {
  CTaxFont fonts;
  Canvas rule({20, 20});
  // The rectangle is reversed and has no height, yet it must leave a line one pixel high from 2 to
  // 9.
  DeviceTarget(rule.device, fonts).FillRect({9, 5, 2, 5}, kRgbBlack);
  EXPECT_THAT(Edges(rule.Ink()), ElementsAre(2, 5, 9, 6));

  Canvas dots({12, 1});
  DeviceTarget(dots.device, fonts).DrawLine({-6, 0}, {12, 0}, {.colour = kRed, .dotted = true});
  EXPECT_EQ(std::ranges::count(dots.bitmap.Pixels(), kRed), 6);
}

TEST(DeviceTarget, TheColourTestIsASolidAndAHatchedWedge) {
  CTaxFont fonts;
  Canvas canvas({110, 110});
  DeviceTarget(canvas.device, fonts).DrawColourTest({0, 0, 100, 100});
  // Three quarters of the disc are solid blue; the lower right one is hatched, so a strip copied
  // from it holds both red and white.
  for (const Point point : {Point{75, 25}, Point{25, 25}, Point{25, 75}}) {
    EXPECT_EQ(canvas.bitmap.GetPixel(point), kBlue);
  }
  Canvas strip({16, 1});
  DeviceTarget copy(strip.device, fonts);
  DeviceTarget(canvas.device, fonts).CopyPixels({60, 70}, copy, strip.bitmap.bounds());
  EXPECT_THAT(strip.bitmap.Pixels(), ::testing::IsSupersetOf({kRed, kRgbWhite}));
}

}  // namespace
}  // namespace quillforge
