// A CTaxPDF with a data folder of its own, and outside readers for what it writes.

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "output/pdf/pdf_target.h"
#include "output/pdf/tax_pdf.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"
#include "tests/support/tools.h"

namespace quillforge::test {

class TaxPdfFixture : public testing::Test {
 protected:
  // Ends the document, which the readers below then read.
  void Finish() {
    const ByteView bytes = pdf_.EndDocGetBuffer();
    EXPECT_FALSE(bytes.empty());
    folder_.Write("out.pdf", bytes);
  }

  // The output of a tool whose words hold "FILE" in place of the path.
  std::string Read(std::vector<std::string> words) const {
    std::ranges::replace(words, std::string("FILE"), path());
    const ToolResult result = RunTool(words);
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
  }

  std::string Text() const { return Read({"pdftotext", "-layout", "FILE", "-"}); }
  // The objects as JSON, with their texts in UTF-8.
  std::string Objects() const { return Read({"qpdf", "--json", "FILE"}); }
  // The whole file with its streams unpacked.
  std::string Content() const {
    return Read({"qpdf", "--qdf", "--object-streams=disable", "FILE", "-"});
  }

  std::string path() const { return folder_.PathOf("out.pdf"); }

  void DrawPicture(Point at, std::string_view alt_text) {
    const Bytes grey(4 * 4 * 3, 0x80);
    const int image = pdf_.LoadRawImage({.pixels = grey, .size = {4, 4}});
    EXPECT_TRUE(pdf_.DrawImage(at, 4, image, 200, alt_text));
  }

  TempFolder folder_;
  ScopedSettings settings_{{.data_folder = folder_.path()}};
  TraceCapture trace_;
  CTaxPDF pdf_;
  PdfTarget target_{pdf_};
};

inline int CountOf(std::string_view text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace quillforge::test
