// The pictures that the build draws, in the three places where it puts them.

#include <gmock/gmock.h>

#include "foundation/images/dib.h"
#include "foundation/images/resource_library.h"
#include "output/images/image_rows.h"
#include "output/images/image_table.h"
#include "pages/images/graphic_table.h"
#include "platform/windows1252.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

class PictureSet : public testing::Test {
 protected:
  // settings_ is initialised before this body runs, so the library is looked for in the built
  // folder.
  PictureSet() { EXPECT_TRUE(LoadResourceLibrary()); }

  ScopedSettings settings_{{.library_folder = BuiltLibraryFolder()}};
};

// Ties the tables to the built files: the size in a row, the bitmap in the library and the file on
// disk have to agree.
TEST_F(PictureSet, EveryIdHasABitmapAndEveryRowAFileOfItsSize) {
  CDib bitmap;
  for (const CTaxGraph& row : GraphicTable()) {
    EXPECT_TRUE(bitmap.SetFileBytes(FindResourceBitmap(row.bitmap_id))) << row.name;
  }
  SetImageBasePath(BuiltLibraryFolder() + "pictures");
  for (const ImageRow& row : ImageRows()) {
    SCOPED_TRACE(row.resource_name);
    // A bitmap that can't be read shows up in the size check that follows.
    bitmap.SetFileBytes(FindResourceBitmap(row.id));
    EXPECT_EQ(bitmap.GetSize(), GetImageSize(row.id));
    // Two different colours prove that something was drawn. A picture one pixel wide may be plain.
    if (row.size.width > 1) {
      const std::vector<ColorRef> pixels = bitmap.Pixels();
      EXPECT_NE(std::ranges::min(pixels), std::ranges::max(pixels));
    }
    // A file that is no readable BMP has to be a PNG, known by its first four bytes.
    if (CDib file; file.ReadMappedFile(GetImageFileName(row.id))) {
      EXPECT_TRUE(file.Pixels() == bitmap.Pixels());
    } else {
      EXPECT_THAT(ReadFile(GetImageFileName(row.id)), testing::StartsWith("\x89PNG"));
    }
  }
}

TEST_F(PictureSet, EmbeddedDataIsThePngFile) {
  constexpr std::string_view kPrefix = "data:image/png;base64,";
  const TempFolder folder;
  SetImageBasePath(BuiltLibraryFolder() + "pictures");
  for (const int id : {493, 2186, 2187, 2200, 10005}) {
    const std::string uri = GetImageData(id, ImageKind::kEmbedded);
    // Stops here on a wrong prefix, since substr throws when the text is shorter than the prefix.
    ASSERT_THAT(uri, testing::StartsWith(kPrefix));
    // The base64 tool decodes the text, so the encoder is not checked against itself.
    EXPECT_EQ(RunTool({"base64", "-d", folder.Write("data", uri.substr(kPrefix.size()))}).output,
              ReadFile(GetImageData(id, ImageKind::kFileName)));
  }
}

TEST_F(PictureSet, TheTableAnswersByExactId) {
  EXPECT_EQ(GetImageData(1046, ImageKind::kResourceName), "IDB_CANADA_WITH_FLAG");
  EXPECT_EQ(GetImageAltText(152, Language::kFrench), "Flèche vers la droite"_cp1252);
  SetImageBasePath("");
  for (const int id : {0, 5000, 100'000}) {
    EXPECT_EQ(GetImageSize(id), std::nullopt);
    // The joined text is empty only if both answers are.
    EXPECT_EQ(GetImageFileName(id) + GetImageBase64(id), "");
  }
}

TEST_F(PictureSet, OnlyAResourceLibraryLoadsAndAFailureKeepsTheOneBefore) {
  const TempFolder folder;
  // The folder is empty at first and then holds a text file under the library's name. Neither
  // loads, and string 1107 still comes from the library that the fixture loaded.
  g_szSystemPath = folder.path();
  EXPECT_FALSE(LoadResourceLibrary());
  folder.Write("zqwres.dll", "no library");
  EXPECT_FALSE(LoadResourceLibrary());
  EXPECT_EQ(LoadResourceString(1107), "Client copy");
  // 1046 is the id of a picture, and a string lookup must not find it.
  EXPECT_EQ(LoadResourceString(1046), "");
}

}  // namespace
}  // namespace quillforge::test
