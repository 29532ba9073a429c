#include "platform/pdf/deflater.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/pdf_file.h"

namespace quillforge::pdf {
namespace {

using test::ZlibBestLength;

// A character map of a few glyphs, like those of a small subset.
std::string CharacterMap(int glyphs) {
  std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n";
  map +=
      fmt::format("1 begincodespacerange\n<00> <FF>\nendcodespacerange\n{} beginbfchar\n", glyphs);
  for (int code = 32; code < 32 + glyphs; ++code)
    map += fmt::format("<{:02X}> <{:04X}>\n", code, code);
  return map + "endbfchar\nendcmap\nend\nend\n";
}

// Runs of text spread over a page, as a dense form has them.
std::string PageContent(int runs) {
  std::mt19937 random(1);
  std::string content;
  for (int run = 0; run < runs; ++run) {
    content +=
        fmt::format("BT /F{} {} Tf 1 0 0 1 {}.{:02} {}.{:02} Tm ({:c}{:c}) Tj ET\n", random() % 4,
                    6 + random() % 6, random() % 600, random() % 100, random() % 800,
                    random() % 100, 'A' + random() % 26, '0' + random() % 10);
  }
  return content;
}

// Where libdeflate alone would come out longer than zlib, zlib's stream is kept.
TEST(Deflater, NeverLongerThanZlibAtItsBest) {
  for (const std::string& data :
       {CharacterMap(8), CharacterMap(16), CharacterMap(200), PageContent(300), PageContent(6000),
        std::string(), std::string(100000, 'x')}) {
    Deflater deflater;
    deflater.set_level(9);
    const std::string deflated = deflater.Deflate(data);
    EXPECT_LE(deflated.size(), ZlibBestLength(data)) << data.size();
    EXPECT_TRUE(Deflater::InflatesTo(deflated, data)) << data.size();
  }
}

// Each side of the lengths where the way changes.
TEST(Deflater, PageContentsAreNeverLongerThanZlibAtItsBest) {
  for (const int runs : {0, 1, 20, 80, 90, 640, 720, 3000}) {
    const std::string data = PageContent(runs);
    for (const int level : {6, 9}) {
      Deflater deflater;
      deflater.set_level(level);
      const std::string deflated = deflater.DeflateContent(data);
      if (level == 9) {
        EXPECT_LE(deflated.size(), ZlibBestLength(data)) << data.size();
      }
      EXPECT_TRUE(Deflater::InflatesTo(deflated, data)) << data.size();
    }
  }
}

}  // namespace
}  // namespace quillforge::pdf
