/*
 * Feeds hand-made BMP files to CDib and checks the pixels that come out, the files it must refuse,
 * and the ways it packs, stores and draws a picture. One table of formats serves both the round
 * trip and the test that cuts and changes each file byte by byte. Pixels are compared from the top
 * row down, whatever the order in the file. A read that fails has to leave the picture empty.
 */
#include "foundation/images/dib.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <numeric>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/file.h"
#include "platform/graphics/device_context.h"
#include "tests/support/files.h"

namespace quillforge::test {
namespace {

using testing::ElementsAre;

// Red, green, blue, black and white.
constexpr ColorRef R = Rgb(255, 0, 0);
constexpr ColorRef G = Rgb(0, 255, 0);
constexpr ColorRef B = Rgb(0, 0, 255);
constexpr ColorRef K = kRgbBlack;
constexpr ColorRef W = kRgbWhite;

// A BMP file written by hand, which may lie about itself.
struct BmpFile {
  Size size = {3, 2};
  int bits = 8;
  uint32_t compression = 0;
  Bytes rows = {0, 1, 2, 0, 2, 1, 0, 0};
  // An entry holds red in its high byte, the reverse of a ColorRef, where red is the low byte.
  std::vector<uint32_t> table = {0xFF0000, 0x00FF00, 0x0000FF};  // the colours, or the masks
  uint32_t colours_used = 3;
  uint32_t image_size = 0;
  uint32_t header_size = 40;
  size_t gap = 0;

  // The file header takes 14 bytes and the picture header 40, which gives the 54 in the offset of
  // the rows. That offset does not follow header_size, so changing header_size makes the file
  // contradict itself. The file size field is left at zero.
  Bytes Write() const {
    ByteWriter file;
    file.Text("BM").U64(0).U32(54 + 4 * table.size() + gap);
    file.U32(header_size).I32(size.width).I32(size.height).U16(1).U16(bits).U32(compression);
    file.U32(image_size).U64(0).U32(colours_used).U32(0);
    for (const uint32_t entry : table) file.U32(entry);
    return file.Zeros(gap).Append(rows).Release();
  }
};

CDib Load(const BmpFile& file) {
  CDib dib;
  EXPECT_TRUE(dib.SetFileBytes(file.Write()));
  return dib;
}

struct Format {
  const char* name;
  BmpFile file;
  std::vector<ColorRef> pixels;
};

// Rows are stored from the bottom up unless the height is negative, and each is filled up to four
// bytes. In the default file the second row 2, 1, 0 is therefore the top one: blue, green, red. An
// index beyond the table reads as black. In the 4-bit runs, 3, 0x12 gives the indexes 1, 2, 1; the
// move then skips two pixels, which stay at index 0, and the run of nine is cut off at the end of
// the row.
const Format kFormats[] = {
    {"8 bits", {}, {B, G, R, R, G, B}},
    {"top down", {.size = {3, -2}}, {R, G, B, B, G, R}},
    {"gap before the rows", {.gap = 6}, {B, G, R, R, G, B}},
    {"index beyond the table", {.rows = {0, 3, 255, 0, 2, 1, 0, 0}}, {B, G, R, R, K, K}},
    {"1 bit", {.bits = 1, .rows = {0xA0, 0, 0, 0, 0x60, 0, 0, 0}}, {R, G, G, G, R, G}},
    {"4 bits", {.bits = 4, .rows = {0x01, 0x20, 0, 0, 0x21, 0, 0, 0}}, {B, G, R, R, G, B}},
    {"8-bit runs",
     {.compression = 1, .rows = {3, 1, 0, 0, 0, 3, 2, 1, 0, 0, 0, 1}},
     {B, G, R, G, G, G}},
    {"4-bit runs with a move",
     {.bits = 4, .compression = 2, .rows = {3, 0x12, 0, 0, 0, 2, 2, 0, 9, 0x22, 0, 1}},
     {R, R, B, G, B, G}},
    {"16 bits", {{2, 1}, 16, 0, {0x00, 0x7C, 0xFF, 0x7F}, {}, 0}, {R, W}},
    {"bit fields", {{2, 1}, 16, 3, {0xE0, 0x07, 0x1F, 0}, {0xF800, 0x07E0, 0x1F}, 0}, {G, B}},
    {"24 bits", {{1, 2}, 24, 0, {255, 0, 0, 9, 0, 0, 255, 9}, {}, 0}, {R, B}},
    {"32 bits", {{1, 1}, 32, 0, {0, 255, 0, 77}, {}, 0}, {G}},
    // The file need not be as long as its header says, as long as every row of the picture is in
    // it.
    {"one byte more", {.image_size = 9}, {B, G, R, R, G, B}},
    {"largest size", {.image_size = UINT32_MAX}, {B, G, R, R, G, B}},
    {"8-bit runs, overstated",
     {.compression = 1, .rows = {3, 1, 0, 0, 0, 3, 2, 1, 0, 0, 0, 1}, .image_size = 4096},
     {B, G, R, G, G, G}},
};

TEST(Dib, ReadsAndWritesEveryFormat) {
  for (const auto& [name, file, pixels] : kFormats) {
    SCOPED_TRACE(name);
    CDib dib = Load(file);
    EXPECT_EQ(dib.Pixels(), pixels);
    // Only pixels are compared after the round trip, so the written file may differ from the one
    // read, for instance in the gap before the rows.
    ASSERT_TRUE(dib.SetFileBytes(dib.FileBytes()));
    EXPECT_EQ(dib.Pixels(), pixels);
  }
}

TEST(Dib, RefusesEveryCutFileAndSurvivesEveryChangedByte) {
  for (const auto& [name, file, pixels] : kFormats) {
    const Bytes whole = file.Write();
    for (size_t at = 0; at < whole.size(); ++at) {
      // A picture is loaded anew for each cut, so the empty size below shows that the failed read
      // cleared it.
      CDib dib = Load(file);
      EXPECT_FALSE(dib.SetFileBytes(ByteView(whole).first(at))) << name << " cut at " << at;
      EXPECT_EQ(dib.GetSize(), Size());
      for (const uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
        Bytes changed = whole;
        changed[at] = value;
        // A changed byte may still give a valid file, so the result is not checked. What has to
        // hold either way is that the pixels match the layout in number.
        dib.SetFileBytes(changed);
        EXPECT_EQ(dib.Pixels().size(), dib.layout().pixel_count());
      }
    }
  }
}

TEST(Dib, RefusesFilesThatLie) {
  // Each row spoils one thing in a file that is otherwise valid. Three rows of 3 pixels need 12
  // bytes where 8 are there; INT32_MIN has no positive counterpart; 0x40000001 colours of four
  // bytes come to 4 bytes in 32-bit arithmetic; and zero colours stand for the full 256, which the
  // file does not hold.
  const BmpFile lies[] = {
      {.size = {3, 3}},
      {.size = {0, 2}},
      {.size = {-3, 2}},
      {.size = {3, INT32_MIN}},
      {.size = {30'000, 30'000}, .compression = 1, .rows = {0, 1}},
      {.bits = 2},
      {.compression = 2},
      {.compression = 3},
      {.compression = 4},
      {.colours_used = 0},
      {.colours_used = 0x40000001},
      {.header_size = 108},
      // A size of the rows beyond the end of the file does not make up for rows that are missing.
      {.rows = {0, 1, 2, 0, 2, 1, 0}, .image_size = 9},
      {.compression = 1, .rows = {3, 1, 0, 0, 0, 3, 2, 1}, .image_size = 12},
  };
  // The difference of the pointers prints the index of the row that failed.
  for (const BmpFile& file : lies) EXPECT_FALSE(CDib().SetFileBytes(file.Write())) << &file - lies;
}

TEST(Dib, RunLengthCodeKeepsThePixels) {
  for (const size_t colours : {16, 256}) {
    CPalette palette = {std::vector<ColorRef>(colours)};
    // Entry i is the colour with the value i, so the pixels can be compared with the indexes
    // directly.
    std::iota(palette.entries.begin(), palette.entries.end(), 0);
    // The width of 301 is odd and larger than 255, the longest run, so each row needs several
    // runs. The first 16 pixels all differ and give the encoder nothing to repeat.
    Bytes indexes(301 * 2, 7);
    std::iota(indexes.begin(), indexes.begin() + 16, 0);
    const CDib plain = CDib::FromIndexes({301, 2}, palette, indexes);

    CDib dib = plain;
    ASSERT_TRUE(dib.ChangeCompression(true));
    EXPECT_LT(dib.rows().size(), 50U);
    // A packed DIB is the file without its 14-byte file header.
    ASSERT_TRUE(dib.SetPackedDib(ByteView(dib.FileBytes()).subspan(14)));
    EXPECT_EQ(dib.Pixels(), std::vector<ColorRef>(indexes.begin(), indexes.end()));
    ASSERT_TRUE(dib.ChangeCompression(false));
    EXPECT_EQ(dib.FileBytes(), plain.FileBytes());
  }
  EXPECT_FALSE(Load({.bits = 1}).ChangeCompression(true));
}

TEST(Dib, ABitmapKeepsItsColoursUnlessItHasTooMany) {
  // One colour more than a table of 256 can hold, so colours have to be replaced: 250, a red just
  // short of full, comes back as 255.
  std::vector<ColorRef> pixels(257);
  std::iota(pixels.begin(), pixels.end(), 0);
  CDib dib;
  ASSERT_TRUE(dib.SetFromBitmap(*CBitmap::FromPixels({257, 1}, pixels)));
  EXPECT_EQ(dib.Pixels()[250], R);

  pixels.pop_back();
  const CBitmap bitmap = *CBitmap::FromPixels({16, 16}, pixels);
  EXPECT_FALSE(dib.SetFromBitmap(bitmap, DibCompression::kBitFields));
  CBitmap canvas = *CBitmap::Create({16, 16});
  CDC device(canvas);
  // The refused conversion has left nothing to draw.
  EXPECT_FALSE(dib.Draw(device, canvas.bounds()));
  ASSERT_TRUE(dib.SetFromBitmap(bitmap));
  EXPECT_TRUE(dib.Draw(device, canvas.bounds()));
  EXPECT_EQ(canvas.Pixels(), pixels);
}

TEST(Dib, SectionsAndHalftones) {
  CDib dib({2, 1}, 8);
  EXPECT_FALSE(dib.SetHalftonePalette());
  EXPECT_TRUE(dib.BuildSection());
  EXPECT_THAT(dib.Pixels(), ElementsAre(K, K));
  // A picture that already has its section gets no second one, and its rows can't be run-length
  // coded.
  EXPECT_FALSE(dib.BuildSection());
  EXPECT_FALSE(dib.ChangeCompression(true));

  dib = CDib({2, 1}, 24);
  EXPECT_TRUE(dib.SetHalftonePalette());
  EXPECT_EQ(dib.palette().entries.size(), 256U);
}

TEST(Dib, RecordsFollowEachOtherInOneFile) {
  const TempFolder folder;
  File file(folder.PathOf("two"), kOpenReadWrite | kOpenCreate, kShareRead, kPermitWrite);
  // The code ends after one row, so the top row is never written and keeps index 0.
  CDib runs = Load({.compression = 1, .rows = {3, 1, 0, 1}});
  CDib plain = Load({});
  runs.Serialize(file, CDib::Transfer::kStore);
  plain.Serialize(file, CDib::Transfer::kStore);
  // The size field at offset 2 is zero, so a reader has to find the end of a record by other
  // means.
  EXPECT_EQ(ByteReader(*file.ReadAt(2, 4)).U32(), 0U);

  CDib dib;
  file.Seek(0);
  EXPECT_FALSE(dib.LoadIntoSection(file));
  // Go back to the start, because the refused load may have moved the position.
  file.Seek(0);
  dib.Serialize(file, CDib::Transfer::kLoad);
  EXPECT_EQ(dib.Pixels(), runs.Pixels());
  // There is no seek here: the load before must stop exactly where the second record begins.
  EXPECT_TRUE(dib.LoadIntoSection(file));
  EXPECT_EQ(dib.Pixels(), plain.Pixels());
  EXPECT_FALSE(dib.LoadFromFile(file));
}

TEST(Dib, ReadsRegularFilesOnly) {
  const TempFolder folder;
  CDib dib = Load({});
  ASSERT_TRUE(dib.WriteMappedFile(folder.PathOf("a.bmp")));
  EXPECT_TRUE(dib.ReadMappedFile(folder.PathOf("a.bmp")));
  // Opening a pipe that has no writer would block, and /dev/zero has no end, so a reader that
  // accepts either would hang the test.
  ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(dib.ReadMappedFile(folder.PathOf("pipe")));
  EXPECT_FALSE(dib.ReadMappedFile("/dev/zero"));
}

}  // namespace
}  // namespace quillforge::test
